/*
 * Drives the FPressolite window in-process, with ScriptedDialogs answering each expected message
 * box in order and recording the boxes shown and the mouse pointers set. The fixture creates
 * separate programmes, donnees and bases folders, makes donnees the current directory and restores
 * the old one afterwards. Some tests check how show() fills the folder box from DBPATH.MDB folder
 * tables. The others check what a click on the run button does: the warning and confirmation
 * boxes, the status box, the message label, the files left in the database folder, and clicks made
 * while the run yields to the event loop.
 */
#include "compaction/FPressolite.h"

#include "compaction/cycle/tests/support/CompactionFiles.h"
#include "platform/Files.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/TempFolder.h"
#include "tools/sample-installation/SampleDatabases.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <functional>
#include <gtest/gtest.h>

using compaction::FPressolite;
using testing_support::makeDatabase;
using testing_support::makeTextFile;
using testing_support::readMarker;
using testing_support::TempFolder;
using ui::Answer;
using ui::MessageButtons;

namespace
{

// Texts as the boxes and label show them, with CRLF line ends; scripted expectations and label
// checks compare against them exactly.
const QString kWarning =
    "Cette opération ne peut être effectuée pendant l'utilisation des modules de TORBPROD.\r\n"
    "Il convient de faire quitter tous les utilisateurs de TORBPROD pour ce traitement ...";
const QString kQuestion = "Effectuer l'opération de compactage ?";
const QString kCompleted = "Traitement terminé...";
const QString kStopped = "Le traitement n'a pas pu être effectué ...";

// A program folder, a current directory (the data folder) and a database folder, all apart.
class PressoliteWindowTest : public ::testing::Test
{
protected:
    // The previous directory is captured in the initializer, before the body changes it, so the
    // destructor can restore it and later tests start from the same place.
    PressoliteWindowTest() : m_previousDirectory(platform::currentDirectory())
    {
        for (const char *folder : {"programmes", "donnees", "bases"})
            QDir(m_temp.path()).mkdir(folder);
        platform::setCurrentDirectory(data());
    }
    ~PressoliteWindowTest() override { platform::setCurrentDirectory(m_previousDirectory); }

    QString programs() const { return m_temp.file("programmes"); }
    QString data() const { return m_temp.file("donnees"); }
    QString bases() const { return m_temp.file("bases") + "/"; }

    // Writes DBPATH.MDB in the folder with row 1 for TORBPROD carrying firstPath, stored as null
    // when absent, and row 2 for MODELES. The tests show the TORBPROD row's path filling the
    // folder box.
    static void makeFolderTable(const QString &folder, const std::optional<QString> &firstPath)
    {
        tools::createSampleDatabase(
            folder + "/DBPATH.MDB", testing_support::schemaFolder(),
            {tools::folderTableRows({{1, "TORBPROD", firstPath, {}, {}, "M", " "},
                                     {2, "MODELES", QString("/modeles/"), {}, {}, "M", " "}})});
    }

    // Shows the window (its activation runs) and starts a run with the folder typed in.
    void runIn(FPressolite &window, const QString &folder)
    {
        // show() runs the activation, which fills the folder box. The text set afterwards replaces
        // it.
        window.show();
        window.folderBox().setText(folder);
        window.runButton().click();
    }

    // Starts a run on the database folder with the action queued for the run's first yield.
    void runWithAtFirstYield(FPressolite &window, const std::function<void()> &atYield)
    {
        // A queued call runs only when the event loop next processes events. Inside click() that
        // first happens at the run's first yield, so atYield sees the window mid-run.
        QMetaObject::invokeMethod(qApp, atYield, Qt::QueuedConnection);
        window.folderBox().setText(bases());
        window.runButton().click();
    }

