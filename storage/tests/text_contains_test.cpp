/*
 * Checks storage::containsIgnoringCase in its QString and UTF-8 forms on the same pairs, then the
 * SQL function registered under storage::ContainsFunction on a connection opened through Database.
 */
#include "storage/Database.h"
#include "storage/TextContains.h"
#include "storage/tests/support/Databases.h"

#include <QString>
#include <gtest/gtest.h>

namespace
{

// The UTF-8 form, which SQLite hands over and which takes a path of its own for ASCII texts, gives
// what the QString form gives.
TEST(ContainsIgnoringCase, FindsThePartWhateverTheCaseAccentedLettersIncluded)
{
    const struct {
        const char *text;
        const char *part;
        bool contains;
    } cases[] = {
        {"Texte numéro 12", "NUMÉRO", true},
        {"Texte numéro 12", "numero", false},
        {"Fichier ouvert", "OUVERT", true},
        {"Fichier ouvert", "ouverte", false},
        {"abc", "", true},
        {"", "", true},
        {"", "a", false},
        {"ŒUVRE complète", "œuvre", true},
        {"Kelvin: \u212A", "k", true},
        {"ſac", "SAC", true},
        {"[crochet]", "{CROCHET}", false},
        {"a_b", "A_B", true},
        {"fin du texte", "TEXTE", true},
        {"tex", "texte", false},
    };
    for (const auto &c : cases) {
        const QByteArray text(c.text);
        const QByteArray part(c.part);
        EXPECT_EQ(storage::containsIgnoringCase(QString::fromUtf8(text), QString::fromUtf8(part)), c.contains)
            << c.text << " / " << c.part;
        // The same bytes through QByteArrayView drive the UTF-8 form; for example, the Kelvin sign
        // folds to ASCII k, and an empty part is found in any text, even an empty one.
        EXPECT_EQ(storage::containsIgnoringCase(QByteArrayView(text), QByteArrayView(part)), c.contains)
            << c.text << " / " << c.part;
    }
}

TEST(ContainsIgnoringCase, IsAFunctionOfOurConnectionsNullForNull)
{
    testing_support::TempFolder folder;
    const storage::Database database = storage::Database::open(testing_support::makeDatabase(
        folder, QStringLiteral("T.MDB"),
        QStringLiteral("CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('Été'), (NULL), ('hiver');")));
    // quote() turns each result into text, so the NULL that the function returns for a NULL V
    // stays distinguishable from 0; ORDER BY rowid keeps the insertion order.
    storage::Rows rows = database.query(
        QStringLiteral("SELECT quote(%1(V, ?)) FROM T ORDER BY rowid").arg(storage::ContainsFunction),
        {"été"});
    QStringList results;
    while (rows.next())
        results << rows.value(0).toString();
    // Été contains été ignoring case, NULL gives NULL, and hiver gives 0.
    EXPECT_EQ(results, (QStringList{"1", "NULL", "0"}));
}

} // namespace
