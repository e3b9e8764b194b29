/*
 * Checks the menu's exit rules through Form_Unload, and through the menu form's key and close
 * handling. The fixture makes a data folder holding a torbstoc subfolder and a program folder,
 * points the shared state at them and starts each test inside torbstoc. Scripted dialogs answer
 * each expected message in order, and the doubles record which task windows were asked about and
 * which programs were started, and give the day. unload returns the cancel flag set by
 * Form_Unload, where true means the launcher stays open.
 */
#include "launcher/menu/ExitRules.h"
#include "launcher/menu/Menuprod.h"
#include "launcher/menu/tests/support/MenuDoubles.h"
#include "platform/Files.h"
#include "storage/CreateDatabase.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/TempFolder.h"
#include "tests/support/fixtures/WatchedFifo.h"
#include "ui/tests/support/AnsweredQtBoxes.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace menu;
using testing_support::CurrentDirectoryGuard;
using testing_support::MenuDoubles;

namespace
{

const QDate thursday(2024, 6, 13);
const QDate friday(2024, 6, 14);
const QString refusal = QStringLiteral("Fermez d'abord tous les modules de TORBPROD");
const QString confirmation = QStringLiteral("Confirmez la sortie de TORBPROD");

// The exit rules with a data folder and a program folder of their own.
class LauncherExit : public ::testing::Test
{
protected:
    LauncherExit() : doubles(programs())
    {
        QDir().mkpath(data());
        QDir().mkpath(programs());
        QDir().mkpath(data() + QStringLiteral("/torbstoc"));
        state().Rep_Donnees = data() + QLatin1Char('/');
        state().Rep_Appli = programs() + QLatin1Char('/');
        // Starting inside torbstoc lets a confirmed exit be seen moving the current directory up
        // to the data folder.
        platform::setCurrentDirectory(data() + QStringLiteral("/torbstoc"));
    }

