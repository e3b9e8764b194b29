#include "storage/Database.h"
#include "storage/FrenchOrder.h"
#include "storage/FrenchRowOrder.h"
#include "storage/tests/support/Databases.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Rows of two text fields with Nulls, empty texts, accents, case and ties, many more than one screen.
storage::Database pairsTable(const testing_support::TempFolder &folder)
{
    storage::Database database = storage::Database::open(testing_support::makeDatabase(
        folder, QStringLiteral("PAIRS.MDB"), QStringLiteral("CREATE TABLE PAIRS (A TEXT, B TEXT)")));
    const char *words[] = {"",         "cote",   "Cote",  "coté", "côte", "Échéance",
                           "echeance", "l'aide", "laide", "Zone", "œuvre"};
    constexpr int count = std::size(words);
    for (int i = 0; i < 300; ++i) {
        const QVariant a = i % 7 == 0 ? QVariant() : QVariant(QString::fromUtf8(words[(i * 5) % count]));
        const QVariant b = i % 11 == 0 ? QVariant() : QVariant(QString::fromUtf8(words[(i * 3) % count]));
        database.execute(QStringLiteral("INSERT INTO PAIRS VALUES (?, ?)"), {a, b});
    }
    return database;
}

std::vector<qint64> sqlOrder(const storage::Database &database, const QString &orderBy)
{
    storage::Rows rows = database.query(QStringLiteral("SELECT rowid FROM PAIRS ORDER BY ") + orderBy);
    std::vector<qint64> keys;
    while (rows.next())
        keys.push_back(rows.integer(0));
    return keys;
}

// The rows come as SQLite orders them by the keys of the SQL function, then by rowid: first the
// rows at the top, then all of them.
TEST(FrenchRowOrder, GivesTheOrderOfTheKeysFieldAfterFieldThenTheRowKey)
{
    testing_support::TempFolder folder;
    const storage::Database database = pairsTable(folder);
    const struct {
        const char *columns;
        QString orderBy;
    } cases[] = {
        {"rowid, A, B", storage::inFrenchOrder("A") + ", " + storage::inFrenchOrder("B") + ", rowid"},
        {"rowid, B", storage::inFrenchOrder("B") + ", rowid"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        const std::vector<qint64> expected = sqlOrder(database, c.orderBy);
        storage::Rows rows = database.query(QStringLiteral("SELECT %1 FROM PAIRS").arg(c.columns));
        storage::FrenchRowOrder order(rows);
        ASSERT_EQ(order.size(), expected.size());
        order.orderFirst(40);
        EXPECT_EQ(order.orderedCount(), 40u);
        const std::vector<qint64> top = order.keys();
        EXPECT_EQ(std::vector(top.begin(), top.begin() + 40),
                  std::vector(expected.begin(), expected.begin() + 40));
        order.orderAll();
        EXPECT_EQ(order.orderedCount(), expected.size());
        EXPECT_EQ(order.keys(), expected);
    }
}

} // namespace
