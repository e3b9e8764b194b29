#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace ui
{

// Row keys kept aside in 4 bytes each when they lie within 2^32 of the least one (a table's
// rowids, mostly), in 8 otherwise: a kept list's order costs half the memory of a shown one.
class CompactKeys
{
public:
    CompactKeys() = default;
    explicit CompactKeys(const std::vector<qint64> &keys);

    // The keys as they were given.
    std::vector<qint64> expanded() const;

private:
    qint64 m_least = 0;
    std::vector<std::uint32_t> m_offsets;
    std::vector<qint64> m_wide; // when some key is too far from the least one
};

} // namespace ui
