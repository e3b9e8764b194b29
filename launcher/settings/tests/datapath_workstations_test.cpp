/*
 * Drives this workstation's data-path window while other connections write DBPATH.MDB and
 * BDLOC.MDB, checking that a save, a row change or a server-folder apply never writes over a value
 * stored elsewhere and never leaves half a change behind. Every test goes through TwoWorkstations.
 * It fills the sample rows, creates a server folder holding two product databases, and opens the
 * window. Writes from elsewhere go through a separate storage::Database connection or the sqlite3
 * command, and results are read back with stored and storedPaths. Each message is announced
 * through fixture.dialogs before the action that shows it, and only the last shown text is
 * checked, by fragment.
 */
#include "launcher/settings/tests/support/DataPathFixture.h"
#include "tests/support/fixtures/SqliteCommand.h"
#include "tests/support/fixtures/WriteLock.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using testing_support::DataPathFixture;
using testing_support::sqlite3Command;
using testing_support::WriteLock;
using ui::Answer;

namespace
{

// Each text is a fragment, not a whole message: lastMessageHas looks for it with contains, so it
// must stay a substring of what the window shows.
const QString changedElsewhere = QStringLiteral("un autre poste l'a changée ou supprimée");
const QString tableChangedElsewhere = QStringLiteral("Un autre poste a modifié la table des chemins d'accès");
const QString busy = QStringLiteral("est occupée par un autre poste ou un autre programme");
const QString wrongEnvironment = QStringLiteral("Type d'environnement erroné :");
const QString wrongNetwork = QStringLiteral("Type de réseau erroné :");

// This workstation's data-path window open on the sample rows while other workstations and
// programs write DBPATH.MDB and BDLOC.MDB. A server folder holds every product's database.
// Run on the tables of schema/ and on tables with only their defined fields.
class TwoWorkstations : public testing::TestWithParam<bool>
{
protected:
    // open() comes last, so the window's first read already finds the sample rows and the two
    // product files in the server folder.
    void SetUp() override
    {
        fixture.addSampleRows();
        // server ends with a slash, so the file names are joined to it directly.
        QDir().mkpath(server);
        fixture.writeFile(server + QStringLiteral("TORBSTOC.MDB"));
        fixture.writeFile(server + QStringLiteral("TORBCOM.MDB"));
        fixture.open();
    }

