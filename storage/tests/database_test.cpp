/*
 * Tests storage::Database against real SQLite files in temporary folders. The cases cover opening
 * missing, non-database, differently cased and read-only files, binding and executing statements,
 * attaching other files, collations, and the page-cache shrink of readWhole. Each test builds its
 * file with makeDatabase, opens it, and checks either the results or the failure number returned
 * by failureNumber. The lock tests use a second Database on the same path, or OutsideWriter's raw
 * sqlite3 connection, to see whether a commit gets past a read that a cursor left open.
 */
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"
#include "storage/TextCollation.h"

#include "storage/tests/support/Databases.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

using storage::Access;
using storage::Database;
using testing_support::makeDatabase;
using testing_support::TempFolder;

namespace
{

// Shared schema for most tests: two text columns, so that Null and empty text can be told apart,
// and one integer column.
const QString people = QStringLiteral("CREATE TABLE PEOPLE (NAME TEXT, NICK TEXT, AGE INTEGER);");

// Returns the number of the platform::Failure the action throws, after checking that it has a
// description. If nothing is thrown, it records a test failure and returns 0. Other exception
// types leave this function and fail the test through gtest.
int failureNumber(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::Failure &failure) {
        EXPECT_FALSE(failure.description().isEmpty());
        return failure.number();
    }
    // Reached only when the action returned normally.
    ADD_FAILURE() << "no failure";
    return 0;
}

// Both access modes must report FileNotFound and leave no file behind, so opening never creates a
// missing file as a side effect.
TEST(DatabaseOpen, MissingFileFailsAndCreatesNothing)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("DBPATH.MDB"));
    EXPECT_EQ(failureNumber([&] { Database::open(path); }), storage::FileNotFound);
    EXPECT_EQ(failureNumber([&] { Database::open(path, Access::ReadOnly); }), storage::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A text file and a zero-byte file both give NotADatabase, and the byte checks afterwards show
// that the failed open wrote to neither.
TEST(DatabaseOpen, FileThatIsNoDatabaseFails)
{
    TempFolder folder;
    const QString text = folder.file(QStringLiteral("TEXT.MDB"));
    testing_support::writeFile(text, QByteArray("LANGUE=1\r\n").repeated(100));
    const QString empty = folder.file(QStringLiteral("EMPTY.MDB"));
    testing_support::writeFile(empty, QByteArray());
    EXPECT_EQ(failureNumber([&] { Database::open(text); }), storage::NotADatabase);
    EXPECT_EQ(failureNumber([&] { Database::open(empty); }), storage::NotADatabase);
    EXPECT_EQ(testing_support::fileBytes(text), QByteArray("LANGUE=1\r\n").repeated(100));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

TEST(DatabaseOpen, PathIgnoresLetterCase)
{
    TempFolder folder;
    makeDatabase(folder, QStringLiteral("DBPATH.MDB"), people);
    // The file is opened by its lower-case name, yet path() gives the name as stored on disk, not
    // as passed.
    const Database database = Database::open(folder.file(QStringLiteral("dbpath.mdb")));
    EXPECT_EQ(database.path(), folder.file(QStringLiteral("DBPATH.MDB")));
}

// A list read whole leaves the page cache little room, nested reads included, and its usual room
// once the last ends, even by a failure.
TEST(DatabaseReadWhole, ShrinksThePageCacheWhileTheReadsLast)
{
    TempFolder folder;
    const Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people));
    const auto cacheSize = [&] {
        storage::Rows size = database.query(QStringLiteral("PRAGMA cache_size"));
        size.next();
        return size.integer(0);
    };
    const qint64 usual = cacheSize();
    qint64 whileReading = 0;
    // The inner readWhole ends while the outer one still runs, and the size read afterwards must
    // still be the shrunk one; an inner end must not restore the usual room early.
    database.readWhole([&] {
        database.readWhole([] {});
        whileReading = cacheSize();
    });
    EXPECT_LT(usual, whileReading); // negative sizes are KiB
    EXPECT_EQ(cacheSize(), usual);
    // The missing table makes the statement throw out of readWhole, and the next check shows the
    // usual size restored on that path too.
    EXPECT_NE(failureNumber([&] {
                  database.readWhole([&] { database.execute(QStringLiteral("SELECT * FROM MISSING")); });
              }),
              0);
    EXPECT_EQ(cacheSize(), usual);
}

