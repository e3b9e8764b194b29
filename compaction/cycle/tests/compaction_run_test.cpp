/*
 * Runs runCompaction on real databases in a temporary folder, through findDatabases and
 * DiskCompactionSteps, with a caller that records the log and the order of its hooks. The tests
 * cover a first run, a second run, a failed database, a backup that cannot be replaced, databases
 * held open in this process and in another, a backup folder beside an .mdb folder, an empty list
 * and a program ended mid-run. Each checks the files left, the markers read back, the sizes, the
 * log lines and the hooks.
 */
#include "compaction/cycle/CompactionRun.h"

#include "compaction/cycle/CompactionTexts.h"
#include "compaction/cycle/DiskCompactionSteps.h"
#include "compaction/cycle/FindDatabases.h"
#include "compaction/cycle/tests/support/CompactionFiles.h"
#include "storage/Database.h"
#include "tests/support/fixtures/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace compaction;
using testing_support::makeDatabase;
using testing_support::makeTextFile;
using testing_support::readMarker;
using testing_support::TempFolder;

namespace
{

// The wait hooks are recorded apart from the other hooks, so a test can check that "starts" and
// "ends" frame the run whatever its outcome.
class RecordingCaller : public CycleCaller
{
public:
    QString statusLog() const override { return log; }
    void setStatusLog(const QString &text) override { log = text; }
    void runStarts() override { waits << "starts"; }
    void runEnds() override { waits << "ends"; }
    void beforeDatabase(const QString &source) override { events << "before " + source; }
    void compactionFailed(const QString &source, const QString &description) override
    {
        events << "failed " + source;
        failureDescription = description;
    }
    void finished(const QString &outcome) override { events << "finished " + outcome; }
    // Each database adds one "before" event just before the yield. With endsAtDatabase 2 and a
    // first compaction that succeeds, the count is 1 after the first yield and 2 after the second,
    // which ends the run there. -1 never matches.
    bool programEnded() const override { return events.size() == endsAtDatabase; }

