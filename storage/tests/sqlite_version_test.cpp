/*
 * Checks that sqliteVersionRefusal refuses versions below 3.39.0 with a French description naming
 * the version text, and accepts the others.
 */
#include "storage/SqliteVersion.h"

#include <gtest/gtest.h>

namespace
{

TEST(SqliteVersion, OlderThanThreeThirtyNineIsRefusedInFrench)
{
    // 3.7.17 sorts after 3.39.0 as text but its number 3007017 is below 3039000, so only a numeric
    // comparison refuses it.
    const struct {
        int number;
        const char *text;
        bool refused;
    } cases[] = {
        {3038005, "3.38.5", true},
        {3039000, "3.39.0", false},
        {3040001, "3.40.1", false},
        {3007017, "3.7.17", true},
    };
    for (const auto &c : cases) {
        const std::optional<platform::Failure> refusal =
            storage::sqliteVersionRefusal(c.number, QString::fromLatin1(c.text));
        ASSERT_EQ(refusal.has_value(), c.refused) << c.text;
        if (refusal)
            EXPECT_TRUE(refusal->description().contains(QStringLiteral("version %1").arg(c.text)) &&
                        refusal->description().contains(QStringLiteral("trop ancienne")))
                << refusal->description().toStdString();
    }
}

} // namespace