TEST(DatabaseExecute, BindsValuesAndKeepsNullApartFromEmptyText)
{
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people));
    // QString() is bound as empty text, not as Null, and execute returns the number of rows
    // changed, 1 here.
    EXPECT_EQ(database.execute(QStringLiteral("INSERT INTO PEOPLE VALUES (?, ?, ?)"),
                               {QStringLiteral("O'Brien"), QString(), 40}),
              1);
    // QVariant() is bound as Null, unlike the QString() above.
    database.execute(QStringLiteral("INSERT INTO PEOPLE VALUES (?, ?, ?)"),
                     {QStringLiteral("Zoé"), QVariant(), 7});
    // Ordered by AGE descending, so O'Brien (40) comes first and Zoé (7) second; the apostrophe
    // arrives as a bound value, not as SQL text.
    storage::QueryCursor rows = database.openQuery(QStringLiteral("SELECT * FROM PEOPLE ORDER BY AGE DESC"));
    ASSERT_EQ(rows.recordCount(), 2);
    // Field names are matched regardless of letter case.
    EXPECT_EQ(rows.value(QStringLiteral("name")).toString(), QStringLiteral("O'Brien"));
    EXPECT_FALSE(rows.value(QStringLiteral("NICK")).isNull());
    EXPECT_EQ(rows.value(QStringLiteral("NICK")).toString(), QString(""));
    EXPECT_EQ(rows.value(QStringLiteral("AGE")).toInt(), 40);
    rows.moveNext();
    EXPECT_EQ(rows.value(QStringLiteral("NAME")).toString(), QStringLiteral("Zoé"));
    EXPECT_TRUE(rows.value(QStringLiteral("NICK")).isNull());
    // Both rows have an AGE under 100, so 2 rows are deleted.
    EXPECT_EQ(database.execute(QStringLiteral("DELETE FROM PEOPLE WHERE AGE < ?"), {100}), 2);
}

TEST(DatabaseExecute, FailuresCarryTheEngineText)
{
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people));
    try {
        database.execute(QStringLiteral("DELETE FROM NOWHERE"));
        FAIL() << "no failure";
    } catch (const platform::Failure &failure) {
        // The description must carry the missing table's name from the engine's message.
        EXPECT_TRUE(failure.description().contains(QStringLiteral("NOWHERE")))
            << failure.description().toStdString();
    }
    // A second statement would be dropped silently: refused instead.
    EXPECT_NE(
        failureNumber([&] { database.execute(QStringLiteral("DELETE FROM PEOPLE; DROP TABLE PEOPLE")); }), 0);
    // This query succeeds only if PEOPLE still exists, so the DROP in the refused text never ran.
    EXPECT_EQ(database.openQuery(QStringLiteral("SELECT count(*) FROM PEOPLE")).value(0).toInt(), 0);
}

