/*
 * Stores a list of 64-bit keys as 32-bit offsets from the smallest key when every key fits, and as
 * a plain copy otherwise. expanded rebuilds the list in its original order.
 */
#include "ui/CompactKeys.h"

#include <algorithm>

namespace ui
{

namespace
{

// How far key is above least, without overflow.
quint64 offset(qint64 key, qint64 least)
{
    // Unsigned arithmetic wraps, so the difference of any two qint64 values comes out exact
    // without signed overflow.
    return static_cast<quint64>(key) - static_cast<quint64>(least);
}

} // namespace

CompactKeys::CompactKeys(const std::vector<qint64> &keys)
{
    if (keys.empty())
        return;
    const auto [least, most] = std::minmax_element(keys.cbegin(), keys.cend());
    // For example, keys {5, 7, 3} give least 3 and offsets {2, 4, 0}. A spread above UINT32_MAX
    // keeps the keys whole instead.
    if (offset(*most, *least) > UINT32_MAX) {
        m_wide = keys;
        return;
    }
    m_least = *least;
    m_offsets.reserve(keys.size());
    for (const qint64 key : keys)
        m_offsets.push_back(static_cast<std::uint32_t>(offset(key, m_least)));
}

std::vector<qint64> CompactKeys::expanded() const
{
    if (!m_wide.empty())
        return m_wide;
    std::vector<qint64> keys;
    keys.reserve(m_offsets.size());
    for (const std::uint32_t place : m_offsets)
        keys.push_back(static_cast<qint64>(static_cast<quint64>(m_least) + place));
    return keys;
}

} // namespace ui
