#include "storage/FrenchRowOrder.h"

#include "storage/FrenchOrder.h"

#include <algorithm>
#include <cstring>

namespace storage
{

namespace
{

// Before each field: Null sorts before any text. The keys of a field's texts all end with the
// same number of zero bytes, so none is the start of another and the fields line up.
constexpr char NullField = 0;
constexpr char TextField = 1;

constexpr size_t BlockSize = 1 << 20;

std::uint32_t sizeOf(const char *sortKey)
{
    std::uint32_t size = 0;
    std::memcpy(&size, sortKey, sizeof size);
    return size;
}

bool before(const auto &a, const auto &b)
{
    const std::uint32_t sizeA = sizeOf(a.sortKey);
    const std::uint32_t sizeB = sizeOf(b.sortKey);
    const int order = std::memcmp(a.sortKey + sizeof sizeA, b.sortKey + sizeof sizeB, std::min(sizeA, sizeB));
    if (order != 0)
        return order < 0;
    if (sizeA != sizeB)
        return sizeA < sizeB;
    return a.key < b.key;
}

} // namespace

FrenchRowOrder::FrenchRowOrder(Rows &rows)
{
    const int fields = rows.columnCount() - 1;
    std::vector<char> sortKey;
    while (rows.next()) {
        sortKey.clear();
        for (int field = 1; field <= fields; ++field) {
            if (rows.isNull(field)) {
                sortKey.push_back(NullField);
                continue;
            }
            sortKey.push_back(TextField);
            appendFrenchSortKey(rows.utf8(field), sortKey);
        }
        m_rows.push_back({rows.integer(0), keep(sortKey)});
    }
}

const char *FrenchRowOrder::keep(const std::vector<char> &sortKey)
{
    const auto size = static_cast<std::uint32_t>(sortKey.size());
    const size_t needed = sizeof size + size;
    if (needed > m_blockLeft) {
        const size_t blockSize = std::max(BlockSize, needed);
        m_blocks.push_back(std::make_unique<char[]>(blockSize));
        m_blockEnd = m_blocks.back().get();
        m_blockLeft = blockSize;
    }
    char *kept = m_blockEnd;
    std::memcpy(kept, &size, sizeof size);
    std::memcpy(kept + sizeof size, sortKey.data(), size);
    m_blockEnd += needed;
    m_blockLeft -= needed;
    return kept;
}

void FrenchRowOrder::orderFirst(size_t count)
{
    if (count <= m_ordered)
        return;
    const size_t end = std::min(count, m_rows.size());
    std::partial_sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered),
                      m_rows.begin() + static_cast<std::ptrdiff_t>(end), m_rows.end(),
                      [](const Row &a, const Row &b) { return before(a, b); });
    m_ordered = end;
}

void FrenchRowOrder::orderAll()
{
    if (m_ordered < m_rows.size()) {
        std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered), m_rows.end(),
                  [](const Row &a, const Row &b) { return before(a, b); });
        m_ordered = m_rows.size();
    }
    m_blocks.clear();
    m_blockLeft = 0;
    m_blockEnd = nullptr;
}

std::vector<qint64> FrenchRowOrder::keys() const
{
    std::vector<qint64> keys;
    keys.reserve(m_rows.size());
    for (const Row &row : m_rows)
        keys.push_back(row.key);
    return keys;
}

} // namespace storage
