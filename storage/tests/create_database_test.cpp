/*
 * Tests storage::createDatabase and the schema files of the suite. The first two tests check that
 * an existing file, even one named in another case, is never overwritten, and that a failing
 * schema leaves no file. The last two build each schema in a temporary folder, open its tables on
 * the named index, and check that a table numbers the rows inserted into it.
 */
#include "storage/CreateDatabase.h"
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"

#include "storage/tests/support/Databases.h"
#include "tests/support/fixtures/SchemaFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using storage::Database;
using testing_support::schemaText;
using testing_support::TempFolder;

namespace
{

TEST(CreateDatabase, ExistingFileIsNeverTakenOver)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("BDLOC.MDB"));
    testing_support::writeFile(path, "keep me");
    try {
        // The lower-case name must find BDLOC.MDB, so the check for an existing file ignores case.
        storage::createDatabase(folder.file(QStringLiteral("bdloc.mdb")),
                                QStringLiteral("CREATE TABLE T (A);"));
        FAIL() << "no failure";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), storage::TargetExists);
    }
    EXPECT_EQ(testing_support::fileBytes(path), QByteArray("keep me"));
}

TEST(CreateDatabase, FailingSchemaLeavesNoFile)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("BAD.MDB"));
    // The second statement fails after the first has run, so the file already begun must be
    // removed.
    EXPECT_THROW(storage::createDatabase(path, QStringLiteral("CREATE TABLE T (A); CREATE NONSENSE;")),
                 platform::Failure);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Every schema file builds its database, with each "PrimaryKey" and index usable by its table.
TEST(SchemaFiles, BuildTheirTablesAndIndexes)
{
    struct Case {
        QString file;
        QString table;
        QString index;
    };
    const Case cases[] = {
        {QStringLiteral("DBPATH.sql"), QStringLiteral("TPATH"), QStringLiteral("PrimaryKey")},
        {QStringLiteral("BDLOC.sql"), QStringLiteral("TMP_TRAD"), QStringLiteral("NTX_ABREGE")},
        {QStringLiteral("BDLOC.sql"), QStringLiteral("TMP_MEMOPATH"), QString()},
        {QStringLiteral("BDTRAD.sql"), QStringLiteral("TTRAD"), QString()},
        {QStringLiteral("SIGNETS.sql"), QStringLiteral("T_SIGNETS"), QString()},
        {QStringLiteral("MODULE.sql"), QStringLiteral("TZPR"), QStringLiteral("PrimaryKey")},
        {QStringLiteral("MODULE.sql"), QStringLiteral("TZPR2"), QStringLiteral("PrimaryKey")},
        {QStringLiteral("MODULE.sql"), QStringLiteral("TZMN"), QString()},
        {QStringLiteral("MODULE.sql"), QStringLiteral("TZMN2"), QString()},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        const QString path = folder.file(c.file + QStringLiteral(".MDB"));
        // Several cases share one schema file: it is built on the first of them and reused by the
        // rest in the same folder.
        if (!QFileInfo::exists(path))
            storage::createDatabase(path, schemaText(c.file));
        storage::TableCursor cursor = Database::open(path).openTable(c.table);
        // An empty index name asks for stored order, for the tables checked without an index.
        EXPECT_NO_THROW(cursor.setIndex(c.index)) << c.table.toStdString();
        EXPECT_EQ(cursor.recordCount(), 0);
    }
}

TEST(SchemaFiles, HistoryCounterNumbersNewRows)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("BDLOC.MDB"));
    storage::createDatabase(path, schemaText(QStringLiteral("BDLOC.sql")));
    Database history = Database::open(path);
    // Only the path is given, so TMP_NUM is filled in by the table itself.
    for (const QString &folderPath : {QStringLiteral("/srv/a/"), QStringLiteral("/srv/b/")})
        history.execute(QStringLiteral("INSERT INTO TMP_MEMOPATH (TMP_PATHBASES) VALUES (?)"), {folderPath});
    const storage::QueryCursor rows =
        Database::open(path).openQuery(QStringLiteral("SELECT * FROM TMP_MEMOPATH ORDER BY TMP_NUM DESC"));
    EXPECT_EQ(rows.value(QStringLiteral("TMP_PATHBASES")).toString(), QStringLiteral("/srv/b/"));
    EXPECT_GT(rows.value(QStringLiteral("TMP_NUM")).toInt(), 1);
}

} // namespace
