#include "storage/FrenchRowOrder.h"

#include "storage/FrenchOrder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace storage
{

namespace
{

// Before each field: Null sorts before any text. The keys of a field's texts all end with the
// same number of zero bytes, so none is the start of another and the fields line up.
constexpr char NullField = 0;
constexpr char TextField = 1;
// The bytes of a row's key kept for the whole list: enough to tell most texts apart; rows whose
// kept bytes tie are keyed again in full.
constexpr size_t KeptKeyBytes = 32;

void appendFieldKey(const Rows &rows, int column, std::vector<char> &to)
{
    if (rows.isNull(column)) {
        to.push_back(NullField);
        return;
    }
    to.push_back(TextField);
    appendFrenchSortKey(rows.utf8(column), to);
}

static_assert(sizeof(std::intptr_t) <= sizeof(qint64));

const char *entryOf(qint64 row)
{
    return reinterpret_cast<const char *>(static_cast<std::intptr_t>(row));
}

qint64 rowOf(const char *entry)
{
    return static_cast<qint64>(reinterpret_cast<std::intptr_t>(entry));
}

qint64 keyOf(qint64 row)
{
    return KeyArena::keyOf(entryOf(row));
}

std::string_view firstFieldOf(qint64 row)
{
    return KeyArena::bytesOf(entryOf(row));
}

// Byte by byte, as SQLite compares blobs.
bool firstFieldBefore(qint64 a, qint64 b)
{
    return firstFieldOf(a) < firstFieldOf(b);
}

// A row whose kept key ties with others', with its whole key once read (in an arena).
struct Tie {
    qint64 row;
    const char *whole = nullptr;
};

// Finds a tie by its row's key, as the rows come in whatever order their statement gives.
class TieFinder
{
public:
    explicit TieFinder(std::vector<Tie> &ties) : m_ties(ties)
    {
        const auto [least, most] =
            std::minmax_element(ties.cbegin(), ties.cend(),
                                [](const Tie &a, const Tie &b) { return keyOf(a.row) < keyOf(b.row); });
        m_least = keyOf(least->row);
        // Keys close together (a table's rowids, mostly) are found by their place in one table.
        const quint64 span = offset(keyOf(most->row));
        if (span < 16 * ties.size()) {
            m_byPlace.assign(static_cast<size_t>(span) + 1, None);
            for (size_t i = 0; i < ties.size(); ++i)
                m_byPlace[offset(keyOf(ties[i].row))] = static_cast<std::uint32_t>(i);
            return;
        }
        for (size_t i = 0; i < ties.size(); ++i)
            m_sorted.emplace_back(keyOf(ties[i].row), i);
        std::sort(m_sorted.begin(), m_sorted.end());
    }

    Tie *operator()(qint64 key) const
    {
        if (!m_byPlace.empty()) {
            const quint64 place = offset(key);
            if (key < m_least || place >= m_byPlace.size() || m_byPlace[place] == None)
                return nullptr;
            return &m_ties[m_byPlace[place]];
        }
        const auto found = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), std::pair(key, size_t{0}));
        return found != m_sorted.cend() && found->first == key ? &m_ties[found->second] : nullptr;
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    // How far the key is above the least one, without overflow.
    quint64 offset(qint64 key) const { return static_cast<quint64>(key) - static_cast<quint64>(m_least); }

    std::vector<Tie> &m_ties;
    qint64 m_least = 0;
    std::vector<std::uint32_t> m_byPlace;
    std::vector<std::pair<qint64, size_t>> m_sorted;
};

} // namespace

FrenchRowOrder::FrenchRowOrder(Rows &rows, std::function<Rows()> rowsAgain)
    : m_rowsAgain(std::move(rowsAgain))
{
    const int fields = rows.columnCount() - 1;
    std::vector<char> sortKey;
    while (rows.next()) {
        sortKey.clear();
        // Rows without a first field (a text not translated yet) are often many: their later
        // fields are part of their key, so that they seldom need a second reading.
        const int last = rows.isNull(1) ? fields : 1;
        for (int field = 1; field <= last; ++field)
            appendFieldKey(rows, field, sortKey);
        m_rows.push_back(rowOf(m_arena.keep(rows.integer(0), sortKey, KeptKeyBytes)));
    }
}

