/*
 * Checks that CompactKeys gives back, through expanded(), exactly the keys it was built from, for
 * empty, single, unordered, boundary and full-range lists.
 */
#include "ui/CompactKeys.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CompactKeys, GivesBackTheKeysInTheirOrder)
{
    constexpr qint64 Least = std::numeric_limits<qint64>::min();
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    const std::vector<std::vector<qint64>> cases = {
        {},
        {7},
        {5, 3, 9, 1, 4},
        {-3, 0, 4294967292},           // just within 4 bytes of the least
        {-3, 0, 4294967293},           // just beyond
        {Most, Least, 0, Most - 1, 1}, // the whole range
        {Most, Most - 4294967295},
    };
    // The comparison keeps the given order, so any reordering fails.
    for (const std::vector<qint64> &keys : cases)
        EXPECT_EQ(ui::CompactKeys(keys).expanded(), keys);
}