    QString data() const { return root.file(QStringLiteral("SOC1")); }
    QString programs() const { return root.file(QStringLiteral("programmes")); }
    services::SharedState &state() { return doubles.state; }
    void installAutoCompact()
    {
        // An empty file is enough, because the program only has to exist.
        QFile file(programs() + QStringLiteral("/AUTOPressolite.exe"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    bool unload()
    {
        bool cancel = false;
        Form_Unload(doubles.context, cancel);
        return cancel;
    }

    CurrentDirectoryGuard directory;
    testing_support::TempFolder root;
    testing_support::ScriptedDialogs dialogs;
    MenuDoubles doubles;
};

TEST_F(LauncherExit, RefusedWhileAModuleRunsAndTheLaterSlotsAreLeft)
{
    // Slot 1 has no window and is cleared, slot 10 has one, so the scan stops there with the
    // refusal and never asks about slot 12.
    state().Tab_Taches[1] = 11; // ended since
    state().Tab_Taches[10] = 100;
    state().Tab_Taches[12] = 120;
    doubles.activator.withWindow = {100, 120};
    dialogs.expectMessage(ui::Answer::Ok, refusal);
    EXPECT_TRUE(unload());
    EXPECT_EQ(state().Tab_Taches[1], 0);
    EXPECT_EQ(state().Tab_Taches[10], 100);
    EXPECT_EQ(state().Tab_Taches[12], 120);
    EXPECT_EQ(doubles.activator.asked.back(), 100) << "slot 12 was not asked";
    EXPECT_EQ(dialogs.shown().back().buttons, ui::MessageButtons::Ok);
}

// A translation is data that any user may edit with the translation editor: the real box shows it
// as it stands and never reads the picture it names.
TEST_F(LauncherExit, TheTranslatedConfirmationShowsAsPlainText)
{
    // The pipe counts its readers, so any attempt to load the img source would show up as a
    // reader.
    const testing_support::WatchedFifo fifo;
    const QString translated = QStringLiteral("<b>Quitter ?</b> <img src=\"%1\">").arg(fifo.path());
    const QString bdtrad = data() + QStringLiteral("/BDTRAD.MDB");
    storage::createDatabase(bdtrad, testing_support::schemaText(QStringLiteral("BDTRAD.sql")));
    storage::Database::open(bdtrad).execute(
        QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1) VALUES (?, ?)"), {confirmation, translated});
    storage::createDatabase(data() + QStringLiteral("/BDLOC.MDB"),
                            testing_support::schemaText(QStringLiteral("BDLOC.sql")));
    platform::setCurrentDirectory(data());
    state().Chemin_BaseTrad = state().Rep_Donnees;
    state().Nom_BaseTrad = QStringLiteral("BDTRAD.MDB");
    // Language 1 makes the lookup read T_TRAD1, the column holding the marked-up text.
    state().Num_Langue = 1;
    doubles.traduction.Init_Traduction();
    {
        const testing_support::AnsweredQtBoxes boxes(ui::Answer::No);
        EXPECT_TRUE(unload());
        // The box shows the translated text exactly as stored, tags included.
        EXPECT_EQ(boxes.shown(), QStringList{translated});
    }
    EXPECT_EQ(fifo.readers(), 0) << "the box opened the pipe";
    // Cleared so that nothing still refers into the data folder when it is removed.
    state().RS_TRAD.reset();
    state().DB_LOC.reset();
}

TEST_F(LauncherExit, NoConfirmationKeepsTheLauncher)
{
    dialogs.expectMessage(ui::Answer::No, confirmation);
    EXPECT_TRUE(unload());
    // With no task recorded, all 20 slots are asked before the confirmation.
    EXPECT_EQ(doubles.activator.asked.size(), 20u);
    EXPECT_EQ(dialogs.shown().back().buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(platform::currentDirectory(), data() + QStringLiteral("/torbstoc"));
}

TEST_F(LauncherExit, ConfirmedExitStartsTheCompactionOnlyOnAFridayWhenInstalled)
{
    const struct {
        QDate day;
        bool installed;
        bool started;
    } cases[] = {{friday, false, false}, {thursday, true, false}, {friday, true, true}};
    for (const auto &c : cases) {
        if (c.installed)
            installAutoCompact();
        doubles.clock.day = c.day;
        if (c.started)
            doubles.starter.answer(999);
        platform::setCurrentDirectory(data() + QStringLiteral("/torbstoc"));
        dialogs.expectMessage(ui::Answer::Yes, confirmation);
        EXPECT_FALSE(unload());
        EXPECT_EQ(platform::currentDirectory(), data()) << "every confirmed exit";
        ASSERT_EQ(doubles.starter.starts().size(), c.started ? 1u : 0u) << c.day.toString().toStdString();
    }
    // The single start comes from the Friday case: the compaction program, run from the data
    // folder with no arguments.
    const auto &start = doubles.starter.starts().front();
    EXPECT_EQ(start.program, programs() + QStringLiteral("/AUTOPressolite.exe"));
    EXPECT_TRUE(start.arguments.isEmpty());
    EXPECT_EQ(start.directory, data());
}

TEST_F(LauncherExit, VanishedDataFolderIsReportedAndTheExitGoesOn)
{
    // With the data folder gone the exit still completes, after an Ok box whose text starts with
    // Auto-Compact: and carries more after it.
    ASSERT_TRUE(QDir(data()).removeRecursively());
    dialogs.expectMessage(ui::Answer::Yes, confirmation);
    dialogs.expectMessage(ui::Answer::Ok);
    EXPECT_FALSE(unload());
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Auto-Compact: ")));
    EXPECT_GT(dialogs.shown().back().text.size(), QStringLiteral("Auto-Compact: ").size());
}

TEST_F(LauncherExit, F11DocksTheWindowAgainAndOtherKeysPass)
{
    Menuprod menuprod(doubles.context);
    MenuForm &form = menuprod.form();
    form.setHeight(5000);
    form.setLeft(300);
    form.setTop(700);
    const int height = form.height();
    // Key 65 passes unchanged and moves nothing, while 122 is set to 0 as handled and docks the
    // window at the top right with its height kept.
    int key = 65;
    form.onKeyDown(key, 0);
    EXPECT_EQ(key, 65);
    EXPECT_EQ(form.left(), 300);
    key = 122;
    form.onKeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(form.top(), 0);
    EXPECT_EQ(form.left(), ui::screenWidth() - form.width());
    EXPECT_EQ(form.height(), height);
}

TEST_F(LauncherExit, ClosingTheWindowGoesThroughTheExitRules)
{
    Menuprod menuprod(doubles.context);
    // An empty onLoad lets load() run without the start-up.
    menuprod.form().onLoad = {}; // the start-up has its own tests
    menuprod.form().load();
    dialogs.expectMessage(ui::Answer::No, confirmation);
    // The No answer makes unload return false and leaves the form loaded.
    EXPECT_FALSE(menuprod.form().unload());
    EXPECT_TRUE(menuprod.form().isLoaded());
    dialogs.expectMessage(ui::Answer::Yes, confirmation);
    EXPECT_TRUE(menuprod.form().unload());
}

} // namespace