    QString log;
    QStringList waits; // the wait shown from the start of the run to its end
    QStringList events;
    QString failureDescription;
    qsizetype endsAtDatabase = -1; // the program ends during the yield before that database (1 = first)
};

class CompactionRunTest : public ::testing::Test
{
protected:
    // The trailing slash makes path(name) the same string as the sources findDatabases builds, and
    // the log and event comparisons depend on that.
    QString folder() const { return m_temp.path() + "/"; }
    QString path(const QString &name) const { return folder() + name; }
    QStringList filesOnDisk() const
    {
        // Folders are listed too, so a leftover backup folder or work copy shows up. The listing
        // is sorted by name.
        return QDir(m_temp.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    qint64 size(const QString &name) const { return QFileInfo(path(name)).size(); }

    Outcome runModules()
    {
        DiskCompactionSteps steps;
        // Selects the module databases of the folder as the window does.
        return runCompaction(findDatabases(folder(), Selection::ModuleDatabases).sources, caller, steps);
    }

    TempFolder m_temp;
    RecordingCaller caller;
};

} // namespace

// The database file keeps its name as on disk, which the lines show; the backup takes the
// upper-cased name.
TEST_F(CompactionRunTest, FirstRunCompactsTheFileWhereItLiesWithABackup)
{
    // The source is lower case on disk, so the test can check which names keep that spelling.
    makeDatabase(path("torbstoc.mdb"), "stock");
    const qint64 before = size("torbstoc.mdb");

    EXPECT_EQ(runModules(), Outcome::Completed);

    EXPECT_EQ(filesOnDisk(), QStringList({"TORBSTOC.BAKMDB", "torbstoc.mdb"}));
    EXPECT_EQ(readMarker(path("torbstoc.mdb")), "stock");
    EXPECT_EQ(readMarker(path("TORBSTOC.BAKMDB")), "stock");
    // The source shrinks while the backup keeps the original size, so the backup is the copy taken
    // before compaction.
    EXPECT_LT(size("torbstoc.mdb"), before);
    EXPECT_EQ(size("TORBSTOC.BAKMDB"), before);
    EXPECT_EQ(caller.log, path("torbstoc.mdb") + " compactée\r\n");
    EXPECT_EQ(caller.events,
              QStringList({"before " + path("torbstoc.mdb"), "finished Traitement terminé..."}));
    EXPECT_EQ(caller.waits, QStringList({"starts", "ends"}));
}

TEST_F(CompactionRunTest, NextRunReplacesTheOneBackupGeneration)
{
    makeDatabase(path("TORBCOM.MDB"), "first");
    runModules();
    // After the first run the marker is changed, so the second backup can be told apart from the
    // first.
    storage::Database::open(path("TORBCOM.MDB")).execute("UPDATE TMARK SET MARK_TEXT = 'second'");

    EXPECT_EQ(runModules(), Outcome::Completed);

    EXPECT_EQ(filesOnDisk(), QStringList({"TORBCOM.BAKMDB", "TORBCOM.MDB"}));
    // The backup now holds "second", the state before the second compaction, so the first backup
    // is gone.
    EXPECT_EQ(readMarker(path("TORBCOM.BAKMDB")), "second");
    EXPECT_EQ(readMarker(path("TORBCOM.MDB")), "second");
}

TEST_F(CompactionRunTest, FailureOfTheSecondOfThreeStopsTheRun)
{
    makeDatabase(path("TORBAPRO.MDB"), "achats");
    // A text file with a database name cannot be compacted.
    makeTextFile(path("TORBCOM.MDB"));
    makeDatabase(path("TORBSTOC.MDB"), "stock");
    const qint64 stockSize = size("TORBSTOC.MDB");

    EXPECT_EQ(runModules(), Outcome::Stopped);

    // Neither the failed database nor the one after it has a backup, and TORBSTOC keeps its size.
    EXPECT_EQ(filesOnDisk(), QStringList({"TORBAPRO.BAKMDB", "TORBAPRO.MDB", "TORBCOM.MDB", "TORBSTOC.MDB"}));
    EXPECT_EQ(size("TORBSTOC.MDB"), stockSize);
    // The failure line is the newest, so it sits above the success line of the first database.
    EXPECT_EQ(caller.log, "Base <" + path("TORBCOM.MDB") + "> : traitement impossible...\r\n" +
                              path("TORBAPRO.MDB") + " compactée\r\n");
    EXPECT_EQ(caller.events, QStringList({"before " + path("TORBAPRO.MDB"), "before " + path("TORBCOM.MDB"),
                                          "failed " + path("TORBCOM.MDB"),
                                          "finished Le traitement n'a pas pu être effectué ..."}));
    EXPECT_FALSE(caller.failureDescription.isEmpty());
    EXPECT_EQ(caller.waits, QStringList({"starts", "ends"}));
}

// Nothing is left at the work-copy path, which would stop every later run.
TEST_F(CompactionRunTest, OldBackupThatCannotBeReplacedStaysAndTheRunGoesOn)
{
    makeDatabase(path("TORBAPRO.MDB"), "achats");
    // A folder with content sits at the backup path, so the new backup cannot take its place.
    ASSERT_TRUE(QDir(m_temp.path()).mkpath("TORBAPRO.BAKMDB/kept"));
    makeDatabase(path("TORBCOM.MDB"), "commandes");
    const qint64 before = size("TORBAPRO.MDB");

    EXPECT_EQ(runModules(), Outcome::Completed);

    EXPECT_LT(size("TORBAPRO.MDB"), before);
    EXPECT_EQ(readMarker(path("TORBAPRO.MDB")), "achats");
    EXPECT_TRUE(QFileInfo::exists(path("TORBAPRO.BAKMDB/kept")));
    EXPECT_EQ(readMarker(path("TORBCOM.BAKMDB")), "commandes");
    // TORBCOM is still compacted and backed up, and no work copy is left anywhere.
    EXPECT_EQ(filesOnDisk(),
              QStringList({"TORBAPRO.BAKMDB", "TORBAPRO.MDB", "TORBCOM.BAKMDB", "TORBCOM.MDB"}));
    EXPECT_EQ(caller.log, path("TORBCOM.MDB") + " compactée\r\n" + path("TORBAPRO.MDB") + " compactée\r\n");
}

TEST_F(CompactionRunTest, DatabaseInUseIsNotCompacted)
{
    makeDatabase(path("TORBAPRO.MDB"), "achats");
    makeDatabase(path("TORBCOM.MDB"), "commandes");
    const qint64 before = size("TORBCOM.MDB");
    // The open handle stays alive for the whole run.
    const storage::Database held = storage::Database::open(path("TORBCOM.MDB"));

    EXPECT_EQ(runModules(), Outcome::Stopped);

    EXPECT_TRUE(caller.failureDescription.contains("en cours d'utilisation"))
        << caller.failureDescription.toStdString();
    // TORBAPRO was done before the failure, and TORBCOM has neither a backup nor a work copy.
    EXPECT_EQ(filesOnDisk(), QStringList({"TORBAPRO.BAKMDB", "TORBAPRO.MDB", "TORBCOM.MDB"}));
    EXPECT_EQ(size("TORBCOM.MDB"), before);
}

TEST_F(CompactionRunTest, DatabaseThatAnotherProcessHoldsOpenStopsTheRunUntouched)
{
    makeDatabase(path("TORBAPRO.MDB"), "achats");
    makeDatabase(path("TORBCOM.MDB"), "commandes");
    makeDatabase(path("TORBSTOC.MDB"), "stock");
    QProcess holder;
    // The holder is given the lower-case spelling of TORBCOM.MDB, and the run must still find the
    // file in use.
    holder.start(DATABASE_HOLDER_PROGRAM, {path("torbcom.mdb")});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    // Waiting for "ready" makes sure the file is open before the run starts.
    ASSERT_EQ(holder.readLine().trimmed(), "ready");
    const auto bytes = [this](const QString &name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray commandes = bytes("TORBCOM.MDB");
    const QByteArray stock = bytes("TORBSTOC.MDB");

    EXPECT_EQ(runModules(), Outcome::Stopped);

    EXPECT_TRUE(caller.failureDescription.contains("en cours d'utilisation"))
        << caller.failureDescription.toStdString();
    EXPECT_EQ(filesOnDisk(), QStringList({"TORBAPRO.BAKMDB", "TORBAPRO.MDB", "TORBCOM.MDB", "TORBSTOC.MDB"}));
    // Byte-for-byte equality shows that the held database and the one after it were not touched.
    EXPECT_EQ(bytes("TORBCOM.MDB"), commandes);
    EXPECT_EQ(bytes("TORBSTOC.MDB"), stock);
    // The holder is let go by closing its input, and it must then exit with 0.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
}

// The backup of a database in base.mdb/ goes to BASE.BAKMDB/; without that folder there is no
// backup, so the database is not compacted and the run stops.
TEST_F(CompactionRunTest, MdbInTheFolderNameSendsTheBackupElsewhere)
{
    // Both cases run in their own temporary folders with the same caller.
    for (const bool backupFolder : {true, false}) {
        SCOPED_TRACE(backupFolder);
        TempFolder temp;
        ASSERT_TRUE(QDir(temp.path()).mkdir("base.mdb"));
        if (backupFolder)
            ASSERT_TRUE(QDir(temp.path()).mkdir("BASE.BAKMDB"));
        // The database lies inside a folder whose own name ends in .mdb.
        const QString source = temp.file("base.mdb/TORBSTOC.MDB");
        makeDatabase(source, "stock");
        const qint64 before = QFileInfo(source).size();
        DiskCompactionSteps steps;

        EXPECT_EQ(runCompaction({source}, caller, steps),
                  backupFolder ? Outcome::Completed : Outcome::Stopped);

        // The source shrinks only when the backup folder exists, and its marker survives either
        // way.
        EXPECT_EQ(QFileInfo(source).size() < before, backupFolder);
        EXPECT_EQ(readMarker(source), "stock");
        EXPECT_EQ(QFileInfo::exists(temp.file("BASE.BAKMDB/TORBSTOC.BAKMDB")), backupFolder);
        // In both cases no work copy or backup is left beside the source.
        EXPECT_EQ(QDir(temp.file("base.mdb")).entryList(QDir::Files), QStringList({"TORBSTOC.MDB"}));
    }
}

TEST_F(CompactionRunTest, EmptyListStillShowsTheWaitCursorAndCompletes)
{
    DiskCompactionSteps steps;
    // Even an empty run calls runStarts, runEnds and finished.
    EXPECT_EQ(runCompaction({}, caller, steps), Outcome::Completed);
    EXPECT_TRUE(caller.log.isEmpty());
    EXPECT_EQ(caller.events, QStringList({"finished " + kRunCompleted}));
    EXPECT_EQ(caller.waits, QStringList({"starts", "ends"}));
}

TEST_F(CompactionRunTest, ProgramEndedDuringTheYieldStopsBeforeTheNextCompaction)
{
    makeDatabase(path("TORBAPRO.MDB"), "achats");
    makeDatabase(path("TORBCOM.MDB"), "commandes");
    const qint64 before = size("TORBCOM.MDB");
    // The program ends during the yield before the second database.
    caller.endsAtDatabase = 2;

    EXPECT_EQ(runModules(), Outcome::Ended);

    EXPECT_EQ(filesOnDisk(), QStringList({"TORBAPRO.BAKMDB", "TORBAPRO.MDB", "TORBCOM.MDB"}));
    EXPECT_EQ(size("TORBCOM.MDB"), before);
    // No finished hook follows an ended run.
    EXPECT_EQ(caller.events,
              QStringList({"before " + path("TORBAPRO.MDB"), "before " + path("TORBCOM.MDB")}));
    // Only the first database has a result line.
    EXPECT_EQ(caller.log, path("TORBAPRO.MDB") + " compactée\r\n");
}
