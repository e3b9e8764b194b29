/*
 * Tests storage::KeyArena by keeping eleven entries, each a 64-bit key with a byte run cut to a
 * maximum, then reading back key, bytes and cut flag from the returned pointers once all are
 * stored.
 */
#include "storage/KeyArena.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// Each entry gives back its key (small, negative, extreme) and bytes, cut where asked, across the one-byte
// and the long sizes and across blocks.
TEST(KeyArena, KeepsKeysAndBytesCutWhereAsked)
{
    // The kept length is the smaller of size and maxBytes, and the entry counts as cut when size
    // exceeds maxBytes, as in {33, 32} or {300, 200}.
    const struct {
        size_t size;
        size_t maxBytes;
    } cases[] = {
        {0, 32},    {1, 32},    {32, 32},     {33, 32},           {126, UINT32_MAX}, {127, UINT32_MAX},
        {128, 127}, {128, 126}, {1000, 2000}, {1 << 21, 1 << 22}, {300, 200},
    };
    const qint64 keys[] = {0,
                           1,
                           -1,
                           63,
                           -64,
                           64,
                           1000000,
                           -1000003,
                           std::numeric_limits<qint64>::max(),
                           std::numeric_limits<qint64>::min()};
    storage::KeyArena arena;
    std::vector<const char *> entries;
    std::vector<std::vector<char>> kept;
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<char> bytes(cases[i].size);
        for (size_t b = 0; b < bytes.size(); ++b)
            bytes[b] = static_cast<char>(b * 7 + i);
        entries.push_back(arena.keep(keys[i % std::size(keys)], bytes, cases[i].maxBytes));
        kept.push_back(bytes);
    }
    // Checks run only after every keep, so earlier entries must stay readable after later ones
    // fill further blocks.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const size_t keptSize = std::min(cases[i].size, cases[i].maxBytes);
        EXPECT_EQ(storage::KeyArena::keyOf(entries[i]), keys[i % std::size(keys)]);
        EXPECT_EQ(storage::KeyArena::bytesOf(entries[i]), std::string_view(kept[i].data(), keptSize));
        EXPECT_EQ(storage::KeyArena::isCut(entries[i]), cases[i].size > cases[i].maxBytes);
    }
}
