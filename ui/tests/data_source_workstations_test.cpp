/*
 * Runs DataSource against a file that the sqlite3 command changes between the read and the write,
 * for a table with an INTEGER PRIMARY KEY and for one known by rowid. Each SetUp creates a new
 * database file. The database and the source sit in optionals, so TearDown can close the source
 * before the database, and a loop can restart the fixture for each case. The tests check four
 * things: a write sets only the changed field; any difference from what was read refuses the
 * write; a deleted row is reported once and dropped; and writeTogether writes everything together
 * with its companion work, or nothing.
 */
#include "platform/Failure.h"
#include "storage/CreateDatabase.h"
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"
#include "tests/support/fixtures/SqliteCommand.h"
#include "tests/support/fixtures/TempFolder.h"
#include "tests/support/fixtures/WriteLock.h"
#include "ui/DataSource.h"
#include "ui/tests/QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using testing_support::sqlite3Command;
using testing_support::WriteLock;

// A table of every kind of value, with an integer key (param true) or known by its rowid, read by
// a data source on one connection while another workstation writes the file with the sqlite3
// command. Row 1: 'pomme', 'fruit', 0.3, 3, x'00ff', '' ; row 2: 'poire' and Nulls. LOG receives
// the name of each field that an UPDATE sets.
class OtherWorkstation : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The first SetUp uses items1.db, the next items2.db, and so on, so a restarted case never
        // reopens a file written before.
        ++m_files; // a case of its own starts on a file of its own
        // With the parameter false, I_NUM is a plain INTEGER column and rows are found by rowid.
        QString schema =
            QStringLiteral("CREATE TABLE ITEMS (I_NUM INTEGER %1, I_TEXT TEXT COLLATE NOCASE, I_NOTE TEXT, "
                           "I_PRICE REAL, I_COUNT INTEGER, I_DATA BLOB, I_ANY);")
                .arg(GetParam() ? QStringLiteral("PRIMARY KEY") : QString());
        schema += QStringLiteral("INSERT INTO ITEMS VALUES (1, 'pomme', 'fruit', 0.3, 3, x'00ff', ''), "
                                 "(2, 'poire', NULL, NULL, NULL, NULL, NULL);"
                                 "CREATE TABLE LOG (L_FIELD TEXT);");
        // Each trigger fires only when an UPDATE names its field in SET, so LOG lists the columns
        // a write set.
        for (const char *field : {"I_NUM", "I_TEXT", "I_NOTE", "I_PRICE", "I_COUNT", "I_DATA", "I_ANY"})
            schema += QStringLiteral("CREATE TRIGGER SET_%1 AFTER UPDATE OF %1 ON ITEMS "
                                     "BEGIN INSERT INTO LOG VALUES ('%1'); END;")
                          .arg(QString::fromUtf8(field));
        storage::createDatabase(path(), schema);
        m_db = storage::Database::open(path());
        m_source.emplace();
        m_source->setDatabase(*m_db);
        m_source->setRecordSource(QStringLiteral("SELECT * FROM ITEMS ORDER BY I_NUM"));
        m_source->refresh();
    }
    void TearDown() override
    {
        // The source is released before the database it reads from.
        m_source.reset();
        m_db.reset();
    }

    QString path() const { return m_folder.file(QStringLiteral("items%1.db").arg(m_files)); }
    void exec(const QString &sql) { m_db->execute(sql); }
    int field(const char *name) const { return m_source->fieldIndex(QString::fromUtf8(name)); }
    // What the other workstation sees of a field of row 1.
    QString stored(const char *name) const
    {
        return sqlite3Command(path(), QStringLiteral("SELECT %1 FROM ITEMS WHERE I_NUM = 1;").arg(name));
    }

    testing_support::TempFolder m_folder;
    int m_files = 0;
    std::optional<storage::Database> m_db;
    std::optional<ui::DataSource> m_source;
};

TEST_P(OtherWorkstation, AWriteSetsOnlyTheChangedFieldOfARowNobodyChangedWhateverItsValues)
{
    // Row 0 holds text, real, integer, blob and '' values and row 1 holds Nulls. Neither row's
    // values may lead the write to set any field but I_TEXT.
    for (int row : {0, 1}) {
        exec(QStringLiteral("DELETE FROM LOG"));
        m_source->setValue(row, field("I_TEXT"), QStringLiteral("reinette"));
        m_source->writePendingRows();
        EXPECT_EQ(sqlite3Command(path(), QStringLiteral("SELECT group_concat(L_FIELD) FROM LOG;")),
                  QStringLiteral("I_TEXT"))
            << row;
    }
    EXPECT_EQ(sqlite3Command(path(), QStringLiteral("SELECT count(*) FROM ITEMS WHERE I_TEXT = 'reinette';")),
              QStringLiteral("2"));
}

