#include "storage/Database.h"
#include "storage/FrenchOrder.h"
#include "storage/FrenchRowOrder.h"
#include "storage/tests/support/Databases.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Rows of two text fields with Nulls, empty texts, accents, case and ties, long texts alike in
// their first words, many more than one screen.
storage::Database pairsTable(const testing_support::TempFolder &folder)
{
    storage::Database database = storage::Database::open(testing_support::makeDatabase(
        folder, QStringLiteral("PAIRS.MDB"), QStringLiteral("CREATE TABLE PAIRS (A TEXT, B TEXT)")));
    const char *words[] = {"",
                           "cote",
                           "Cote",
                           "coté",
                           "côte",
                           "Échéance",
                           "echeance",
                           "l'aide",
                           "laide",
                           "Zone",
                           "œuvre",
                           "Erreur de lecture du fichier des paramètres généraux",
                           "Erreur de lecture du fichier des paramètres",
                           "Erreur de lecture du fichier des paramètres généraux de l'atelier",
                           "Erreur de lecture du fichier des Paramètres généraux"};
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
// rows at the top, then all of them. The first screen ends among rows of equal first fields; long
// texts tie on their kept bytes. The row keys may be close together (rowids) or far apart.
TEST(FrenchRowOrder, GivesTheOrderOfTheKeysFieldAfterFieldThenTheRowKey)
{
    testing_support::TempFolder folder;
    const storage::Database database = pairsTable(folder);
    const struct {
        const char *fields;
        QString orderBy;
        qint64 keyFactor;
    } cases[] = {
        {"A, B", storage::inFrenchOrder("A") + ", " + storage::inFrenchOrder("B") + ", rowid", 1},
        {"A, B", storage::inFrenchOrder("A") + ", " + storage::inFrenchOrder("B") + ", rowid", 1000003},
        {"B", storage::inFrenchOrder("B") + ", rowid", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString());
        std::vector<qint64> expected = sqlOrder(database, c.orderBy);
        for (qint64 &key : expected)
            key *= c.keyFactor;
        const auto select = [&] {
            return database.query(QStringLiteral("SELECT rowid * ?, %1 FROM PAIRS").arg(c.fields),
                                  {c.keyFactor});
        };
        storage::Rows rows = select();
        storage::FrenchRowOrder order(rows, select);
        ASSERT_EQ(order.size(), expected.size());
        order.orderFirst(40);
        ASSERT_GE(order.orderedCount(), 40u);
        std::vector<qint64> top;
        order.putOrderedKeys(top);
        const auto ordered = static_cast<std::ptrdiff_t>(order.orderedCount());
        EXPECT_EQ(top, std::vector(expected.begin(), expected.begin() + ordered));
        order.orderAll();
        EXPECT_EQ(order.orderedCount(), expected.size());
        EXPECT_EQ(order.takeKeys(), expected);
        EXPECT_EQ(order.size(), 0u);
    }
}

} // namespace
