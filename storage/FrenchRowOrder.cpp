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

} // namespace

FrenchRowOrder::FrenchRowOrder(Rows &rows)
{
    const int fields = rows.columnCount() - 1;
    while (rows.next()) {
        const auto offset = static_cast<std::uint32_t>(m_bytes.size());
        for (int field = 1; field <= fields; ++field) {
            if (rows.isNull(field)) {
                m_bytes.push_back(NullField);
                continue;
            }
            m_bytes.push_back(TextField);
            appendFrenchSortKey(rows.utf8(field), m_bytes);
        }
        m_rows.push_back({rows.integer(0), offset, static_cast<std::uint32_t>(m_bytes.size() - offset)});
    }
}

bool FrenchRowOrder::before(const Row &a, const Row &b) const
{
    const int order =
        std::memcmp(m_bytes.data() + a.offset, m_bytes.data() + b.offset, std::min(a.size, b.size));
    if (order != 0)
        return order < 0;
    if (a.size != b.size)
        return a.size < b.size;
    return a.key < b.key;
}

void FrenchRowOrder::orderFirst(size_t count)
{
    if (count <= m_ordered)
        return;
    const auto less = [this](const Row &a, const Row &b) { return before(a, b); };
    const size_t end = std::min(count, m_rows.size());
    std::partial_sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered),
                      m_rows.begin() + static_cast<std::ptrdiff_t>(end), m_rows.end(), less);
    m_ordered = end;
}

void FrenchRowOrder::orderAll()
{
    if (m_ordered < m_rows.size()) {
        const auto less = [this](const Row &a, const Row &b) { return before(a, b); };
        std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered), m_rows.end(), less);
        m_ordered = m_rows.size();
    }
    std::vector<char>().swap(m_bytes);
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