TEST_P(OtherWorkstation, AWriteIsRefusedWhenTheRowNoLongerHoldsWhatWasReadAndTheTypedTextStays)
{
    // I_TEXT is COLLATE NOCASE, yet a change of letter case alone is refused. Any change of value
    // is refused, even one bit of a real, '' made Null, or one byte. Rewriting the same values is
    // not refused.
    const struct {
        const char *what;
        const char *statement;
        bool refused;
    } cases[] = {
        {"nothing", "", false},
        {"the same values written again", "UPDATE ITEMS SET I_NOTE = I_NOTE, I_PRICE = I_PRICE;", false},
        {"the field typed", "UPDATE ITEMS SET I_TEXT = 'pomme verte' WHERE I_NUM = 1;", true},
        {"another field", "UPDATE ITEMS SET I_NOTE = 'mûre' WHERE I_NUM = 1;", true},
        {"letter case alone", "UPDATE ITEMS SET I_TEXT = 'Pomme' WHERE I_NUM = 1;", true},
        {"the last bit of a number", "UPDATE ITEMS SET I_PRICE = 0.1 + 0.2 WHERE I_NUM = 1;", true},
        {"an empty text made Null", "UPDATE ITEMS SET I_ANY = NULL WHERE I_NUM = 1;", true},
        {"one byte", "UPDATE ITEMS SET I_DATA = x'00fe' WHERE I_NUM = 1;", true},
    };
    for (const auto &change : cases) {
        SCOPED_TRACE(change.what);
        // Each case restarts the fixture on a new file with the typed change made afresh.
        TearDown();
        SetUp();
        m_source->setValue(0, field("I_TEXT"), QStringLiteral("pomme d'api"));
        const QString before = stored("I_TEXT");
        if (*change.statement)
            sqlite3Command(path(), QString::fromUtf8(change.statement));
        const QString theirs = stored("I_TEXT");
        if (!change.refused) {
            m_source->writePendingRows();
            EXPECT_EQ(stored("I_TEXT"), QStringLiteral("pomme d'api"));
            continue;
        }
        try {
            m_source->writePendingRows();
            ADD_FAILURE() << "written";
        } catch (const platform::Failure &failure) {
            EXPECT_TRUE(
                failure.description().contains(QStringLiteral("un autre poste l'a changée ou supprimée")));
            // What the other workstation wrote into the field typed is told.
            EXPECT_EQ(failure.description().contains(QStringLiteral("I_TEXT : « %1 »").arg(theirs)),
                      theirs != before && !theirs.isEmpty());
        }
        EXPECT_EQ(stored("I_TEXT"), theirs);
        // The typed text stays over the row's current content, and leaving the row again writes it.
        EXPECT_TRUE(m_source->isPending(0));
        EXPECT_EQ(m_source->value(0, field("I_TEXT")).toString(), QStringLiteral("pomme d'api"));
        // The row's other fields are reloaded from the file, for example I_NOTE becomes 'mûre'.
        EXPECT_EQ(m_source->value(0, field("I_NOTE")).toString(), stored("I_NOTE"));
        if (theirs.isEmpty()) {
            EXPECT_THROW(m_source->writePendingRows(), platform::Failure);
            continue;
        }
        // The second attempt succeeds because the row now matches what was reloaded.
        m_source->writePendingRows();
        EXPECT_EQ(stored("I_TEXT"), QStringLiteral("pomme d'api"));
    }
}

// A row that no longer exists is told once, with the text typed into it, and leaves the rows.
TEST_P(OtherWorkstation, ARowAnotherWorkstationDeletedIsToldOnceWithTheTypedTextAndLeaves)
{
    // &*m_source takes the DataSource held in the optional.
    QSignalSpy failed(&*m_source, &ui::DataSource::writeFailed);
    m_source->setValue(0, field("I_TEXT"), QStringLiteral("pomme d'api"));
    sqlite3Command(path(), QStringLiteral("DELETE FROM ITEMS WHERE I_NUM = 1;"));

    // Leaving row 0 triggers the write. The second signal argument is the error number
    // RecordDeleted.
    m_source->setCurrentRow(1);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(1).toInt(), storage::RecordDeleted);
    const QString told = failed.at(0).at(0).toString();
    EXPECT_TRUE(told.contains(QStringLiteral("un autre poste l'a supprimée"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("I_TEXT : « pomme d'api »"))) << told.toStdString();
    // The deleted row leaves the list, and the remaining row becomes row 0.
    EXPECT_EQ(m_source->recordCount(), 1);
    EXPECT_EQ(m_source->currentRow(), 0);
    EXPECT_EQ(m_source->value(0, field("I_TEXT")).toString(), QStringLiteral("poire"));
    EXPECT_FALSE(m_source->hasPendingRows());
    // Nothing is pending any more, so no second signal follows.
    m_source->writePendingRows();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(sqlite3Command(path(), QStringLiteral("SELECT group_concat(I_TEXT) FROM ITEMS;")),
              QStringLiteral("poire"));
}

