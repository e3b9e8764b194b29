/*
 * Runs the launcher's start-up in a temporary sample installation and checks what it leaves
 * behind: the folders and databases in the shared state, the window's captions, placement and
 * colours, the optional tool entries and the language read from torbprod.ini. MenuStartUp::start
 * sets the current directory to the data folder, builds fresh doubles and a Menuprod, shows the
 * form and lets the event loop turn once. A start-up that ends the launcher gives its exit code
 * instead, and the failure tests then check the run-time error report left as the last dialog.
 * Derived fixtures only change the sample installation's options: language, schema folder or
 * folder-table rows.
 */
#include "launcher/menu/MenuDesign.h"
#include "launcher/menu/Menuprod.h"
#include "launcher/menu/tests/support/MenuDoubles.h"
#include "platform/Files.h"
#include "storage/Database.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/TempInstallation.h"
#include "ui/Program.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace menu;
using testing_support::CurrentDirectoryGuard;
using testing_support::MenuDoubles;
using testing_support::TempInstallation;

namespace
{

// Truncates any existing file; an ASSERT failing here only leaves this helper, so the test goes
// on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// The launcher started in an installation's data folder, with doubles for processes and windows.
class MenuStartUp : public ::testing::Test
{
protected:
    // Any options given keep their values except withPrograms, which withoutPrograms forces off.
    explicit MenuStartUp(tools::SampleOptions options = {})
        : installation(withoutPrograms(std::move(options)))
    {
    }

    // The suite's other programs are not needed: the start-up only looks for the optional tools.
    static tools::SampleOptions withoutPrograms(tools::SampleOptions options)
    {
        options.withPrograms = false;
        return options;
    }

