#pragma once

#include "storage/KeyArena.h"
#include "storage/Rows.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace storage
{

// The rows of a list in French order (FrenchOrder.h) by their texts, field after field (Null
// before any text), then by their keys: what ORDER BY TORB_FRENCH_KEY(f1), ..., key gives, without
// SQLite calling back for every row and sorting blobs. Only the first field's keys are kept, one
// entry of an arena per row (with the later fields' keys where the first field is Null); the later
// fields are read again, and their keys worked out, only for the rows whose first fields tie. The
// order can be given first for the rows at the top (a list's first screen), the rest put in order
// later.
class FrenchRowOrder
{
public:
    // Reads every row: its key (an integer) in column 0, its first field's text in column 1 and
    // its later fields' texts after it (read only where the first field is Null). laterFields,
    // when the order has more fields, gives every row again: its key in column 0 and its later
    // fields' texts after it; it is asked only when first fields tie.
    explicit FrenchRowOrder(Rows &rows, std::function<Rows()> laterFields = {});

    size_t size() const { return m_rows.size(); }
    // Puts the first rows in order, at least up to that count; the others follow in no order.
    void orderFirst(size_t count);
    // Puts every row in order.
    void orderAll();
    // How many rows from the top are in their final places.
    size_t orderedCount() const { return m_ordered; }

    // Puts the keys of the rows into keys (whose room is used again), the first orderedCount() of
    // them in order.
    void putKeys(std::vector<qint64> &keys) const;

private:
    // A row: its key, then its first field's sort key, in the arena.
    using Row = const char *;

    // Orders the rows of [begin, end), already in the order of their first fields, among those
    // whose first fields are equal.
    void breakTies(size_t begin, size_t end);

    KeyArena m_arena;
    std::vector<Row> m_rows;
    std::function<Rows()> m_laterFields;
    size_t m_ordered = 0;
};

} // namespace storage