// The instance names become IntegerKey and Rowid.
INSTANTIATE_TEST_SUITE_P(Tables, OtherWorkstation, testing::Values(true, false),
                         [](const auto &param) { return param.param ? "IntegerKey" : "Rowid"; });

using WritesTogether = OtherWorkstation;

TEST_P(WritesTogether, AreAllWrittenWithWhatGoesAlongOrNoneOfThemAndNothingStaysPending)
{
    const struct {
        const char *what;
        const char *otherWorkstation; // a statement run before, or the file held locked
        bool failsAlong;
    } cases[] = {
        {"written", "", false},
        {"a row changed by another workstation", "UPDATE ITEMS SET I_COUNT = 9 WHERE I_NUM = 2;", false},
        {"what goes along fails", "", true},
        {"the file locked by another program", "lock", false},
    };
    for (const auto &run : cases) {
        SCOPED_TRACE(run.what);
        TearDown();
        SetUp();
        exec(QStringLiteral("CREATE TABLE MOVES (M_WHAT TEXT)"));
        // This pending note belongs to the user. writeTogether must neither write it nor drop it,
        // whatever the outcome.
        m_source->setValue(0, field("I_NOTE"), QStringLiteral("rouge")); // the user's, not written
        const QString other = QString::fromUtf8(run.otherWorkstation);
        std::optional<WriteLock> lock;
        // WriteLock holds the file so the write fails. It is released before the results are read
        // back.
        if (other == QLatin1String("lock"))
            lock.emplace(path());
        else if (!other.isEmpty())
            sqlite3Command(path(), other);
        const auto writeBoth = [&] {
            // Both changes and the companion function form one write. A throw from the function
            // leaves MOVES empty and both texts as they were.
            m_source->writeTogether({{0, field("I_TEXT"), QStringLiteral("POMME")},
                                     {1, field("I_TEXT"), QStringLiteral("POIRE")}},
                                    [&] {
                                        exec(QStringLiteral("INSERT INTO MOVES VALUES ('fait')"));
                                        if (run.failsAlong)
                                            throw platform::Failure(QStringLiteral("historique"));
                                    });
        };
        // Even the change to row 2's I_COUNT makes the whole write fail, because row 2 no longer
        // holds what was read.
        const bool written = other.isEmpty() && !run.failsAlong;
        if (written)
            writeBoth();
        else
            EXPECT_THROW(writeBoth(), platform::Failure);
        lock.reset();

        const QString texts =
            sqlite3Command(path(), QStringLiteral("SELECT group_concat(I_TEXT) FROM ITEMS ORDER BY I_NUM;"));
        EXPECT_EQ(texts, written ? QStringLiteral("POMME,POIRE") : QStringLiteral("pomme,poire"));
        EXPECT_EQ(sqlite3Command(path(), QStringLiteral("SELECT count(*) FROM MOVES;")),
                  written ? QStringLiteral("1") : QStringLiteral("0"));
        // The source shows the new text only when it was written. Otherwise row 1 keeps neither a
        // pending flag nor the new value.
        EXPECT_EQ(m_source->value(1, field("I_TEXT")).toString(), written ? "POIRE" : "poire");
        EXPECT_FALSE(m_source->isPending(1));
        EXPECT_TRUE(m_source->isChanged(0, field("I_NOTE")));
        EXPECT_FALSE(m_source->isChanged(0, field("I_TEXT")));
        EXPECT_EQ(stored("I_NOTE"), QStringLiteral("fruit"));
        // The integrity check confirms that no failed attempt left the file damaged.
        EXPECT_EQ(sqlite3Command(path(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WritesTogether, testing::Values(true, false),
                         [](const auto &param) { return param.param ? "IntegerKey" : "Rowid"; });

} // namespace