TEST(DatabaseOpen, ReadOnlyRefusesWrites)
{
    TempFolder folder;
    Database database =
        Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people), Access::ReadOnly);
    EXPECT_TRUE(database.isReadOnly());
    // Any nonzero failure number passes; the exact number is not fixed here.
    EXPECT_NE(
        failureNumber([&] { database.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('x')")); }),
        0);
}

// A copied Database shares the connection: the cursor opened through the first copy keeps working
// after that copy is destroyed, and it sees the row inserted through the second.
TEST(DatabaseOpen, CopiesShareOneConnectionAndOutliveTheFirst)
{
    TempFolder folder;
    const QString path = makeDatabase(folder, QStringLiteral("P.MDB"), people);
    std::optional<Database> first = Database::open(path);
    Database second = *first;
    storage::TableCursor cursor = first->openTable(QStringLiteral("PEOPLE"));
    first.reset();
    second.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('x')"));
    cursor.moveFirst();
    EXPECT_EQ(cursor.value(QStringLiteral("NAME")).toString(), QStringLiteral("x"));
}

TEST(DatabaseAttach, StatementsReachTheTablesOfAnotherFile)
{
    TempFolder folder;
    const QString other = makeDatabase(folder, QStringLiteral("BDTRAD.MDB"), people);
    // A temporary Database inserts one row into the other file and is destroyed at the end of this
    // statement.
    Database(Database::open(other)).execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('Zoé')"));
    Database local = Database::open(makeDatabase(folder, QStringLiteral("BDLOC.MDB"), people));
    // Attached by its lower-case name; TRAD then serves as the schema prefix in SQL.
    local.attach(folder.file(QStringLiteral("bdtrad.mdb")), QStringLiteral("TRAD"));
    local.execute(QStringLiteral("INSERT INTO PEOPLE SELECT * FROM TRAD.PEOPLE"));
    // The copied row stays in the local file after detach.
    local.detach(QStringLiteral("TRAD"));
    EXPECT_EQ(local.openQuery(QStringLiteral("SELECT NAME FROM PEOPLE")).value(0).toString(),
              QStringLiteral("Zoé"));
    const QString missing = folder.file(QStringLiteral("MISSING.MDB"));
    // Attaching a missing file fails like open does and creates nothing.
    EXPECT_EQ(failureNumber([&] { local.attach(missing, QStringLiteral("M")); }), storage::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DatabaseAttach, ReadOnlyAttachRefusesWritesToThatFileOnly)
{
    TempFolder folder;
    const QString other = makeDatabase(folder, QStringLiteral("BDTRAD.MDB"), people);
    Database(Database::open(other)).execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('Zoé')"));
    // Saved before the attach and compared at the end, to show that the read-only attach left the
    // file byte for byte as it was.
    const QByteArray before = testing_support::fileBytes(other);
    Database local = Database::open(makeDatabase(folder, QStringLiteral("BDLOC.MDB"), people));
    local.attach(other, QStringLiteral("TRAD"), Access::ReadOnly);
    EXPECT_NE(
        failureNumber([&] { local.execute(QStringLiteral("INSERT INTO TRAD.PEOPLE (NAME) VALUES ('x')")); }),
        0);
    EXPECT_NE(failureNumber([&] { local.execute(QStringLiteral("DELETE FROM TRAD.PEOPLE")); }), 0);
    // Reads from the read-only file still work, and its one row is copied into the local table.
    EXPECT_EQ(local.execute(QStringLiteral("INSERT INTO PEOPLE SELECT * FROM TRAD.PEOPLE")), 1);
    local.detach(QStringLiteral("TRAD"));
    EXPECT_EQ(testing_support::fileBytes(other), before);
}

TEST(DatabaseOpen, RowsSeeOurCollationBesideSQLitesNocase)
{
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people));
    database.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('é')"));
    // NOCASE is SQLite's own; the case-folding collation is ours, under its own name.
    const auto count = [&](const QString &collation) {
        // The row holds lower-case é and the search uses capital É. SQLite's NOCASE folds only
        // ASCII letters and so finds nothing, while CaseFoldCollation matches.
        storage::Rows rows = database.query(
            QStringLiteral("SELECT count(*) FROM PEOPLE WHERE NAME = ? COLLATE %1").arg(collation), {"É"});
        EXPECT_TRUE(rows.next());
        return rows.integer(0);
    };
    EXPECT_EQ(count(QStringLiteral("NOCASE")), 0);
    EXPECT_EQ(count(storage::CaseFoldCollation), 1);
}

} // namespace

