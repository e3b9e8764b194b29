/*
 * Exercises TableCursor on one file with three tables: walking in stored and index order, seeking
 * with Equal and GreaterOrEqual on whole and partial keys, null keys, and the failure numbers for
 * missing tables, indexes, fields and rows. Each test gets a fresh file from the fixture. column
 * reads a field from the current row to the end, and so leaves the cursor at the end.
 * failureNumber turns a thrown failure into its number. Expected orders follow SQLite's NOCASE:
 * ASCII case is folded, other characters are compared by code point, and equal keys come in rowid
 * order.
 */
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"

#include "storage/tests/support/Databases.h"

#include <functional>
#include <gtest/gtest.h>

using storage::Database;
using storage::SeekOperator;
using storage::TableCursor;
using testing_support::makeDatabase;
using testing_support::TempFolder;

namespace
{

// Two tables of one file, each with its own "PrimaryKey"; rows stored out of key order.
const QString schema = QStringLiteral(R"(
CREATE TABLE TPATH (TPATH_NUM INTEGER, TPATH_PATH TEXT);
CREATE UNIQUE INDEX "TPATH.PrimaryKey" ON TPATH (TPATH_NUM);
CREATE TABLE TZPR (TZPR_PROFIL TEXT COLLATE NOCASE, TZPR_CODE INTEGER);
CREATE UNIQUE INDEX "TZPR.PrimaryKey" ON TZPR (TZPR_PROFIL COLLATE NOCASE, TZPR_CODE);
CREATE TABLE TMP_TRAD (T_ABREGE TEXT COLLATE NOCASE, T_VALEUR TEXT, T_TRAD TEXT);
CREATE INDEX "TMP_TRAD.NTX_ABREGE" ON TMP_TRAD (T_ABREGE COLLATE NOCASE);
INSERT INTO TPATH VALUES (3, '/c/'), (1, '/a/'), (2, NULL);
INSERT INTO TZPR VALUES ('ADMIN', 1000), ('admin', 2000), ('Élodie', 500);
)");

class TableCursorTest : public ::testing::Test
{
protected:
    // Declared before database, folder is built first and destroyed last, so the file exists for
    // the whole life of the Database.
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("T.MDB"), schema));

    // Adds a TMP_TRAD row with an empty T_TRAD; rowids follow call order, which decides the order
    // of equal keys.
    void addTranslation(const QString &key, const QString &value)
    {
        database.execute(QStringLiteral("INSERT INTO TMP_TRAD VALUES (?, ?, '')"), {key, value});
    }
};

QVariantList column(TableCursor &cursor, const QString &field)
{
    QVariantList values;
    for (; !cursor.atEnd(); cursor.moveNext())
        values << cursor.value(field);
    return values;
}

// Returns 0 when nothing is thrown; exceptions of other types are not caught.
int failureNumber(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::Failure &failure) {
        return failure.number();
    }
    return 0;
}

TEST_F(TableCursorTest, WalksStoredOrderWithoutIndexAndKeyOrderWithIt)
{
    // The table is found whatever the case of its name, and tableName gives the stored spelling.
    TableCursor cursor = database.openTable(QStringLiteral("tpath"));
    EXPECT_EQ(cursor.tableName(), QStringLiteral("TPATH"));
    EXPECT_EQ(cursor.recordCount(), 3);
    // No index is set yet, so rows come in insertion (rowid) order: 3, 1, 2.
    EXPECT_EQ(column(cursor, QStringLiteral("TPATH_NUM")), QVariantList({3, 1, 2}));
    cursor.setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(cursor.indexFields(), QStringList{QStringLiteral("TPATH_NUM")});
    EXPECT_EQ(column(cursor, QStringLiteral("TPATH_NUM")), QVariantList({1, 2, 3}));
    // column left the cursor past the last row, so moving and reading both fail with
    // NoCurrentRecord.
    EXPECT_EQ(failureNumber([&] { cursor.moveNext(); }), storage::NoCurrentRecord);
    EXPECT_EQ(failureNumber([&] { cursor.value(QStringLiteral("TPATH_NUM")); }), storage::NoCurrentRecord);
}

TEST_F(TableCursorTest, PrimaryKeyBelongsToItsTable)
{
    TableCursor profiles = database.openTable(QStringLiteral("TZPR"));
    profiles.setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(profiles.indexFields(),
              QStringList({QStringLiteral("TZPR_PROFIL"), QStringLiteral("TZPR_CODE")}));
    // Under NOCASE, Admin equals both ADMIN and admin; the code 2000 picks admin's row.
    EXPECT_TRUE(profiles.seek(SeekOperator::Equal, {QStringLiteral("Admin"), 2000}));
    EXPECT_EQ(profiles.value(QStringLiteral("TZPR_PROFIL")).toString(), QStringLiteral("admin"));
    // Only the ASCII letters differ in case; É is the same code point on both sides.
    EXPECT_TRUE(profiles.seek(SeekOperator::Equal, {QStringLiteral("ÉLODIE"), 500}));
    // A failed seek leaves no current row, so noMatch and atEnd are both true.
    EXPECT_FALSE(profiles.seek(SeekOperator::Equal, {QStringLiteral("ADMIN"), 3000}));
    EXPECT_TRUE(profiles.noMatch());
    EXPECT_TRUE(profiles.atEnd());
    // The other table's index is no index of this one.
    EXPECT_EQ(failureNumber([&] { profiles.setIndex(QStringLiteral("NTX_ABREGE")); }),
              storage::IndexNotFound);
}

