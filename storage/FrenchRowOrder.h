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
// SQLite calling back for every row and sorting blobs. Each row keeps one entry of an arena: the
// first bytes of its first field's sort key (of every field's where the first is Null, as for a
// text not translated yet). Only the rows whose kept bytes tie are read again and keyed in full.
// The order can be given first for the rows at the top (a list's first screen), the rest put in
// order later.
class FrenchRowOrder
{
public:
    // Reads every row: its key (an integer) in column 0 and its fields' texts after it, the first
    // field in column 1 (the later ones are read only where the first is Null). rowsAgain gives
    // the same rows again, in any order, when some tie.
    FrenchRowOrder(Rows &rows, std::function<Rows()> rowsAgain);

    size_t size() const { return m_rows.size(); }
    // Puts the first rows in order, at least up to that count; the others follow in no order.
    void orderFirst(size_t count);
    // Puts every row in order.
    void orderAll();
    // How many rows from the top are in their final places.
    size_t orderedCount() const { return m_ordered; }

    // Puts the keys of the first orderedCount() rows, in order, into keys (whose room is used again).
    void putOrderedKeys(std::vector<qint64> &keys) const;
    // The keys of every row in order; the order is left empty. Its rows' room becomes the keys':
    // a list never holds both.
    std::vector<qint64> takeKeys();

private:
    // A row: the address of its entry in the arena (its key, then the kept bytes of its sort
    // key), held as an integer so that takeKeys() can put the row's key in its place.
    using Row = qint64;

    // Orders the rows of [begin, end), already in the order of their kept keys, among those whose
    // kept keys are equal.
    void breakTies(size_t begin, size_t end);

    KeyArena m_arena;
    std::vector<Row> m_rows;
    std::function<Rows()> m_rowsAgain;
    size_t m_ordered = 0;
};

} // namespace storage