namespace
{

// A cursor's move keeps its read of the file open for the rest of the event-loop turn; a write
// through another connection of this process must not wait for it.
TEST(DatabaseLocks, WriteThroughAnotherConnectionPassesAHeldRead)
{
    TempFolder folder;
    const QString path = makeDatabase(folder, QStringLiteral("P.MDB"), people);
    Database reader = Database::open(path);
    Database writer = Database::open(path);
    writer.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('a')"));
    // Opening the cursor reads the first row and leaves reader's read of the file open.
    storage::TableCursor cursor = reader.openTable(QStringLiteral("PEOPLE"));
    ASSERT_FALSE(cursor.atEnd());
    // The writer's commit must go through while reader still holds its read.
    writer.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES ('b')"));
    // The cursor then reaches row b, which was written after it opened.
    cursor.moveNext();
    ASSERT_FALSE(cursor.atEnd());
    EXPECT_EQ(cursor.value(QStringLiteral("NAME")).toString(), QStringLiteral("b"));
    // Once releaseReadLocks has ended the read, the delete goes through, and recordCount reflects
    // the emptied table.
    reader.releaseReadLocks();
    writer.execute(QStringLiteral("DELETE FROM PEOPLE"));
    EXPECT_EQ(cursor.recordCount(), 0);
}

// Another program's writer: a connection of its own, without our lock handling or any wait.
class OutsideWriter
{
public:
    explicit OutsideWriter(const QString &path)
    {
        // Opens read-write without SQLITE_OPEN_CREATE, so the file must already exist. No busy
        // timeout is set, so a locked file refuses at once.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OutsideWriter() { sqlite3_close_v2(m_handle); }

    // Starts a write and tries to commit it; true when the commit went through.
    bool insertRow()
    {
        // Only the COMMIT result is returned. When COMMIT is refused, the transaction and its row
        // stay pending, so a later commit() can finish them.
        sqlite3_exec(m_handle, "BEGIN; INSERT INTO PEOPLE (NAME) VALUES ('w')", nullptr, nullptr, nullptr);
        return commit();
    }
    bool commit() { return sqlite3_exec(m_handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_handle = nullptr;
};

// The read a seek leaves open is ended at once by releaseReadLocks, and by freeLocksWhenIdle only
// when the event loop turns.
TEST(DatabaseLocks, ReadIsFreedNowOrWhenIdle)
{
    TempFolder folder;
    const QString path =
        makeDatabase(folder, QStringLiteral("P.MDB"),
                     people + QStringLiteral("CREATE INDEX \"PEOPLE.NTX_NAME\" ON PEOPLE (NAME);"
                                             "INSERT INTO PEOPLE (NAME) VALUES ('a');"));
    Database reader = Database::open(path);
    storage::TableCursor cursor = reader.openTable(QStringLiteral("PEOPLE"));
    cursor.setIndex(QStringLiteral("NTX_NAME"));
    QCoreApplication::processEvents();
    OutsideWriter writer(path);

    // The seek leaves a read open. freeLocksWhenIdle only asks for it to end at the next
    // event-loop turn, so the writer's commit still fails.
    ASSERT_TRUE(cursor.seek(storage::SeekOperator::GreaterOrEqual, {QStringLiteral("a")}));
    reader.freeLocksWhenIdle();
    EXPECT_FALSE(writer.insertRow());
    // A second seek before the loop turns keeps the read open, and the pending row still cannot
    // commit.
    ASSERT_TRUE(cursor.seek(storage::SeekOperator::GreaterOrEqual, {QStringLiteral("a")}));
    EXPECT_FALSE(writer.commit());
    // Turning the event loop ends the read, and the same pending transaction now commits.
    QCoreApplication::processEvents();
    EXPECT_TRUE(writer.commit());

    ASSERT_TRUE(cursor.seek(storage::SeekOperator::GreaterOrEqual, {QStringLiteral("a")}));
    EXPECT_FALSE(writer.insertRow());
    // releaseReadLocks ends the read at once, with no event-loop turn needed.
    reader.releaseReadLocks();
    EXPECT_TRUE(writer.commit());
    // Row a plus the two w rows, each committed once, gives 3.
    EXPECT_EQ(cursor.recordCount(), 3);
}

} // namespace

namespace
{

// A statement's rows read in step with another run of the same SQL, and across a wait of
// another connection of this process, come whole and in order.
TEST(DatabaseRows, TwoRunsOfOneStatementReadTheirRowsApart)
{
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), people));
    for (const char *name : {"a", "b", "c"})
        database.execute(QStringLiteral("INSERT INTO PEOPLE (NAME) VALUES (?)"), {QString::fromLatin1(name)});
    const QString sql = QStringLiteral("SELECT NAME FROM PEOPLE WHERE NAME >= ? ORDER BY NAME");
    storage::Rows outer = database.query(sql, {"a"});
    QStringList pairs;
    while (outer.next()) {
        // Read locks are dropped while outer is part way through; outer must still go on from its
        // next row.
        database.releaseReadLocks();
        // The same SQL runs with outer's current name bound while outer is unfinished. Each run
        // keeps its own place, pairing a name with itself and with every later name.
        storage::Rows inner = database.query(sql, {outer.value(0)});
        while (inner.next())
            pairs << outer.value(0).toString() + inner.value(0).toString();
    }
    // Three names give 3 + 2 + 1 = 6 pairs.
    EXPECT_EQ(pairs, (QStringList{"aa", "ab", "ac", "bb", "bc", "cc"}));
}

} // namespace