void FrenchRowOrder::orderFirst(size_t count)
{
    const size_t end = std::min(count, m_rows.size());
    if (end <= m_ordered)
        return;
    const auto top = m_rows.begin() + static_cast<std::ptrdiff_t>(end);
    std::partial_sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered), top, m_rows.end(),
                      firstFieldBefore);
    // The rows whose first field equals the last one placed join it: their ties are broken together.
    const std::string_view last = firstFieldOf(m_rows[end - 1]);
    const auto tied =
        std::partition(top, m_rows.end(), [last](Row row) { return firstFieldOf(row) == last; });
    const auto tiedEnd = static_cast<size_t>(tied - m_rows.begin());
    breakTies(m_ordered, tiedEnd);
    m_ordered = tiedEnd;
}

void FrenchRowOrder::orderAll()
{
    if (m_ordered == m_rows.size())
        return;
    std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(m_ordered), m_rows.end(), firstFieldBefore);
    breakTies(m_ordered, m_rows.size());
    m_ordered = m_rows.size();
}

void FrenchRowOrder::breakTies(size_t begin, size_t end)
{
    // The runs of rows with equal kept keys, their rows one after the other in ties.
    std::vector<std::pair<size_t, size_t>> runs;
    std::vector<Tie> ties;
    for (size_t run = begin; run < end;) {
        size_t runEnd = run + 1;
        bool cut = KeyArena::isCut(entryOf(m_rows[run]));
        while (runEnd < end && firstFieldOf(m_rows[runEnd]) == firstFieldOf(m_rows[run])) {
            cut = cut || KeyArena::isCut(entryOf(m_rows[runEnd]));
            ++runEnd;
        }
        // Rows whose whole keys hold every field only need their row keys' order.
        if (runEnd - run > 1 && !cut && firstFieldOf(m_rows[run]).front() == NullField)
            std::sort(m_rows.begin() + static_cast<std::ptrdiff_t>(run),
                      m_rows.begin() + static_cast<std::ptrdiff_t>(runEnd),
                      [](Row a, Row b) { return keyOf(a) < keyOf(b); });
        else if (runEnd - run > 1) {
            runs.emplace_back(run, runEnd);
            for (size_t place = run; place < runEnd; ++place)
                ties.push_back({m_rows[place]});
        }
        run = runEnd;
    }
    if (ties.empty())
        return;

    // The whole keys of every field of the tied rows, from one more reading of the rows.
    KeyArena wholeKeys;
    const TieFinder find(ties);
    Rows rows = m_rowsAgain();
    const int fields = rows.columnCount() - 1;
    std::vector<char> sortKey;
    while (rows.next()) {
        Tie *tie = find(rows.integer(0));
        if (!tie)
            continue;
        sortKey.clear();
        for (int field = 1; field <= fields; ++field)
            appendFieldKey(rows, field, sortKey);
        tie->whole = wholeKeys.keep(keyOf(tie->row), sortKey);
    }
    // A row deleted since the first reading has no key any more: it sorts first among its ties.
    const auto whole = [](const Tie &tie) {
        return tie.whole ? KeyArena::bytesOf(tie.whole) : std::string_view();
    };
    auto tie = ties.begin();
    for (const auto &[runBegin, runEnd] : runs) {
        const auto tiesEnd = tie + static_cast<std::ptrdiff_t>(runEnd - runBegin);
        std::sort(tie, tiesEnd, [&whole](const Tie &a, const Tie &b) {
            const std::string_view wholeA = whole(a);
            const std::string_view wholeB = whole(b);
            return wholeA != wholeB ? wholeA < wholeB : keyOf(a.row) < keyOf(b.row);
        });
        for (size_t place = runBegin; place < runEnd; ++place, ++tie)
            m_rows[place] = tie->row;
    }
}

void FrenchRowOrder::putOrderedKeys(std::vector<qint64> &keys) const
{
    keys.resize(m_ordered);
    std::transform(m_rows.cbegin(), m_rows.cbegin() + static_cast<std::ptrdiff_t>(m_ordered), keys.begin(),
                   keyOf);
}

std::vector<qint64> FrenchRowOrder::takeKeys()
{
    orderAll();
    std::transform(m_rows.cbegin(), m_rows.cend(), m_rows.begin(), keyOf);
    m_arena = {};
    m_ordered = 0;
    return std::exchange(m_rows, {});
}

} // namespace storage