    TempFolder m_temp;
    QString m_previousDirectory;
    testing_support::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(PressoliteWindowTest, WithoutFolderTableBesideTheProgramTheDesignFolderStays)
{
    // A folder table only in the current directory is not enough; without one beside the program,
    // the box keeps its design value.
    makeFolderTable(data(), "/srv/bases/");
    FPressolite window(programs());
    window.show();
    EXPECT_EQ(window.folderBox().text(), "/torbmdb/");
    EXPECT_EQ(window.caption(), "Compacter/Réparer Bases de Données TORBPROD");
}

TEST_F(PressoliteWindowTest, FolderTableIsTestedBesideTheProgramAndReadInTheCurrentDirectory)
{
    // The table beside the program only has to exist: its path "/programmes/ailleurs/" is never
    // shown, while the current directory's is.
    makeFolderTable(programs(), "/programmes/ailleurs/");
    makeFolderTable(data(), "/srv/bases/");
    FPressolite window(programs());
    window.show();
    EXPECT_EQ(window.folderBox().text(), "/srv/bases/");
}

TEST_F(PressoliteWindowTest, OnAPlainFolderTableTheRowStoredFirstGivesTheFolderWhateverItsKey)
{
    // On the bare schema, TORBPROD has key 2 but is stored first, and its path is the one shown.
    for (const QString &folder : {programs(), data()})
        tools::createSampleDatabase(
            folder + "/DBPATH.MDB", testing_support::bareSchemaFolder(),
            {tools::folderTableRows({{2, "TORBPROD", QString("/srv/bases/"), {}, {}, "M", " "},
                                     {1, "MODELES", QString("/modeles/"), {}, {}, "M", " "}})});
    FPressolite window(programs());
    window.show();
    EXPECT_EQ(window.folderBox().text(), "/srv/bases/");
}

TEST_F(PressoliteWindowTest, NullFolderGivesAnEmptyBox)
{
    // A null path in the folder table leaves the box empty rather than keeping the design value.
    makeFolderTable(programs(), "/x/");
    makeFolderTable(data(), std::nullopt);
    FPressolite window(programs());
    window.show();
    EXPECT_EQ(window.folderBox().text(), "");
}

TEST_F(PressoliteWindowTest, UnreadableFolderTableIsReportedAndTheDesignFolderStays)
{
    // With a table beside the program but none in the current directory, one box of any text is
    // shown and the design folder stays.
    makeFolderTable(programs(), "/x/");
    dialogs.expectMessage(Answer::Ok);
    FPressolite window(programs());
    window.show();
    EXPECT_EQ(window.folderBox().text(), "/torbmdb/");
}

TEST_F(PressoliteWindowTest, NoMatchingFileSaysSoInTheLabelOnly)
{
    makeTextFile(bases() + "notes.txt");
    FPressolite window(programs());
    // The folder is typed without its trailing slash, and the run adds one, as the next check
    // shows. No box at all is shown when nothing matches.
    runIn(window, bases().chopped(1));

    EXPECT_EQ(window.folderBox().text(), bases());
    EXPECT_EQ(window.statusBox().text(), "");
    EXPECT_EQ(window.messageLabel().text(), "Aucune base trouvée !!!");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PressoliteWindowTest, OnlyOtherDatabasesSkipTheQuestionAndComplete)
{
    // BDTRAD.MDB matches but is no module database. After the warning, the run goes straight to
    // completion without the question and makes no backup of it.
    makeDatabase(bases() + "BDTRAD.MDB", "trad");
    dialogs.expectMessage(Answer::Ok, kWarning);
    dialogs.expectMessage(Answer::Ok, kCompleted);
    FPressolite window(programs());
    runIn(window, bases());

    EXPECT_EQ(window.statusBox().text(), "");
    EXPECT_EQ(window.messageLabel().text(), kCompleted);
    EXPECT_FALSE(QFileInfo::exists(bases() + "BDTRAD.BAKMDB"));
}

TEST_F(PressoliteWindowTest, CancelKeepsTheListAndChangesNothing)
{
    makeDatabase(bases() + "torbstoc.mdb", "stock");
    makeDatabase(bases() + "TORBCOM.MDB", "commandes");
    makeDatabase(bases() + "BDTRAD.MDB", "trad");
    dialogs.expectMessage(Answer::Ok, kWarning);
    // Cancel at the question leaves every file untouched. The status box keeps the found names
    // upper-cased and sorted, whatever their spelling on disk.
    dialogs.expectMessage(Answer::Cancel, kQuestion);
    FPressolite window(programs());
    runIn(window, bases());

    EXPECT_EQ(dialogs.shown().at(1).buttons, MessageButtons::OkCancel);
    EXPECT_EQ(window.statusBox().text(), "Bases trouvées: \r\nTORBCOM.MDB\r\nTORBSTOC.MDB\r\n");
    EXPECT_EQ(window.messageLabel().text(), "");
    EXPECT_EQ(QDir(bases()).entryList(QDir::Files),
              QStringList({"BDTRAD.MDB", "TORBCOM.MDB", "torbstoc.mdb"}));
}

// TORBAPRO.MDB is compacted first. The text file TORBCOM.MDB then fails, shown by a box starting
// "Base <path> : \r\n" followed by a description. TORBSTOC.MDB is never reached, so it has no
// backup. The failure line sits above the earlier success line in the status box.
TEST_F(PressoliteWindowTest, FailureIsBoxedThenTheRunStops)
{
    makeDatabase(bases() + "TORBAPRO.MDB", "achats");
    makeTextFile(bases() + "TORBCOM.MDB");
    makeDatabase(bases() + "TORBSTOC.MDB", "stock");
    dialogs.expectMessage(Answer::Ok, kWarning);
    dialogs.expectMessage(Answer::Ok, kQuestion);
    dialogs.expectMessage(Answer::Ok);
    dialogs.expectMessage(Answer::Ok, kStopped);
    FPressolite window(programs());
    runIn(window, bases());

    EXPECT_TRUE(dialogs.shown().at(2).text.startsWith("Base <" + bases() + "TORBCOM.MDB> : \r\n"));
    EXPECT_GT(dialogs.shown().at(2).text.size(), QString("Base <" + bases() + "TORBCOM.MDB> : \r\n").size());
    EXPECT_EQ(window.statusBox().text(), "Base <" + bases() + "TORBCOM.MDB> : traitement impossible...\r\n" +
                                             bases() + "TORBAPRO.MDB compactée\r\n");
    EXPECT_EQ(window.messageLabel().text(), kStopped);
    EXPECT_FALSE(QFileInfo::exists(bases() + "TORBSTOC.BAKMDB"));
}

TEST_F(PressoliteWindowTest, TickedBoxCompactsEveryDatabaseShowingProgress)
{
    makeDatabase(bases() + "BDTRAD.MDB", "trad");
    // "ß" has no one capital letter: it stays, so the upper-cased name still names the file.
    makeDatabase(bases() + "Straße.mdb", "rue");
    makeDatabase(bases() + "torbstoc.mdb", "stock");
    dialogs.expectMessage(Answer::Ok, kWarning);
    dialogs.expectMessage(Answer::Ok, kQuestion);
    dialogs.expectMessage(Answer::Ok, kCompleted);
    FPressolite window(programs());
    window.show();
    // Ticking the box selects all databases, so BDTRAD.MDB is compacted too. Names are taken in
    // upper-cased order: BDTRAD, STRAßE, TORBSTOC. BDTRAD is the one in progress at the first
    // yield. Each new status line goes on top, so the final status text lists them in reverse, as
    // spelt on disk.
    window.allDatabasesBox().setValue(1);
    QString progress;
    ui::MousePointer pointerAtYield = ui::MousePointer::Default;
    runWithAtFirstYield(window, [&] {
        progress = window.messageLabel().text();
        pointerAtYield = dialogs.pointers().back();
    });

    EXPECT_EQ(progress, "Traitement: \r\n" + bases() + "BDTRAD.MDB en cours...");
    // The hourglass is set during the run and the default pointer restored after it.
    EXPECT_EQ(pointerAtYield, ui::MousePointer::Hourglass);
    EXPECT_EQ(dialogs.pointers().back(), ui::MousePointer::Default);
    EXPECT_EQ(QDir(bases()).entryList(QDir::Files),
              QStringList({"BDTRAD.BAKMDB", "BDTRAD.MDB", "STRAßE.BAKMDB", "Straße.mdb", "TORBSTOC.BAKMDB",
                           "torbstoc.mdb"}));
    EXPECT_EQ(readMarker(bases() + "Straße.mdb"), "rue");
    EXPECT_EQ(readMarker(bases() + "torbstoc.mdb"), "stock");
    EXPECT_EQ(window.statusBox().text(), bases() + "torbstoc.mdb compactée\r\n" + bases() +
                                             "Straße.mdb compactée\r\n" + bases() +
                                             "BDTRAD.MDB compactée\r\n");
    EXPECT_EQ(window.messageLabel().text(), kCompleted);
}

TEST_F(PressoliteWindowTest, SecondClickWhileYieldingIsRefused)
{
    makeDatabase(bases() + "TORBSTOC.MDB", "stock");
    dialogs.expectMessage(Answer::Ok, kWarning);
    dialogs.expectMessage(Answer::Ok, kQuestion);
    dialogs.expectMessage(Answer::Ok, kCompleted);
    FPressolite window(programs());
    window.show();
    // The click made during the yield must start nothing. Only the three boxes of one run are
    // shown and only one compaction is logged.
    runWithAtFirstYield(window, [&] { window.runButton().click(); });

    EXPECT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(window.statusBox().text(), bases() + "TORBSTOC.MDB compactée\r\n");
}

TEST_F(PressoliteWindowTest, QuitterWhileYieldingEndsBeforeTheNextCompaction)
{
    makeDatabase(bases() + "TORBSTOC.MDB", "stock");
    const qint64 before = QFileInfo(bases() + "TORBSTOC.MDB").size();
    dialogs.expectMessage(Answer::Ok, kWarning);
    dialogs.expectMessage(Answer::Ok, kQuestion);
    FPressolite window(programs());
    window.show();
    // Quitting during the first yield unloads the window before any compaction. No backup appears
    // and the database keeps its size.
    runWithAtFirstYield(window, [&] { window.quitButton().click(); });

    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(QDir(bases()).entryList(QDir::Files), QStringList({"TORBSTOC.MDB"}));
    EXPECT_EQ(QFileInfo(bases() + "TORBSTOC.MDB").size(), before);
}