    // Runs the start-up as the program does; gives its exit code when it ended the launcher.
    std::optional<int> start()
    {
        // The start-up reads its files relative to the current directory; the directory guard puts
        // the old one back when the fixture ends.
        platform::setCurrentDirectory(installation.data());
        // New doubles and a new Menuprod on each call, so a test can start again after resetting
        // menuprod; the dialog record is not renewed and keeps growing, hence the use of back().
        doubles = std::make_unique<MenuDoubles>(installation.programs());
        menuprod = std::make_unique<Menuprod>(doubles->context);
        // Once shown, the event loop gets one turn and returns.
        const int code = ui::runProgram([this] {
            menuprod->form().show();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
        return code == 0 ? std::nullopt : std::optional<int>(code);
    }

    services::SharedState &state() { return doubles->state; }
    MenuForm &form() { return menuprod->form(); }

    // Members are destroyed in reverse order, so the guard restores the directory only after the
    // installation is gone.
    CurrentDirectoryGuard directory;
    TempInstallation installation;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<MenuDoubles> doubles;
    std::unique_ptr<Menuprod> menuprod;
};

TEST_F(MenuStartUp, FrenchSampleInstallation)
{
    ASSERT_EQ(start(), std::nullopt);
    EXPECT_EQ(form().caption(), QStringLiteral("SOC1"));
    // The data and program folders are stored with a trailing slash.
    EXPECT_EQ(state().Rep_Donnees, installation.data() + QLatin1Char('/'));
    EXPECT_EQ(state().Rep_Appli, installation.programs() + QLatin1Char('/'));
    ASSERT_TRUE(state().DB_Path.has_value());
    EXPECT_EQ(state().DB_Path->path(), installation.data() + QStringLiteral("/DBPATH.MDB"));
    EXPECT_EQ(state().Chemin_BaseTrad, installation.databases() + QLatin1Char('/'));
    EXPECT_EQ(state().Nom_BaseTrad, QStringLiteral("BDTRAD.MDB"));
    EXPECT_EQ(state().Num_Langue, 0);
    EXPECT_TRUE(form().isShown());

    // Each button shows the caption from the design table in the untranslated language 0.
    for (const ButtonDesign &design : menuButtons())
        EXPECT_EQ(form().button(design.name).text(), design.caption) << design.name.toStdString();
    EXPECT_EQ(form().label(QStringLiteral("CTL_Version")).text(), QStringLiteral("Version V9.5.1"));
    EXPECT_EQ(form().statusBar().panelText(1), QStringLiteral("Version V9.5.1"));
    const ui::Label &web = form().label(QStringLiteral("CTL_WEB"));
    // The web label sits 200 above the status bar.
    EXPECT_EQ(web.top(), form().statusBar().top() - web.height() - 200);
    // Docked at the top right; the window's frame is only known once shown, hence the margin.
    const int frameMargin = 100;
    EXPECT_EQ(form().top(), 0);
    EXPECT_NEAR(form().left() + form().width(), ui::screenWidth(), frameMargin);
    EXPECT_NEAR(form().height(), ui::screenHeight() - 500, frameMargin);

    for (const ui::ThreeDButton *button : form().threeDButtons()) {
        EXPECT_EQ(button->foreColour(), 0);
        EXPECT_EQ(button->backColour(), buttonBackColour());
        EXPECT_EQ(button->threeDTextHighlightColor(), 12632256);
        EXPECT_EQ(button->threeDTextOffset(), 2);
    }
    EXPECT_EQ(form().backColour(), 14187366);
    // The start-up writes menuconfig.ini when there is none.
    EXPECT_TRUE(QFile::exists(installation.data() + QStringLiteral("/menuconfig.ini")));
    EXPECT_EQ(state().URL_Web, QStringLiteral("http://mises-a-jour.torbprod.example/updates/V95/"));
}

TEST_F(MenuStartUp, ColoursFromMenuConfigAfterTheDesignDefaults)
{
    // "&HFF00" is hexadecimal for 0xFF00; each line ends in CR LF.
    writeFile(
        installation.data() + QStringLiteral("/menuconfig.ini"),
        "[PERSONALISATION]\r\nFRM_BACKCOLOR=255\r\nBTN_BACKCOLOR=&HFF00\r\nBTN_FORECOLOR=16711680\r\n\r\n");
    ASSERT_EQ(start(), std::nullopt);
    // The _Def fields keep the design's colours even when menuconfig.ini overrides what is shown.
    EXPECT_EQ(state().Coul_FondMenu_Def, services::Couleur(qint32(14187366)));
    EXPECT_EQ(state().Coul_FondBtn_Def, services::Couleur(qint32(buttonBackColour())));
    EXPECT_EQ(state().Coul_TexteBtn_Def, services::Couleur(qint32(0)));
    EXPECT_EQ(form().backColour(), 255);
    for (const ui::ThreeDButton *button : form().threeDButtons()) {
        EXPECT_EQ(button->backColour(), 0xFF00);
        EXPECT_EQ(button->foreColour(), 16711680);
    }
}

TEST_F(MenuStartUp, ColourTextsAreReadAsTheOriginalNumberConversionReadThem)
{
    // "255.0" gives 255, "1E3" gives 1000, and the leading space and lower-case "&h" still read as
    // hexadecimal, here giving ui::ButtonFace.
    writeFile(
        installation.data() + QStringLiteral("/menuconfig.ini"),
        "[PERSONALISATION]\r\nFRM_BACKCOLOR=255.0\r\nBTN_BACKCOLOR=1E3\r\nBTN_FORECOLOR= &h8000000F\r\n\r\n");
    ASSERT_EQ(start(), std::nullopt);
    EXPECT_EQ(form().backColour(), 255);
    for (const ui::ThreeDButton *button : form().threeDButtons()) {
        EXPECT_EQ(button->backColour(), 1000);
        EXPECT_EQ(button->foreColour(), ui::ButtonFace);
    }
}

TEST_F(MenuStartUp, OptionalToolsFollowTheirProgramFiles)
{
    ASSERT_EQ(start(), std::nullopt);
    // Without their program files the optional tools stay hidden.
    for (const char *optional : {"M_DOT", "M_Excel", "M_VERSDLL"})
        EXPECT_FALSE(form().menuEntry(QString::fromUtf8(optional)).visible()) << optional;
    for (const char *always :
         {"M_DBPATH", "M_TRAD", "M_MODARIN", "M_COMPACT", "M_WEB", "M_PERSO", "M_KILLAPP"})
        EXPECT_TRUE(form().menuEntry(QString::fromUtf8(always)).visible()) << always;
    for (const char *hidden : {"M_INITORB", "M_DOWNLOAD", "M_outils"})
        EXPECT_FALSE(form().menuEntry(QString::fromUtf8(hidden)).visible()) << hidden;
    // The Menuprod is dropped before files change, so the next start builds a new one.
    menuprod.reset();

    // Found ignoring case and without ".exe"; a folder of that name is no program.
    writeFile(installation.programs() + QStringLiteral("/modvisk"), "#!/bin/sh\n");
    writeFile(installation.programs() + QStringLiteral("/Kivrand.exe"), "#!/bin/sh\n");
    ASSERT_TRUE(QDir().mkpath(installation.programs() + QStringLiteral("/ZELBROX.EXE")));
    ASSERT_EQ(start(), std::nullopt);
    EXPECT_TRUE(form().menuEntry(QStringLiteral("M_DOT")).visible());
    EXPECT_FALSE(form().menuEntry(QStringLiteral("M_Excel")).visible());
    EXPECT_TRUE(form().menuEntry(QStringLiteral("M_VERSDLL")).visible());
}

TEST_F(MenuStartUp, LanguageLinesOfTorbprodIni)
{
    // An empty first line gives 0 though LANGUE=2 follows it; a misspelt key and a lower-case key
    // with a space still give 2.
    const struct {
        QByteArray ini;
        qint16 language;
    } cases[] = {
        {"LANGUE=0\r\n", 0},
        {"\r\nLANGUE=2\r\n", 0},
        {"LANGUES=2\r\nlangue =2\r\n", 2},
    };
    for (const auto &c : cases) {
        // torbprod.ini is rewritten for each case, and the Menuprod is reset after it.
        writeFile(installation.data() + QStringLiteral("/torbprod.ini"), c.ini);
        ASSERT_EQ(start(), std::nullopt) << c.ini.toStdString();
        EXPECT_EQ(state().Num_Langue, c.language) << c.ini.toStdString();
        menuprod.reset();
    }
}

tools::SampleOptions inLanguage(int language)
{
    tools::SampleOptions options;
    options.language = language;
    return options;
}

class TranslatedMenuStartUp : public MenuStartUp
{
protected:
    // The sample installation is built for language 1.
    TranslatedMenuStartUp() : MenuStartUp(inLanguage(1)) {}
};

TEST_F(TranslatedMenuStartUp, LanguageOneTranslatesTheWindowButNotTheVersion)
{
    ASSERT_EQ(start(), std::nullopt);
    EXPECT_EQ(state().Num_Langue, 1);
    EXPECT_EQ(form().button(QStringLiteral("CMD_Prix")).text(), QStringLiteral("Quotes"));
    EXPECT_EQ(form().button(QStringLiteral("Cmd_Apro")).text(), QStringLiteral("Purchasing"));
    // The version text stays the same in every language.
    EXPECT_EQ(form().label(QStringLiteral("CTL_Version")).text(), QStringLiteral("Version V9.5.1"));
    EXPECT_EQ(form().statusBar().panelText(1), QStringLiteral("Version V9.5.1"));
}

// Each untrapped start-up failure: the run-time error report, then the end without a window.
TEST_F(MenuStartUp, FatalFailuresEndWithTheReportAndNoWindow)
{
    // Each case breaks one input and its repair puts it right for the next case; the two database
    // cases come last and are left broken, since no case after them needs DBPATH.MDB.
    const QString data = installation.data();
    const struct {
        const char *what;
        std::function<void()> breakIt;
        std::function<void()> repair;
    } cases[] = {
        {"LANGUE not a number", [&] { writeFile(data + "/torbprod.ini", "LANGUE=deux\r\n"); },
         [&] { writeFile(data + "/torbprod.ini", ""); }},
        {"LANGUE out of 16 bits", [&] { writeFile(data + "/torbprod.ini", "LANGUE=40000\r\n"); },
         [&] { writeFile(data + "/torbprod.ini", ""); }},
        {"colour not a number",
         [&] { writeFile(data + "/menuconfig.ini", "[PERSONALISATION]\r\nFRM_BACKCOLOR=bleu\r\n\r\n"); },
         [&] { QFile::remove(data + "/menuconfig.ini"); }},
        {"colour out of 32 bits",
         [&] { writeFile(data + "/menuconfig.ini", "[PERSONALISATION]\r\nFRM_BACKCOLOR=1E10\r\n\r\n"); },
         [&] { QFile::remove(data + "/menuconfig.ini"); }},
        {"button colour not a number",
         [&] { writeFile(data + "/menuconfig.ini", "[PERSONALISATION]\r\nBTN_BACKCOLOR=vert\r\n\r\n"); },
         [&] { QFile::remove(data + "/menuconfig.ini"); }},
        {"empty TPATH",
         [&] { storage::Database::open(data + "/DBPATH.MDB").execute(QStringLiteral("DELETE FROM TPATH")); },
         [] {}},
        {"no DBPATH.MDB", [&] { QFile::remove(data + "/DBPATH.MDB"); }, [] {}},
    };
    for (const auto &c : cases) {
        c.breakIt();
        // Only the answer is queued, so any report text is accepted and checked below.
        dialogs.expectMessage(ui::Answer::Ok);
        const std::optional<int> ended = start();
        // A nonzero exit code and a form never shown.
        EXPECT_NE(ended, std::nullopt) << c.what;
        EXPECT_FALSE(form().isShown()) << c.what;
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Erreur d'exécution"))) << c.what;
        menuprod.reset();
        c.repair();
    }
}

// What SQLite refuses reaches the report in French, naming the file and the table or field.
TEST_F(MenuStartUp, EngineFailuresAreReportedInFrench)
{
    const QString data = installation.data();
    const QString bdtrad = installation.databases() + QStringLiteral("/BDTRAD.MDB");
    const QString dbpath = data + QStringLiteral("/DBPATH.MDB");
    // The bytes are kept so that both databases can be rewritten after each case.
    const auto saved = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray dbpathBytes = saved(dbpath);
    const QByteArray bdtradBytes = saved(bdtrad);
    const struct {
        const char *what;
        QByteArray ini;
        std::function<void()> breakIt;
        const char *report;
        QString file;
    } cases[] = {
        {"truncated DBPATH.MDB", "", [&] { writeFile(dbpath, dbpathBytes.left(4096)); },
         "Erreur d'exécution '11' :\n\nLa base ", dbpath},
        {"random bytes in BDTRAD.MDB", "LANGUE=1\r\n",
         [&] { writeFile(bdtrad, QByteArray("\x13\x8a\xf0\x42 pas une base").repeated(300)); },
         "Erreur d'exécution '3343' :\n\n'", bdtrad},
        {"language without its column", "LANGUE=3\r\n", [] {},
         "Erreur d'exécution '3265' :\n\nChamp 'T_TRAD3' introuvable dans la table 'TTRAD' de la base ",
         bdtrad},
        {"BDLOC.MDB without TMP_TRAD", "LANGUE=1\r\n",
         [&] { storage::Database::open(data + "/BDLOC.MDB").execute(QStringLiteral("DROP TABLE TMP_TRAD")); },
         "Erreur d'exécution '3078' :\n\nTable 'TMP_TRAD' introuvable dans la base ", data + "/BDLOC.MDB"},
    };
    for (const auto &c : cases) {
        // Each case writes its own torbprod.ini, since the language chooses which translation
        // column and database are read.
        writeFile(data + "/torbprod.ini", c.ini);
        c.breakIt();
        dialogs.expectMessage(ui::Answer::Ok);
        EXPECT_NE(start(), std::nullopt) << c.what;
        ASSERT_FALSE(dialogs.shown().empty());
        const QString report = dialogs.shown().back().text;
        EXPECT_TRUE(report.startsWith(QString::fromUtf8(c.report))) << report.toStdString();
        EXPECT_TRUE(report.contains(c.file)) << report.toStdString();
        menuprod.reset();
        // Both databases are restored; the table dropped from BDLOC.MDB is not, and that case
        // comes last.
        writeFile(dbpath, dbpathBytes);
        writeFile(bdtrad, bdtradBytes);
    }
}

// The installation's databases with only the fields of their tables: no row keys, no record of
// the translation copy's source.
class BareTablesMenuStartUp : public MenuStartUp
{
protected:
    // Language 1 on databases built from the bare schema folder.
    static tools::SampleOptions options()
    {
        tools::SampleOptions options = inLanguage(1);
        options.schemaFolder = testing_support::bareSchemaFolder();
        return options;
    }
    BareTablesMenuStartUp() : MenuStartUp(options()) {}
};

TEST_F(BareTablesMenuStartUp, TranslatesFromTheCopyAtEachStart)
{
    // Two runs check that the translation works at every start and not only the first; the doubles
    // are reset as well.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(start(), std::nullopt);
        EXPECT_EQ(state().Chemin_BaseTrad, installation.databases() + QLatin1Char('/'));
        EXPECT_EQ(state().Num_Langue, 1);
        EXPECT_EQ(form().button(QStringLiteral("CMD_Prix")).text(), QStringLiteral("Quotes"));
        EXPECT_EQ(form().button(QStringLiteral("Cmd_Apro")).text(), QStringLiteral("Purchasing"));
        menuprod.reset();
        doubles.reset();
    }
}

tools::SampleOptions withFolderRows(const QList<storage::FolderRow> &rows)
{
    tools::SampleOptions options;
    options.folderRows = rows;
    return options;
}

// A folder table that names no translation folder ends the start-up with the original's number and
// text, then the file and the table to mend.
class MenuStartUpWithNullTranslationFolder : public MenuStartUp
{
protected:
    // One TPATH row whose TPATH_PATH is null, the third field, as the expected report names it.
    MenuStartUpWithNullTranslationFolder()
        : MenuStartUp(withFolderRows({{1,
                                       QStringLiteral("TORBSTOC"),
                                       std::nullopt,
                                       {},
                                       {},
                                       QStringLiteral("M"),
                                       QStringLiteral(" ")}}))
    {
    }
};

class MenuStartUpWithEmptyFolderTable : public MenuStartUp
{
protected:
    // A TPATH table with no rows at all.
    MenuStartUpWithEmptyFolderTable() : MenuStartUp(withFolderRows({})) {}
};

TEST_F(MenuStartUpWithNullTranslationFolder, EndsWithTheReportNamingTheFileAndTable)
{
    dialogs.expectMessage(ui::Answer::Ok);
    EXPECT_NE(start(), std::nullopt);
    EXPECT_FALSE(form().isShown());
    const QString report = dialogs.shown().back().text;
    // The report holds its number and a text naming the field, the row, the table and the database
    // file.
    EXPECT_TRUE(report.contains(QStringLiteral("94")) &&
                report.contains(QStringLiteral("Utilisation incorrecte de Null (TPATH_PATH de la "
                                               "première ligne, table TPATH de la base %1/DBPATH.MDB)")
                                    .arg(installation.data())))
        << report.toStdString();
}

TEST_F(MenuStartUpWithEmptyFolderTable, EndsWithTheReportNamingTheFileAndTable)
{
    dialogs.expectMessage(ui::Answer::Ok);
    EXPECT_NE(start(), std::nullopt);
    EXPECT_FALSE(form().isShown());
    const QString report = dialogs.shown().back().text;
    // The report holds its number and a text naming the table, the database file and that the
    // table is empty.
    EXPECT_TRUE(
        report.contains(QStringLiteral("3021")) &&
        report.contains(
            QStringLiteral("Aucun enregistrement en cours. (table TPATH de la base %1/DBPATH.MDB, vide)")
                .arg(installation.data())))
        << report.toStdString();
}

} // namespace