TEST_F(TableCursorTest, MissingTableIndexAndFieldFail)
{
    EXPECT_EQ(failureNumber([&] { database.openTable(QStringLiteral("TTRAD")); }), storage::TableNotFound);
    TableCursor cursor = database.openTable(QStringLiteral("TPATH"));
    EXPECT_EQ(failureNumber([&] { cursor.setIndex(QStringLiteral("NTX_NOTHING")); }), storage::IndexNotFound);
    // Seeking needs an index set first; without one the failure is IndexNotFound.
    EXPECT_EQ(failureNumber([&] { cursor.seek(SeekOperator::Equal, {1}); }), storage::IndexNotFound);
    EXPECT_EQ(failureNumber([&] { cursor.value(QStringLiteral("TPATH_NOPE")); }), storage::FieldNotFound);
}

TEST_F(TableCursorTest, NullIsKeptApartFromEmptyText)
{
    // Row 4 gets empty text while row 2 holds NULL, so the two can be read back apart.
    database.execute(QStringLiteral("INSERT INTO TPATH VALUES (4, '')"));
    TableCursor cursor = database.openTable(QStringLiteral("TPATH"));
    cursor.setIndex(QStringLiteral("PrimaryKey"));
    ASSERT_TRUE(cursor.seek(SeekOperator::Equal, {2}));
    EXPECT_TRUE(cursor.value(QStringLiteral("TPATH_PATH")).isNull());
    ASSERT_TRUE(cursor.seek(SeekOperator::Equal, {4}));
    EXPECT_FALSE(cursor.value(QStringLiteral("TPATH_PATH")).isNull());
    EXPECT_EQ(cursor.value(QStringLiteral("TPATH_PATH")).toString(), QString(""));
}

// A NOCASE index orders and compares as for every SQLite reader: the case of ASCII letters is
// ignored, an accented letter is its own code point ("É" before "t" before "é").
TEST_F(TableCursorTest, SeekFollowsSqliteNocaseWithDuplicates)
{
    const QStringList rows{QStringLiteral("zèbre"), QStringLiteral("Éte"), QStringLiteral("abc"),
                           QStringLiteral("été"),   QStringLiteral("ABC"), QStringLiteral("ÉTÉ"),
                           QStringLiteral("abd")};
    for (int i = 0; i < rows.size(); ++i)
        addTranslation(rows[i], QString::number(i));
    TableCursor cursor = database.openTable(QStringLiteral("TMP_TRAD"));
    cursor.setIndex(QStringLiteral("NTX_ABREGE"));
    // abc (2) and ABC (4) are equal, so they come in rowid order; z (0x7A) sorts before É
    // (U+00C9), which sorts before é (U+00E9), and Éte precedes ÉTÉ because e comes before É.
    EXPECT_EQ(column(cursor, QStringLiteral("T_VALEUR")), QVariantList({"2", "4", "6", "0", "1", "5", "3"}));

    struct Case {
        SeekOperator op;
        QString key;
        QVariantList found; // T_VALEUR from the row found to the end
    };
    const Case cases[] = {
        {SeekOperator::Equal, QStringLiteral("Abc"), {"2", "4", "6", "0", "1", "5", "3"}},
        {SeekOperator::Equal, QStringLiteral("ÉtÉ"), {"5", "3"}},
        {SeekOperator::Equal, QStringLiteral("éTÉ"), {}},
        {SeekOperator::Equal, QStringLiteral("ete"), {}},
        {SeekOperator::Equal, QStringLiteral("ab"), {}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ab"), {"2", "4", "6", "0", "1", "5", "3"}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ABD"), {"6", "0", "1", "5", "3"}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ZZ"), {"0", "1", "5", "3"}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ÉTF"), {"5", "3"}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ét"), {"3"}},
        {SeekOperator::GreaterOrEqual, QStringLiteral("ëa"), {}},
    };
    // Each seek follows a full walk that left the cursor at the end. For GreaterOrEqual, ZZ lands
    // on zèbre because è sorts after z, ÉTF lands on ÉTÉ because É sorts after f, and ëa finds
    // nothing because ë is above every stored first letter.
    for (const Case &c : cases) {
        const bool found = cursor.seek(c.op, {c.key});
        EXPECT_EQ(found, !c.found.isEmpty()) << c.key.toStdString();
        EXPECT_EQ(cursor.noMatch(), c.found.isEmpty());
        EXPECT_EQ(column(cursor, QStringLiteral("T_VALEUR")), c.found) << c.key.toStdString();
    }
}

