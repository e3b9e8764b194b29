/*
 * Drives the data-path window through DataPathFixture, which builds the tables, opens FPARSYS and
 * records the dialogs shown, the keys sent and the rows stored. Most tests run twice, once on the
 * tables of schema/ and once on the bare tables. After each action they check what the controls
 * show, what the tables hold and which messages came up. A message that a test expects is declared
 * before the action that shows it.
 */
#include "launcher/settings/tests/support/DataPathFixture.h"

#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::DataPathFixture;
using ui::Answer;

namespace
{

// The French text the window reports for an empty folder table; the empty-table test gives it a
// translation to check that the report is translated.
const QString noProduct =
    QStringLiteral("Aucun environnement trouvé : vous devez d'abord installer vos produits");

// Run on the tables of schema/ and on tables with only their defined fields.
class DataPathWindow : public testing::TestWithParam<bool>
{
protected:
    // Each parameterised test starts from the fixture's sample rows; the tests refer to them by
    // keys 1 and 3 and pick the template row as grid row 2.
    void SetUp() override { fixture.addSampleRows(); }

    settings::DataPathForm &window() { return fixture.window(); }
    // The grid's current row, 1-based, made current as a click in the grid would.
    void chooseRow(int row) { window().DBG_APPLI().setActiveCell(2, row); }
    // Finds the stored row with that TPATH key; a missing key records a failure but returns an
    // empty row, so the test's later checks still run.
    storage::FolderRow stored(int key)
    {
        for (const storage::FolderRow &row : fixture.storedRows())
            if (row.number == key)
                return row;
        ADD_FAILURE() << "no row " << key;
        return {};
    }
    // Puts the focus in the box and then on CTX_PathServeur, a control of the same window, so the
    // box's lost-focus check runs as it does when the user tabs away.
    void leave(ui::TextBox &box)
    {
        box.setFocus();
        window().CTX_PathServeur().setFocus();
    }

