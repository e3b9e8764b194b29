/*
 * Tests Compaction on real database files in a temporary folder. The fixture builds TORBSTOC.MDB
 * with a NOCASE-indexed table of three rows and a padding table that is filled, then emptied. rows
 * reads every K, V pair in rowid order through a read-only connection, so results can be compared
 * before and after. compactionFailure turns a failing compactInPlace into its error number, or 0.
 * The tests cover compaction in place, the backup copy and its naming, the marks that keep other
 * openers out, and bad sources.
 */
#include "storage/Compaction.h"
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"
#include "storage/UseMark.h"
#include "storage/tests/support/InUse.h"

#include "storage/tests/support/Databases.h"
#include "tests/support/fixtures/HeldCompaction.h"
#include "tests/support/fixtures/OtherUser.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using storage::Access;
using storage::Compaction;
using storage::Database;
using storage::UseMark;
using testing_support::fileBytes;
using testing_support::TempFolder;

namespace
{

ino_t inode(const QString &path)
{
    struct stat info;
    // 0 when the file cannot be stat'ed, so a missing file never matches an inode taken earlier.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QVariantList rows(const QString &path)
{
    QVariantList values;
    for (storage::QueryCursor cursor = Database::open(path, Access::ReadOnly)
                                           .openQuery(QStringLiteral("SELECT K, V FROM T ORDER BY rowid"));
         !cursor.atEnd(); cursor.moveNext())
        values << cursor.value(0) << cursor.value(1);
    return values;
}

class CompactionTest : public ::testing::Test
{
protected:
    TempFolder folder;
    // The hex of randomblob(20000) is 40000 characters spread over many pages. Deleting the row
    // leaves those pages free, and the first test expects compaction to shrink the file by them.
    const QString source = testing_support::makeDatabase(
        folder, QStringLiteral("TORBSTOC.MDB"),
        QStringLiteral("CREATE TABLE T (K TEXT COLLATE NOCASE, V TEXT);"
                       "CREATE INDEX \"T.NTX_K\" ON T (K COLLATE NOCASE);"
                       "INSERT INTO T VALUES ('zèbre', 'z'), ('Été', 'E'), ('abc', 'a');"
                       "CREATE TABLE PAD (P TEXT); INSERT INTO PAD VALUES (hex(randomblob(20000)));"
                       "DELETE FROM PAD;"));
    const QString backup = folder.file(QStringLiteral("TORBSTOC.BAKMDB"));

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    int compactionFailure(const QString &path)
    {
        try {
            Compaction(path).compactInPlace();
        } catch (const platform::Failure &failure) {
            return failure.number();
        }
        return 0;
    }
};

// Other programs' connections stay on the file: it keeps its inode and its name as on disk.
TEST_F(CompactionTest, CompactsTheFileWhereItLiesKeepingItsRows)
{
    const QVariantList before = rows(source);
    const qint64 size = QFileInfo(source).size();
    const ino_t file = inode(source);

    {
        // Opened under a lower-case name: path() must give the name as it stands on disk.
        Compaction compaction(folder.file(QStringLiteral("torbstoc.mdb")));
        EXPECT_EQ(compaction.path(), source);
        compaction.compactInPlace();
    }

    // The same inode shows the file was rewritten where it lies rather than replaced by a new one.
    EXPECT_EQ(inode(source), file);
    EXPECT_LT(QFileInfo(source).size(), size);
    EXPECT_EQ(rows(source), before);
    EXPECT_EQ(filesInFolder(), QStringList({"TORBSTOC.MDB"}));
    // The rebuilt index keeps SQLite's NOCASE: "É" after "z", the case of ASCII letters ignored.
    storage::TableCursor ordered = Database::open(source).openTable(QStringLiteral("T"));
    ordered.setIndex(QStringLiteral("NTX_K"));
    // "ÉTé" finds "Été": NOCASE folds only the ASCII T, so É must match exactly.
    ASSERT_TRUE(ordered.seek(storage::SeekOperator::Equal, {QStringLiteral("ÉTé")}));
    EXPECT_EQ(ordered.value(QStringLiteral("V")).toString(), QStringLiteral("E"));
    // In NOCASE order the keys run abc, zèbre, Été, since the UTF-8 lead byte of É is above every
    // ASCII byte. The second row is therefore zèbre.
    ordered.moveFirst();
    ordered.moveNext();
    EXPECT_EQ(ordered.value(QStringLiteral("V")).toString(), QStringLiteral("z"));
}

// The copy for the backup holds the contents as they stood and takes the target's place only
// when asked, replacing it.
TEST_F(CompactionTest, CopyReplacesTheTargetOnlyWhenAsked)
{
    testing_support::writeFile(backup, "old backup");
    // A distinct mode, owner and group on the source, so the checks below show that the copy takes
    // all three from it.
    ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(
        ::chown(qPrintable(source), testing_support::userId("daemon"), testing_support::groupId("staff")), 0);
    const QByteArray before = fileBytes(source);
    {
        Compaction compaction(source);
        compaction.copyBeside(backup);
        compaction.compactInPlace();
        // Until replaceTarget, the old backup is untouched and the copy lies beside it under
        // another name, hence three files.
        EXPECT_EQ(fileBytes(backup), QByteArray("old backup"));
        EXPECT_EQ(filesInFolder().size(), 3);
        compaction.replaceTarget();
    }
    EXPECT_EQ(filesInFolder(), QStringList({"TORBSTOC.BAKMDB", "TORBSTOC.MDB"}));
    // The backup has the source's size from before compaction: copyBeside took the contents before
    // compactInPlace shrank them.
    EXPECT_EQ(QFileInfo(backup).size(), before.size());
    EXPECT_EQ(QFile::permissions(backup), QFile::permissions(source));
    EXPECT_EQ(QFileInfo(backup).ownerId(), testing_support::userId("daemon"));
    EXPECT_EQ(QFileInfo(backup).groupId(), testing_support::groupId("staff"));
    EXPECT_EQ(rows(backup), rows(source));
    EXPECT_LT(QFileInfo(source).size(), before.size());
}

TEST_F(CompactionTest, CopyThatIsNotNamedLeavesNothing)
{
    {
        Compaction compaction(source);
        // Dropping the compaction without replaceTarget removes its copy.
        compaction.copyBeside(backup);
    }
    EXPECT_EQ(filesInFolder(), QStringList({"TORBSTOC.MDB"}));
    // A folder now holds the backup's name. replaceTarget must fail, remove its copy, and leave
    // the folder and its contents alone.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("TORBSTOC.BAKMDB/kept")));
    Compaction compaction(source);
    compaction.copyBeside(backup);
    EXPECT_THROW(compaction.replaceTarget(), platform::Failure);
    EXPECT_EQ(filesInFolder(), QStringList({"TORBSTOC.MDB"}));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("TORBSTOC.BAKMDB/kept"))));
}