    settings::DataPathForm &window() { return fixture.window(); }
    QString dbpath() const { return fixture.data() + QStringLiteral("/DBPATH.MDB"); }
    QString bdloc() const { return fixture.data() + QStringLiteral("/BDLOC.MDB"); }
    // Another workstation's write, on a connection of its own.
    void otherWorkstation(const QString &sql, const QVariantList &values = {})
    {
        // The statement runs on a connection opened on dbpath() for this call, apart from the
        // window's own, as another workstation's would.
        storage::Database::open(dbpath()).execute(sql, values);
    }
    // The first row with the number is returned. With none, a default FolderRow comes back, so a
    // lost row fails the field comparisons rather than stopping the test.
    storage::FolderRow stored(int key)
    {
        for (const storage::FolderRow &row : fixture.storedRows())
            if (row.number == key)
                return row;
        return {};
    }
    // A NULL path shows as <Null>, so a NULL and an empty path differ in comparisons; the order is
    // that of fixture.storedRows().
    QStringList storedPaths()
    {
        QStringList paths;
        for (const storage::FolderRow &row : fixture.storedRows())
            paths << row.path.value_or(QStringLiteral("<Null>"));
        return paths;
    }
    // Typed into CTX_PathServeur and applied with CMD_MajPath, the same two steps a user takes.
    void apply(const QString &folder)
    {
        window().CTX_PathServeur().setText(folder);
        window().CMD_MajPath().click();
    }
    bool lastMessageHas(const QString &text)
    {
        // Only the last message is looked at; with no message shown the answer is false rather
        // than a read of an empty list.
        return !fixture.dialogs.shown().empty() && fixture.dialogs.texts().last().contains(text);
    }
    void expectSoundFiles()
    {
        // SQLite prints exactly ok from integrity_check when it finds no damage, so any other
        // output fails here.
        EXPECT_EQ(sqlite3Command(dbpath(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        EXPECT_EQ(sqlite3Command(bdloc(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    // True selects the bare tables, matching the Bare name the suite gives that run.
    DataPathFixture fixture{GetParam() ? testing_support::bareSchemaFolder()
                                       : testing_support::schemaFolder()};
    const QString server = fixture.root() + QStringLiteral("/nouveau/");
    // The folder the sample rows hold before any apply, as the tests expect of row 1, ending in a
    // slash like server.
    const QString bases = fixture.bases() + u'/';
};

TEST_P(TwoWorkstations, ASaveDoesNotUndoTheServerFolderThatAnotherWorkstationApplied)
{
    // No WHERE clause: every row, row 1 that the window shows included, now holds the server
    // folder.
    otherWorkstation(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ?"), {server});
    window().CTX_Status().setText(QStringLiteral("M"));
    // Announced before the click, since the message is shown during it.
    fixture.dialogs.expectMessage();
    window().CmdUpdate().click();
    EXPECT_TRUE(lastMessageHas(changedElsewhere));
    EXPECT_EQ(stored(1).path, server);
    EXPECT_EQ(stored(1).status, QStringLiteral("R"));
    // The window shows the row as it is now, with what the user typed.
    EXPECT_EQ(window().FPATH_PATH().text(), server);
    // Column 3 of row 3: the whole grid is read again, not only the row being saved.
    EXPECT_EQ(window().DBG_APPLI().cellText(3, 3), server);
    EXPECT_EQ(window().CTX_Status().text(), QStringLiteral("M"));

    // Saved again, the environment goes in; the folder the user did not touch stays as it is.
    window().CmdUpdate().click();
    // The second save goes through: the window now holds the row as stored, so only the typed
    // environment changes.
    EXPECT_EQ(stored(1).status, QStringLiteral("M"));
    EXPECT_EQ(stored(1).network, QStringLiteral(" "));
    EXPECT_EQ(stored(1).path, server);
    // Still one message in all, the one from the first save.
    EXPECT_EQ(fixture.dialogs.shown().size(), 1u);
}

TEST_P(TwoWorkstations, ARowChangeDoesNotWriteOverAValueWrittenWithTheSqlite3Command)
{
    window().CTX_Status().setText(QStringLiteral("M"));
    QCoreApplication::processEvents(); // idle: the window holds no read of the file
    // Written with the sqlite3 command while the window holds a typed but unsaved status.
    sqlite3Command(dbpath(), QStringLiteral("UPDATE TPATH SET TPATH_RESEAU = 'L' WHERE TPATH_NUM = 1;"));
    fixture.dialogs.expectMessage();
    // Leaving row 1 for row 3 is what asks the window to save the typed environment.
    window().DBG_APPLI().setActiveCell(2, 3);
    EXPECT_TRUE(lastMessageHas(changedElsewhere));
    EXPECT_EQ(window().DBG_APPLI().activeRow(), 1); // the row and the text typed in it stay
    EXPECT_EQ(window().CTX_Status().text(), QStringLiteral("M"));
    // Neither did the typed M go in, nor was the L from the command undone.
    EXPECT_EQ(stored(1).status, QStringLiteral("R"));
    EXPECT_EQ(stored(1).network, QStringLiteral("L"));
}

TEST_P(TwoWorkstations, BrowsingTheRowsWritesNothing)
{
    otherWorkstation(QStringLiteral("UPDATE TPATH SET TPATH_RESEAU = '' WHERE TPATH_NUM = 3"));
    // Closing and opening again makes the window read row 3 with its empty network.
    window().CmdClose().click();
    fixture.open();
    // Each move is a row change with nothing typed.
    for (int row : {3, 2, 1, 3})
        window().DBG_APPLI().setActiveCell(2, row);
    window().CmdUpdate().click();
    // Row 3's network is still empty, not replaced by a blank or a default.
    EXPECT_EQ(stored(3).network, QString());
    EXPECT_EQ(stored(1).path, bases); // a folder the user did not change is not upper-cased
    EXPECT_TRUE(fixture.dialogs.shown().empty());
}

TEST_P(TwoWorkstations, ARefusedApplyChangesNothingAndLeavesNothingPending)
{
    // An empty locked means no file is held; that refusal comes instead from a row changed before
    // the apply.
    const struct {
        const char *what;
        QString locked; // a file another program holds, or empty
        QString message;
    } refusals[] = {
        {"DBPATH.MDB locked", dbpath(), busy},
        {"BDLOC.MDB locked", bdloc(), busy},
        {"a product row changed meanwhile", QString(), tableChangedElsewhere},
    };
    // The waits for the locks are cut short; what follows them is what counts here.
    window().DBG_APPLI().dataSource()->database()->execute(QStringLiteral("PRAGMA busy_timeout = 50"));
    // The refusals run one after another on the same open window, each checked to leave nothing
    // behind before the next.
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // Row 3 is not the row the window shows, yet its change is enough to refuse the apply.
        if (refusal.locked.isEmpty())
            otherWorkstation(
                QStringLiteral("UPDATE TPATH SET TPATH_NOMEXE = 'autre.exe' WHERE TPATH_NUM = 3"));
        // Taken before the lock, so the comparison covers everything the refused apply could have
        // written.
        const QStringList before = storedPaths();
        {
            // The lock lives only in this block, so it is released before the files are read and
            // checked.
            std::optional<WriteLock> lock;
            if (!refusal.locked.isEmpty())
                lock.emplace(refusal.locked);
            fixture.dialogs.expectMessage();
            apply(server);
            EXPECT_TRUE(lastMessageHas(refusal.message));
        }
        EXPECT_EQ(storedPaths(), before);
        EXPECT_TRUE(fixture.storedHistory().isEmpty());
        // The folder box still shows bases: the refused folder was not taken up as the row's path.
        EXPECT_EQ(window().FPATH_PATH().text(), bases);
        // The next row change writes nothing of it.
        window().DBG_APPLI().setActiveCell(2, 3);
        window().DBG_APPLI().setActiveCell(2, 1);
        EXPECT_EQ(storedPaths(), before);
        EXPECT_TRUE(fixture.storedHistory().isEmpty());
        expectSoundFiles();
    }
    // Once nothing stands in the way, every product and the history move together.
    apply(server);
    // After the row-3 refusal the window holds the table as changed, so this apply moves all three
    // rows and adds a single history entry.
    EXPECT_EQ(storedPaths(), QStringList({server, server, server}));
    EXPECT_EQ(fixture.storedHistory(), QStringList({server}));
    expectSoundFiles();
}

// The user changed no row: the apply is refused because another workstation saved rows since
// the window read them, and the window shows the table as it now is.
TEST_P(TwoWorkstations, AnApplyAfterAnotherWorkstationSavedRowsShowsTheFolderTableAsItIsNow)
{
    const QString elsewhere = fixture.root() + QStringLiteral("/ailleurs/");
    // Two writes from elsewhere: row 3 gets another folder, and a fourth product row is added with
    // the starting folder.
    otherWorkstation(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ? WHERE TPATH_NUM = 3"), {elsewhere});
    otherWorkstation(
        QStringLiteral("INSERT INTO TPATH (TPATH_NUM, TPATH_PROD, TPATH_PATH, TPATH_NOMMDB, "
                       "TPATH_STATUS, TPATH_RESEAU) VALUES (4, 'TORBPRIX', ?, 'TORBPRIX.MDB', 'M', ' ')"),
        {bases});
    fixture.dialogs.expectMessage();
    apply(server);
    // ASSERT so the fragment checks below look at the only message shown.
    ASSERT_EQ(fixture.dialogs.shown().size(), 1u);
    EXPECT_TRUE(lastMessageHas(tableChangedElsewhere));
    // The two fragments differ, so this tells the table message from the one for a single changed
    // row.
    EXPECT_FALSE(lastMessageHas(changedElsewhere));
    // Row 2's MODELES folder comes from the sample rows; rows 3 and 4 hold what the other
    // workstation wrote.
    EXPECT_EQ(storedPaths(),
              QStringList({bases, fixture.root() + QStringLiteral("/MODELES/"), elsewhere, bases}));
    ui::Grid &grid = window().DBG_APPLI();
    ASSERT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(grid.cellText(3, 3), elsewhere);
    // Column 2 holds the product name of the inserted row.
    EXPECT_EQ(grid.cellText(2, 4), QStringLiteral("TORBPRIX"));
    EXPECT_EQ(grid.activeRow(), 1);

    // Applied again on the table as it is, it moves every product found there.
    apply(server);
    // Row 4 keeps bases while the first three rows take server.
    EXPECT_EQ(storedPaths(), QStringList({server, server, server, bases}));
    EXPECT_EQ(fixture.dialogs.shown().size(), 1u);
    expectSoundFiles();
}

TEST_P(TwoWorkstations, AValueTheWindowRefusesIsNeverWritten)
{
    const struct {
        const char *path;
        std::function<void()> act;
    } paths[] = {
        {"row change", [this] { window().DBG_APPLI().setActiveCell(2, 3); }},
        {"F10", [this] { QTest::keyClick(window().CTX_Status().widget(), Qt::Key_F10); }},
        {"Enreg.", [this] { window().CmdUpdate().click(); }},
        {"close", [this] { window().CmdClose().click(); }},
    };
    // Each wrong value is paired with an accepted one, so only one field can raise the message.
    const struct {
        const char *status;
        const char *network;
        QString message;
    } values[] = {
        {"x", "T", wrongEnvironment},
        {"R", "Z", wrongNetwork},
    };
    for (const auto &value : values) {
        for (const auto &path : paths) {
            SCOPED_TRACE(std::string(path.path) + " " + value.status + value.network);
            // A close in the previous round leaves the window unloaded, so it is opened again
            // here.
            if (!fixture.fparsys->form().isLoaded())
                fixture.open();
            window().DBG_APPLI().setActiveCell(2, 1);
            window().Cmd_efface().click(); // a change the row would carry along
            window().CTX_Status().setText(QString::fromUtf8(value.status));
            window().CTX_RESEAU().setText(QString::fromUtf8(value.network));
            // Compared as QByteArray so the texts, not the pointers, are compared; a close shows
            // no message, so no Ok is announced for it.
            const bool closes = QByteArray(path.path) == "close";
            if (!closes)
                fixture.dialogs.expectMessage(Answer::Ok);
            path.act();
            // Row 1 as the sample rows hold it, whatever the way out.
            EXPECT_EQ(stored(1).status, QStringLiteral("R"));
            EXPECT_EQ(stored(1).network, QStringLiteral("T"));
            EXPECT_EQ(stored(1).path, bases);
            if (closes)
                continue;
            EXPECT_TRUE(lastMessageHas(value.message));
            EXPECT_EQ(window().DBG_APPLI().activeRow(), 1);
            EXPECT_EQ(window().CTX_Status().text(), QString::fromUtf8(value.status));
            window().CmdClose().click();
        }
    }
    // Every Ok announced above was used.
    EXPECT_TRUE(fixture.dialogs.expectationsMet());
}

TEST_P(TwoWorkstations, AClickOnAnotherRowWithARefusedValueSaysItOnceAndStays)
{
    ui::TextBox &status = window().CTX_Status();
    status.setFocus();
    status.setText(QStringLiteral("x"));
    fixture.dialogs.expectMessage(Answer::Ok);
    // The grid's widget is used as a QAbstractItemView so the click goes through the real viewport
    // at a cell's centre.
    auto *view = static_cast<QAbstractItemView *>(window().DBG_APPLI().widget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 1)).center());
    // One message for the click, and the refusal keeps both the row and the focus.
    EXPECT_EQ(fixture.dialogs.shown().size(), 1u);
    EXPECT_TRUE(lastMessageHas(wrongEnvironment));
    EXPECT_EQ(window().DBG_APPLI().activeRow(), 1);
    EXPECT_TRUE(status.hasFocus());
    EXPECT_EQ(stored(1).status, QStringLiteral("R"));

    status.setText(QStringLiteral("M"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 1)).center());
    // Model index (2, 1) is zero-based: its row 2 is the third row, which the grid reports as 3.
    EXPECT_EQ(window().DBG_APPLI().activeRow(), 3);
    // The move saved row 1 first.
    EXPECT_EQ(stored(1).status, QStringLiteral("M"));
}

INSTANTIATE_TEST_SUITE_P(Tables, TwoWorkstations, testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });

} // namespace
