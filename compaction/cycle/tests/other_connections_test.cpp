/*
 * Runs the module compaction of a folder holding only TORBSTOC.MDB while another process keeps an
 * SQLite connection to it. It checks that the connection's writes reach the live database and that
 * the backup holds what was committed before the run. SqliteClient drives that process through its
 * standard input, one line per statement or command, and reads one answer line for each. Every
 * test ends by requiring exactly the database and its backup, both passing the sqlite3 integrity
 * check.
 */
#include "compaction/cycle/CompactionRun.h"
#include "compaction/cycle/DiskCompactionSteps.h"
#include "compaction/cycle/FindDatabases.h"
#include "compaction/cycle/tests/support/CompactionFiles.h"
#include "compaction/cycle/tests/support/LogOnlyCaller.h"
#include "storage/Database.h"
#include "tests/support/fixtures/TempFolder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace compaction;
using testing_support::integrityCheck;
using testing_support::makeDatabase;

namespace
{

// Another program's connection to the database (the SQLite library alone), in a process of its own.
class SqliteClient
{
public:
    explicit SqliteClient(const QString &database)
    {
        m_process.start(SQLITE_CLIENT_PROGRAM, {database});
        // A start that times out after 30 s is recorded as a failure, but the object still exists
        // and later calls run against a dead process.
        EXPECT_TRUE(m_process.waitForStarted(30000));
    }
    ~SqliteClient()
    {
        // Closing the input is what ends the client. Each test therefore also requires a zero exit
        // code once the client object goes out of scope.
        m_process.closeWriteChannel();
        EXPECT_TRUE(m_process.waitForFinished(30000));
        EXPECT_EQ(m_process.exitCode(), 0);
    }

    // Written at once: the run turns no event loop that would write it later.
    void send(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        m_process.waitForBytesWritten();
    }
    QString answer()
    {
        // A read may bring only part of a line, hence the loop. After 60 s without data it returns
        // "no answer", so a comparison fails instead of the test hanging.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return QStringLiteral("no answer");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // Answers come back in the order lines were sent. After a send without an answer, the next
    // answer() belongs to that earlier line.
    QString run(const QString &sql)
    {
        send(sql);
        return answer();
    }

private:
    QProcess m_process;
};

class OtherConnectionsTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_temp.file(name); }
    QStringList files() const { return QDir(m_temp.path()).entryList(QDir::Files, QDir::Name); }

    Outcome runModules()
    {
        testing_support::LogOnlyCaller caller;
        DiskCompactionSteps steps;
        return runCompaction(findDatabases(m_temp.path() + "/", Selection::ModuleDatabases).sources, caller,
                             steps);
    }

    QStringList marks(const QString &name) const
    {
        QStringList texts;
        for (storage::QueryCursor rows =
                 storage::Database::open(path(name)).openQuery("SELECT MARK_TEXT FROM TMARK ORDER BY rowid");
             !rows.atEnd(); rows.moveNext())
            texts << rows.value(0).toString();
        return texts;
    }

    void expectSoundFiles() const
    {
        // entryList lists non-hidden files, so any journal, WAL or shared-memory file left beside
        // the database would break this expected list.
        EXPECT_EQ(files(), QStringList({"TORBSTOC.BAKMDB", "TORBSTOC.MDB"}));
        for (const QString &file : files())
            EXPECT_EQ(integrityCheck(path(file)), "ok") << file.toStdString();
    }

    testing_support::TempFolder m_temp;
};

} // namespace

// The run waits for the other program's write transaction, which commits into the live file.
TEST_F(OtherConnectionsTest, CommitOfAWriteTransactionOpenDuringTheRunIsInTheLiveDatabase)
{
    makeDatabase(path("TORBSTOC.MDB"), "stock");
    SqliteClient client(path("TORBSTOC.MDB"));
    // BEGIN IMMEDIATE takes the write lock and keeps it until the COMMIT below.
    ASSERT_EQ(client.run("BEGIN IMMEDIATE"), "ok");
    ASSERT_EQ(client.run("INSERT INTO TMARK (MARK_TEXT) VALUES ('pendant')"), "ok");
    ASSERT_EQ(client.run("DELETE FROM TFILL WHERE FILL_NUM < 8"), "ok");
    // The commit is queued behind the client's sleep command, so the transaction is still open
    // when runModules starts. Both answers are read only after the run.
    client.send("sleep 1000");
    client.send("COMMIT");

    EXPECT_EQ(runModules(), Outcome::Completed);

    EXPECT_EQ(client.answer(), "ok");
    EXPECT_EQ(client.answer(), "ok");
    // "pendant" appears in the compacted live file, so the rows the run kept include the other
    // program's commit.
    EXPECT_EQ(marks("TORBSTOC.MDB"), QStringList({"stock", "pendant"}));
    expectSoundFiles();
}

// An idle connection holds no lock: after the run it reads and writes the compacted file.
TEST_F(OtherConnectionsTest, IdleConnectionWritesAfterTheRunIntoTheLiveDatabase)
{
    makeDatabase(path("TORBSTOC.MDB"), "stock");
    SqliteClient client(path("TORBSTOC.MDB"));
    // The query has finished and no transaction is open, so the connection exists but holds no
    // lock during the run.
    ASSERT_EQ(client.run("SELECT count(*) FROM TFILL"), "ok");

    EXPECT_EQ(runModules(), Outcome::Completed);

    EXPECT_EQ(client.run("INSERT INTO TMARK (MARK_TEXT) VALUES ('après')"), "ok");
    EXPECT_EQ(client.run("DELETE FROM TFILL WHERE FILL_NUM < 8"), "ok");
    EXPECT_EQ(marks("TORBSTOC.MDB"), QStringList({"stock", "après"}));
    // The backup holds only what existed before the run; the later insert went to the live file
    // alone.
    EXPECT_EQ(marks("TORBSTOC.BAKMDB"), QStringList({"stock"}));
    expectSoundFiles();
}

// In WAL mode the last commits may lie in the WAL file, not yet in the database file: the backup
// holds them too.
TEST_F(OtherConnectionsTest, DatabaseInWalModeKeepsItsLastCommitsInTheBackup)
{
    makeDatabase(path("TORBSTOC.MDB"), "stock");
    {
        SqliteClient client(path("TORBSTOC.MDB"));
        // WAL mode is recorded in the file. The following insert may still lie only in the WAL
        // file when the run starts.
        ASSERT_EQ(client.run("PRAGMA journal_mode = WAL"), "ok");
        ASSERT_EQ(client.run("INSERT INTO TMARK (MARK_TEXT) VALUES ('wal')"), "ok");

        EXPECT_EQ(runModules(), Outcome::Completed);

        EXPECT_EQ(client.run("INSERT INTO TMARK (MARK_TEXT) VALUES ('après')"), "ok");
    }
    // The client is closed at the end of the block, before these reads.
    EXPECT_EQ(marks("TORBSTOC.BAKMDB"), QStringList({"stock", "wal"}));
    EXPECT_EQ(marks("TORBSTOC.MDB"), QStringList({"stock", "wal", "après"}));
    expectSoundFiles();
}