TEST_F(CompactionTest, DatabaseInUseFailsUntilItIsClosed)
{
    std::optional<Database> first = Database::open(source);
    // The same file under another case of its name, so two connections hold it.
    std::optional<Database> second = Database::open(folder.file(QStringLiteral("TorbStoc.mdb")));
    EXPECT_EQ(compactionFailure(source), storage::DatabaseInUse);
    first.reset();
    // The one left still works: closing the other dropped none of its locks.
    second->execute(QStringLiteral("INSERT INTO T VALUES ('k', 'v')"));
    second.reset();
    EXPECT_EQ(compactionFailure(source), 0);
}

// No program of the suite opens the database while its compaction and backup are under way.
TEST_F(CompactionTest, SourceStaysInUseWhileTheCompactionLives)
{
    // The optional lets the test end the compaction with reset, then check the file again.
    std::optional<Compaction> compaction(std::in_place, source);
    for (const Access access : {Access::ReadWrite, Access::ReadOnly}) {
        try {
            Database::open(source, access);
            ADD_FAILURE() << "opened while compacted";
        } catch (const platform::Failure &failure) {
            EXPECT_EQ(failure.number(), storage::DatabaseInUse);
            EXPECT_TRUE(failure.description().contains(source)) << failure.description().toStdString();
        }
    }
    compaction.reset();
    // Once the compaction is gone, no mark is left on the file and a plain open can write.
    EXPECT_FALSE(testing_support::isInUse(source));
    Database::open(source).execute(QStringLiteral("INSERT INTO T VALUES ('k', 'v')"));
}

// A program that starts while another program compacts its database waits for it as for a busy
// file, then goes on; only past the bound is it told that the database is in use.
TEST_F(CompactionTest, AnotherProgramsCompactionIsWaitedForUpToTheBusyBound)
{
    {
        // The compaction is held for 300 ms, within the busy bound, so the open waits for it and
        // then writes.
        const testing_support::HeldCompaction compaction(source, 300);
        Database::open(source).execute(QStringLiteral("INSERT INTO T VALUES ('k', 'v')"));
    }
    // Held for 60 s, far beyond a 50 ms wait: the shared mark retries until its own bound, then
    // reports DatabaseInUse.
    const testing_support::HeldCompaction compaction(source, 60000);
    try {
        const UseMark mark(source, UseMark::Kind::Shared, 50);
        ADD_FAILURE() << "marked while compacted";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), storage::DatabaseInUse);
    }
}

TEST_F(CompactionTest, MissingOrBrokenSourceFailsLeavingNothing)
{
    // A missing source gives FileNotFound. A file of text gives NotADatabase and keeps its bytes,
    // with no stray file left beside it.
    EXPECT_EQ(compactionFailure(folder.file(QStringLiteral("TORBCOM.MDB"))), storage::FileNotFound);
    const QString broken = folder.file(QStringLiteral("TORBPRIX.MDB"));
    const QByteArray text = QByteArray("not a database").repeated(200);
    testing_support::writeFile(broken, text);
    EXPECT_EQ(compactionFailure(broken), storage::NotADatabase);
    EXPECT_EQ(fileBytes(broken), text);
    EXPECT_EQ(filesInFolder(), QStringList({"TORBPRIX.MDB", "TORBSTOC.MDB"}));
}

} // namespace
