/*
 * Tests QueryCursor over a small TTRAD table. The cases cover bound parameters, field names,
 * walking rows with moveNext and moveFirst, Null versus empty text, findFirst with its noMatch
 * flag, and failures for unknown fields, bad SQL and reads on an empty result. The fixture builds
 * a fresh BDTRAD.MDB with three rows for each test.
 */
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"

#include "storage/tests/support/Databases.h"

#include <gtest/gtest.h>

using storage::Database;
using storage::QueryCursor;
using testing_support::TempFolder;

namespace
{

class QueryCursorTest : public ::testing::Test
{
protected:
    TempFolder folder;
    // The rows hold one normal translation, one Null and one empty.
    Database database = Database::open(testing_support::makeDatabase(
        folder, QStringLiteral("BDTRAD.MDB"),
        QStringLiteral("CREATE TABLE TTRAD (T_VALEUR TEXT, T_TRAD1 TEXT);"
                       "INSERT INTO TTRAD VALUES ('Quitter', 'Exit'), ('Annuler', NULL), ('Aide', '');")));
};

TEST_F(QueryCursorTest, BindsValuesAndWalksTheRows)
{
    QueryCursor rows =
        database.openQuery(QStringLiteral("SELECT * FROM TTRAD WHERE T_VALEUR <> ? ORDER BY T_VALEUR"),
                           {QStringLiteral("Quitter")});
    EXPECT_EQ(rows.fieldNames(), QStringList({QStringLiteral("T_VALEUR"), QStringLiteral("T_TRAD1")}));
    // Quitter is excluded, which leaves Aide and Annuler in name order.
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.value(QStringLiteral("t_valeur")).toString(), QStringLiteral("Aide"));
    EXPECT_FALSE(rows.value(QStringLiteral("T_TRAD1")).isNull());
    rows.moveNext();
    EXPECT_TRUE(rows.value(QStringLiteral("T_TRAD1")).isNull());
    rows.moveNext();
    EXPECT_TRUE(rows.atEnd());
    // Moving past the end throws, yet moveFirst still returns to the first row afterwards.
    EXPECT_THROW(rows.moveNext(), platform::Failure);
    rows.moveFirst();
    EXPECT_EQ(rows.value(0).toString(), QStringLiteral("Aide"));
}

TEST_F(QueryCursorTest, FindFirstSearchesFromTheTopAndStaysOnNoMatch)
{
    QueryCursor rows = database.openQuery(QStringLiteral("SELECT * FROM TTRAD ORDER BY T_VALEUR"));
    rows.moveNext();
    rows.moveNext();
    const auto contains = [](const QString &part) {
        return [part](const QueryCursor &row) {
            return row.value(QStringLiteral("T_VALEUR")).toString().contains(part);
        };
    };
    // The cursor sits on the third row, but findFirst searches from the first, so Aide matches.
    EXPECT_TRUE(rows.findFirst(contains(QStringLiteral("A"))));
    EXPECT_FALSE(rows.noMatch());
    EXPECT_EQ(rows.value(0).toString(), QStringLiteral("Aide"));
    rows.moveNext();
    EXPECT_FALSE(rows.findFirst(contains(QStringLiteral("zz"))));
    EXPECT_TRUE(rows.noMatch());
    // When nothing matches, the cursor keeps its place on Annuler.
    EXPECT_EQ(rows.value(0).toString(), QStringLiteral("Annuler"));
}

TEST_F(QueryCursorTest, UnknownFieldAndBadStatementFail)
{
    const QueryCursor rows = database.openQuery(QStringLiteral("SELECT T_VALEUR FROM TTRAD"));
    try {
        rows.value(QStringLiteral("T_TRAD2"));
        FAIL() << "no failure";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), storage::FieldNotFound);
    }
    // An unknown column in the SQL fails at openQuery itself.
    EXPECT_THROW(database.openQuery(QStringLiteral("SELECT T_TRAD3 FROM TTRAD")), platform::Failure);
    const QueryCursor none = database.openQuery(QStringLiteral("SELECT * FROM TTRAD WHERE 0"));
    EXPECT_TRUE(none.atEnd());
    // An empty result is at its end at once, and reading any value from it throws.
    EXPECT_THROW(none.value(0), platform::Failure);
}

} // namespace