TEST_F(TableCursorTest, WalksOverNullKeysInIndexOrder)
{
    addTranslation(QStringLiteral("b"), QStringLiteral("b1"));
    database.execute(QStringLiteral("INSERT INTO TMP_TRAD VALUES (NULL, 'n1', ''), (NULL, 'n2', '')"));
    addTranslation(QStringLiteral("a"), QStringLiteral("a1"));
    TableCursor cursor = database.openTable(QStringLiteral("TMP_TRAD"));
    cursor.setIndex(QStringLiteral("NTX_ABREGE"));
    // NULL keys sort before all text, the two in rowid order, then a before b whatever their
    // insertion order.
    EXPECT_EQ(column(cursor, QStringLiteral("T_VALEUR")), QVariantList({"n1", "n2", "a1", "b1"}));
    // Equal with a null key finds the null-keyed rows, where SQL's = would match none.
    ASSERT_TRUE(cursor.seek(SeekOperator::Equal, {QVariant()}));
    EXPECT_EQ(column(cursor, QStringLiteral("T_VALEUR")), QVariantList({"n1", "n2", "a1", "b1"}));
}

TEST_F(TableCursorTest, PartialKeySeeksOnLeadingFields)
{
    TableCursor profiles = database.openTable(QStringLiteral("TZPR"));
    profiles.setIndex(QStringLiteral("PrimaryKey"));
    // One value for a two-field index matches on TZPR_PROFIL only and lands on ADMIN (1000); the
    // walk then runs on through admin to Élodie.
    ASSERT_TRUE(profiles.seek(SeekOperator::Equal, {QStringLiteral("admin")}));
    EXPECT_EQ(column(profiles, QStringLiteral("TZPR_CODE")), QVariantList({1000, 2000, 500}));
    // ADMIN with 1000 lies below the key (ADMIN, 1500), so the first row at or after it is admin
    // with 2000.
    ASSERT_TRUE(profiles.seek(SeekOperator::GreaterOrEqual, {QStringLiteral("ADMIN"), 1500}));
    EXPECT_EQ(profiles.value(QStringLiteral("TZPR_CODE")).toInt(), 2000);
    // Three values for a two-field index must fail; any nonzero number is accepted.
    EXPECT_NE(failureNumber([&] { profiles.seek(SeekOperator::Equal, {QStringLiteral("a"), 1, 2}); }), 0);
}

TEST_F(TableCursorTest, EmptyTableHasNoCurrentRow)
{
    TableCursor cursor = database.openTable(QStringLiteral("TMP_TRAD"));
    // An empty table starts at the end, with no row to read.
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_EQ(cursor.recordCount(), 0);
    EXPECT_EQ(failureNumber([&] { cursor.value(QStringLiteral("T_ABREGE")); }), storage::NoCurrentRecord);
    addTranslation(QStringLiteral("k"), QStringLiteral("v"));
    // moveFirst sees the row added after the cursor was opened.
    cursor.moveFirst();
    EXPECT_EQ(cursor.value(QStringLiteral("T_ABREGE")).toString(), QStringLiteral("k"));
}

} // namespace

// An index declared without a collation, as in files made before the suite: text keys are still
// ordered and sought ignoring case.
TEST(TableCursorPlainIndex, TextKeysIgnoreCase)
{
    TempFolder folder;
    Database database = Database::open(makeDatabase(folder, QStringLiteral("P.MDB"), QStringLiteral(R"(
CREATE TABLE TZPR (TZPR_PROFIL TEXT, TZPR_CODE INTEGER);
CREATE UNIQUE INDEX "TZPR.PrimaryKey" ON TZPR (TZPR_PROFIL, TZPR_CODE);
INSERT INTO TZPR VALUES ('dupont', 7), ('MARTIN', 5), ('Dupont', 3), ('b', 1);
)")));
    TableCursor profiles = database.openTable(QStringLiteral("TZPR"));
    profiles.setIndex(QStringLiteral("PrimaryKey"));
    // Ignoring case gives b (1), then Dupont (3) and dupont (7), equal names ordered by code, then
    // MARTIN (5); byte order would have put Dupont and MARTIN before b.
    EXPECT_EQ(column(profiles, QStringLiteral("TZPR_CODE")), QVariantList({1, 3, 7, 5}));
    EXPECT_TRUE(profiles.seek(SeekOperator::Equal, {QStringLiteral("DUPONT"), 7}));
    EXPECT_EQ(profiles.value(QStringLiteral("TZPR_PROFIL")).toString(), QStringLiteral("dupont"));
    // The first key at or after c, ignoring case, is Dupont, whose code is 3.
    EXPECT_TRUE(profiles.seek(SeekOperator::GreaterOrEqual, {QStringLiteral("c")}));
    EXPECT_EQ(profiles.value(QStringLiteral("TZPR_CODE")).toLongLong(), 3);
    // martin matches MARTIN's name, but no row has the code 6.
    EXPECT_FALSE(profiles.seek(SeekOperator::Equal, {QStringLiteral("martin"), 6}));
}
