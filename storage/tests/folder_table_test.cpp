/*
 * Tests the folder-row helpers on a DBPATH.MDB built from a schema file and filled through the
 * fixture's folderDatabase. The cases cover rows inserted out of key order, a Null path beside an
 * empty one, an empty table, and a table without the kTemplateRowKey row. A table built from the
 * bare schema is also checked: there the first row is the one stored first, while the key-order
 * listing still sorts by key.
 */
#include "storage/FolderTable.h"

#include "storage/CreateDatabase.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/TempFolder.h"

#include <gtest/gtest.h>

using namespace storage;
using testing_support::TempFolder;

namespace
{

class FolderTableTest : public ::testing::Test
{
protected:
    // DBPATH.MDB from the schema folder with the rows given, inserted in that order.
    Database folderDatabase(const QList<QVariantList> &rows,
                            const QString &schemaFolder = testing_support::schemaFolder())
    {
        // Each test gets a fresh file in its own temporary folder, which m_temp holds for the
        // test's life.
        const QString path = m_temp.file("DBPATH.MDB");
        createDatabase(path, testing_support::schemaText("DBPATH.sql", schemaFolder));
        Database database = Database::open(path);
        // Each row supplies seven values in the column order below; kNull entries are bound as
        // Null.
        for (const QVariantList &row : rows)
            database.execute(
                "INSERT INTO TPATH (TPATH_NUM, TPATH_PROD, TPATH_PATH, TPATH_NOMEXE, TPATH_NOMMDB, "
                "TPATH_STATUS, TPATH_RESEAU) VALUES (?, ?, ?, ?, ?, ?, ?)",
                row);
        return database;
    }

    TempFolder m_temp;
};

// A Null value for the row lists, so that Null columns can be told apart from empty text.
const QVariant kNull;

} // namespace

TEST_F(FolderTableTest, FirstRowIsTheLowestKeyWhateverTheInsertionOrder)
{
    // Keys are inserted as 3, 1, 2. With the standard schema, both the plain table read and
    // firstFolderRow give key 1.
    Database database = folderDatabase({
        {3, "TORBAPRO", "/srv/apro/", "torbapro.exe", "TORBAPRO.MDB", "R", "T"},
        {1, "TORBPROD", "/srv/bases/", kNull, "BDTRAD.MDB", "M", " "},
        {2, "MODELES", "/srv/modeles/", kNull, kNull, "M", " "},
    });
    // The readers that set no index (the launcher's start-up) take the same row.
    EXPECT_EQ(database.openTable("TPATH").value("TPATH_NUM"), 1);

    const std::optional<FolderRow> first = firstFolderRow(database);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(first->path, "/srv/bases/");
    // A Null TPATH_NOMEXE comes back as nullopt in FolderRow.
    EXPECT_EQ(first->programName, std::nullopt);
    EXPECT_EQ(first->databaseName, "BDTRAD.MDB");
    EXPECT_EQ(first->network, " ");

    QList<int> keys;
    for (const FolderRow &row : folderRowsInKeyOrder(database))
        keys << row.number;
    EXPECT_EQ(keys, QList<int>({1, 2, 3}));

    // Only the row of key 2 has /srv/modeles/, so kTemplateRowKey finds that row here.
    const std::optional<FolderRow> templates = folderRowByKey(database, kTemplateRowKey);
    ASSERT_TRUE(templates);
    EXPECT_EQ(templates->path, "/srv/modeles/");
}

TEST_F(FolderTableTest, NullFolderIsKeptApartFromAnEmptyOne)
{
    Database database = folderDatabase(
        {{1, "TORBPROD", kNull, kNull, kNull, "M", " "}, {2, "MODELES", "", kNull, kNull, "M", " "}});
    // A Null path gives nullopt, while empty text gives an engaged empty QString.
    EXPECT_EQ(firstFolderRow(database)->path, std::nullopt);
    EXPECT_EQ(folderRowByKey(database, 2)->path, QString());
}

TEST_F(FolderTableTest, EmptyTableOrMissingKeyGiveNoRow)
{
    // All three helpers give nothing, rather than failing, on an empty table.
    Database empty = folderDatabase({});
    EXPECT_EQ(firstFolderRow(empty), std::nullopt);
    EXPECT_TRUE(folderRowsInKeyOrder(empty).isEmpty());
    EXPECT_EQ(folderRowByKey(empty, kTemplateRowKey), std::nullopt);
}

TEST_F(FolderTableTest, TableWithoutTheTemplateRow)
{
    Database database = folderDatabase({{1, "TORBPROD", "/srv/bases/", kNull, kNull, "M", " "},
                                        {3, "TORBAPRO", "/srv/apro/", kNull, kNull, "M", " "}});
    // Only keys 1 and 3 exist, so the template lookup finds nothing, while firstFolderRow still
    // gives key 1.
    EXPECT_EQ(folderRowByKey(database, kTemplateRowKey), std::nullopt);
    EXPECT_EQ(firstFolderRow(database)->number, 1);
}

TEST_F(FolderTableTest, OnAPlainTableTheFirstRowIsTheOneStoredFirstWhateverItsKey)
{
    // As other tools make the table: no row key of ours, the row of key 2 stored first.
    Database database = folderDatabase({{2, "MODELES", "/srv/modeles/", kNull, kNull, "M", " "},
                                        {1, "TORBPROD", "/srv/bases/", kNull, kNull, "M", " "}},
                                       testing_support::bareSchemaFolder());
    EXPECT_EQ(firstFolderRow(database)->number, 2);
    EXPECT_EQ(firstFolderRow(database)->path, "/srv/modeles/");
    // The settings window still lists them by key.
    QList<int> keys;
    for (const FolderRow &row : folderRowsInKeyOrder(database))
        keys << row.number;
    EXPECT_EQ(keys, QList<int>({1, 2}));
}