    DataPathFixture fixture{GetParam() ? testing_support::bareSchemaFolder()
                                       : testing_support::schemaFolder()};
};

TEST(DataPathWindowEmpty, AnEmptyTableIsReportedOnceTranslatedAndTheWindowClosesItself)
{
    // A fixture of its own, without SetUp, so TPATH has no rows at all.
    DataPathFixture fixture;
    fixture.translate(noProduct, QStringLiteral("No environment found"));
    fixture.dialogs.expectMessage(Answer::Ok, QStringLiteral("No environment found"));
    fixture.open();
    // The report is shown once, in translation, then the window unloads itself and no server
    // folder reaches the history.
    EXPECT_FALSE(fixture.fparsys->form().isLoaded());
    EXPECT_EQ(fixture.dialogs.shown().size(), 1u);
    EXPECT_TRUE(fixture.storedHistory().isEmpty());
}

TEST_P(DataPathWindow, TheLoadShowsTheRowsInKeyOrderWithTheFirstRowsFolderAsServerDefault)
{
    // A row keyed 0 sorts before the sample rows, so it is current after the load and its folder
    // becomes the server default.
    fixture.addFolderRows({{0, QStringLiteral("TORBTECH"), QStringLiteral("/srv/premier/"), std::nullopt,
                            QStringLiteral("TORBTECH.MDB"), QStringLiteral("M"), QStringLiteral(" ")}});
    // Added oldest first; the list below expects the most recent entry at the top.
    fixture.addHistory(QStringLiteral("/srv/ancien/"));
    fixture.addHistory(QStringLiteral("/srv/recent/"));
    fixture.open();
    ASSERT_TRUE(fixture.fparsys->form().isLoaded());
    EXPECT_TRUE(fixture.dialogs.shown().empty()); // missing product programs are not reported
    ui::Grid &grid = window().DBG_APPLI();
    // Four rows, key 0 plus the three sample rows: column 1 of grid rows 1, 2 and 4 reads 0, 1 and
    // 3, so the keys are in ascending order.
    EXPECT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(QStringList({grid.cellText(1, 1), grid.cellText(1, 2), grid.cellText(1, 4)}),
              QStringList({"0", "1", "3"}));
    EXPECT_EQ(window().CTX_PathServeur().text(), QStringLiteral("/srv/premier/"));
    EXPECT_EQ(window().DBC_PathServeur().text(), QStringLiteral("/srv/premier/"));
    ui::DataCombo &history = window().DBC_PathServeur();
    EXPECT_EQ(QStringList({history.list(0), history.list(1)}), QStringList({"/srv/recent/", "/srv/ancien/"}));
    EXPECT_EQ(window().CTX_PROD().text(), QStringLiteral("TORBTECH"));
}

TEST_P(DataPathWindow, ARowShownPointsTheListsAtItsDatabaseAndAppliesTheEnvironmentRule)
{
    // A second database in the same folder; the file list still holds one entry, so it shows only
    // the row's database name.
    fixture.writeFile(fixture.bases() + QStringLiteral("/AUTRE.MDB"));
    fixture.open();
    EXPECT_EQ(window().CTX_PROD().text(), QStringLiteral("TORBSTOC"));
    EXPECT_EQ(window().FPATH_PATH().text(), fixture.bases() + u'/');
    EXPECT_EQ(window().Dir_APPLI().path(), fixture.bases());
    EXPECT_EQ(window().LSF_APPLI().listCount(), 1);
    EXPECT_EQ(window().LSF_APPLI().list(0), QStringLiteral("TORBSTOC.MDB"));
    EXPECT_EQ(window().DEV_APPLI().drive(), QStringLiteral("/"));
    EXPECT_TRUE(window().CTX_RESEAU().enabled());
    EXPECT_EQ(window().CTX_RESEAU().text(), QStringLiteral("T"));

    chooseRow(2); // the template row: no database name, a folder that does not exist
    EXPECT_EQ(window().CTX_PROD().text(), QStringLiteral("MODELES"));
    // The template's folder does not exist, so the folder list stays where the previous row put
    // it.
    EXPECT_EQ(window().Dir_APPLI().path(), fixture.bases());
    EXPECT_FALSE(window().CTX_RESEAU().enabled());
    EXPECT_EQ(window().CTX_RESEAU().text(), QStringLiteral(" "));
    EXPECT_TRUE(fixture.dialogs.shown().empty());
}

TEST_P(DataPathWindow, AFolderChosenInTheListsIsStoredInUpperCaseBySave)
{
    QDir().mkpath(fixture.root() + QStringLiteral("/Serveur/Straße"));
    fixture.writeFile(fixture.root() + QStringLiteral("/Serveur/Straße/torbstoc.mdb"));
    fixture.open();
    // The path is typed in lower case, yet the folder box shows the names as created, and the
    // row's database is accepted whatever its case.
    window().Dir_APPLI().setPath(fixture.root() + QStringLiteral("/serveur/straße"));
    ASSERT_EQ(window().LSF_APPLI().list(0), QStringLiteral("torbstoc.mdb"));
    window().LSF_APPLI().setListIndex(0); // differs from TORBSTOC.MDB only in case: accepted
    const QString chosen = fixture.root() + QStringLiteral("/Serveur/Straße/");
    EXPECT_EQ(window().FPATH_PATH().text(), chosen);
    EXPECT_EQ(stored(1).path, fixture.bases() + u'/'); // nothing saved yet

    window().CmdUpdate().click();
    // "ß" has no one capital letter: the stored folder still names the folder.
    const QString upper = fixture.root().toUpper() + QStringLiteral("/SERVEUR/STRAßE/");
    EXPECT_EQ(stored(1).path, upper);
    // The saved text replaces the folder box too, and after the save the focus is back on the
    // grid.
    EXPECT_EQ(window().FPATH_PATH().text(), upper);
    EXPECT_TRUE(platform::isFolder(upper));
    EXPECT_TRUE(window().DBG_APPLI().hasFocus());
    EXPECT_TRUE(fixture.dialogs.shown().empty());
}

TEST_P(DataPathWindow, AnotherFileIsRefusedAndTheFolderStays)
{
    fixture.open();
    // The pattern "*" lets the list show any file, so a database other than the row's,
    // TORBCOM.MDB, can be picked.
    window().LSF_APPLI().setPattern(QStringLiteral("*"));
    ASSERT_EQ(window().LSF_APPLI().list(0), QStringLiteral("TORBCOM.MDB"));
    fixture.dialogs.expectMessage(Answer::Ok,
                                  QStringLiteral("Vous n'avez pas sélectionné une base TORBSTOC.MDB!"));
    window().LSF_APPLI().setListIndex(0);
    EXPECT_EQ(window().FPATH_PATH().text(), fixture.bases() + u'/');
}

TEST_P(DataPathWindow, ClearThenSaveLeavesAnEmptyFolderNotNull)
{
    fixture.open();
    window().Cmd_efface().click();
    EXPECT_EQ(window().FPATH_PATH().text(), QString());
    window().CmdUpdate().click();
    // The cleared folder is saved as an empty text rather than null, and only row 1, the current
    // one, changes.
    EXPECT_EQ(stored(1).path, std::optional<QString>(QString()));
    EXPECT_EQ(stored(3).path, fixture.bases() + u'/');
}

TEST_P(DataPathWindow, SingleStationBlanksTheNetworkTypeAndSavesTheBlank)
{
    fixture.open();
    // Choosing single-station disables the network box and blanks it; the save stores that blank.
    window().CTX_Status().setText(QStringLiteral("M"));
    EXPECT_FALSE(window().CTX_RESEAU().enabled());
    EXPECT_EQ(window().CTX_RESEAU().text(), QStringLiteral(" "));
    window().CmdUpdate().click();
    EXPECT_EQ(stored(1).status, QStringLiteral("M"));
    EXPECT_EQ(stored(1).network, QStringLiteral(" "));

    // Back to networked: the box is open again with its blank, which leaving it refuses.
    window().CTX_Status().setText(QStringLiteral("R"));
    EXPECT_TRUE(window().CTX_RESEAU().enabled());
    EXPECT_EQ(window().CTX_RESEAU().text(), QStringLiteral(" "));
    fixture.dialogs.expectMessage(Answer::Ok,
                                  QStringLiteral("Type de réseau erroné :\r"
                                                 "  'L' si vous êtes sur le serveur\r"
                                                 "  'I' si vous êtes sous IPX (Novell, WORKSGROUP,...\r"
                                                 "  'T' si vous êtes sous TCP/IP\r"
                                                 "  'N' si vous êtes sous NETBIOS"));
    // The message lines are joined with CR; the refused box keeps the focus.
    leave(window().CTX_RESEAU());
    EXPECT_TRUE(window().CTX_RESEAU().hasFocus());
}

TEST_P(DataPathWindow, TheEnvironmentCheckIsCaseSensitiveAndTranslatedLineByLine)
{
    fixture.translate(QStringLiteral("Type d'environnement erroné :"), QStringLiteral("Wrong environment:"));
    fixture.open();
    // Lower-case r is refused, so the check is exact. Only the first line has a translation, so
    // the other lines stay in French: each line is translated on its own.
    window().CTX_Status().setText(QStringLiteral("r"));
    fixture.dialogs.expectMessage(Answer::Ok, QStringLiteral("Wrong environment:\r"
                                                             "  'R' : Opérationnel en réseau\r"
                                                             "  'M' : Opérationnel en monoposte"));
    leave(window().CTX_Status());
    EXPECT_TRUE(window().CTX_Status().hasFocus());

    window().CTX_Status().setText(QStringLiteral("R"));
    leave(window().CTX_Status()); // accepted: no message
    EXPECT_EQ(fixture.dialogs.shown().size(), 1u);
}

TEST_P(DataPathWindow, EnterInTheEnvironmentBoxTabsOnAndInTheNetworkBoxDoesNothing)
{
    fixture.open();
    QTest::keyClick(window().CTX_Status().widget(), Qt::Key_Return);
    QTest::keyClick(window().CTX_RESEAU().widget(), Qt::Key_Return);
    // Only the environment box sends a key: one Tab, recorded by the fixture.
    EXPECT_EQ(fixture.keys.sent, QStringList({"{TAB}"}));
}

TEST_P(DataPathWindow, F10SavesFromAnyControl)
{
    fixture.open();
    // Row 3 is made current and changed, then F10 goes to the grid rather than to a button, and
    // both boxes are still saved.
    chooseRow(3);
    window().CTX_Status().setText(QStringLiteral("R"));
    window().CTX_RESEAU().setText(QStringLiteral("L"));
    window().DBG_APPLI().setFocus();
    QTest::keyClick(window().DBG_APPLI().widget(), Qt::Key_F10);
    EXPECT_EQ(stored(3).status, QStringLiteral("R"));
    EXPECT_EQ(stored(3).network, QStringLiteral("L"));
}

TEST_P(DataPathWindow, QuitGivesUpUnsavedChangesAndTheNextOpeningStartsAfresh)
{
    fixture.open();
    window().CTX_Status().setText(QStringLiteral("M"));
    // These changes are only shown, never saved, before Quit unloads the window.
    window().DBC_PathServeur().setText(QStringLiteral("/ailleurs/"));
    window().CmdClose().click();
    EXPECT_FALSE(fixture.fparsys->form().isLoaded());

    // The table is changed while the window is closed; the next opening must show the change, and
    // the new history entry heads the list.
    fixture.etat.DB_Path->execute(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ? WHERE TPATH_NUM = 1"),
                                  {QStringLiteral("/nouveau/")});
    fixture.addHistory(QStringLiteral("/srv/memo/"));
    fixture.open();
    // Row 1 keeps R, so the M typed before Quit was never written.
    EXPECT_EQ(stored(1).status, QStringLiteral("R"));
    EXPECT_EQ(window().CTX_Status().text(), QStringLiteral("R"));
    EXPECT_EQ(window().CTX_PathServeur().text(), QStringLiteral("/nouveau/"));
    EXPECT_EQ(window().DBC_PathServeur().text(), QStringLiteral("/nouveau/"));
    EXPECT_EQ(window().DBC_PathServeur().list(0), QStringLiteral("/srv/memo/"));
}

// false runs on the schema/ tables and true on the bare ones; the names label each instance.
INSTANTIATE_TEST_SUITE_P(Tables, DataPathWindow, testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });

} // namespace
