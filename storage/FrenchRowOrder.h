#pragma once

#include "storage/Rows.h"

#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <vector>

namespace storage
{

// The rows of a list in French order (FrenchOrder.h) by their texts, field after field (Null
// before any text), then by their keys: what ORDER BY TORB_FRENCH_KEY(f1), ..., key gives, without
// SQLite calling back for every row and sorting blobs. The keys are worked out once, as the rows
// are read, and the order can be given first for the rows at the top (a list's first screen), the
// rest put in order later.
class FrenchRowOrder
{
public:
    // Reads every row: its key (an integer) in column 0 and its texts in the columns after it.
    explicit FrenchRowOrder(Rows &rows);

    size_t size() const { return m_rows.size(); }
    // Puts the first rows in order, up to that count; the others follow in no order.
    void orderFirst(size_t count);
    // Puts every row in order and lets the texts' keys go.
    void orderAll();
    // How many rows from the top are in their final places.
    size_t orderedCount() const { return m_ordered; }

    // The keys of the rows, the first orderedCount() of them in order.
    std::vector<qint64> keys() const;

private:
    struct Row {
        qint64 key;
        const char *sortKey; // its size, then its bytes, in one of m_blocks
    };
    // Keeps the bytes of a row's sort key; blocks are never moved, so no copy of them all is ever made.
    const char *keep(const std::vector<char> &sortKey);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_blockLeft = 0;
    char *m_blockEnd = nullptr;
    std::vector<Row> m_rows;
    size_t m_ordered = 0;
};

} // namespace storage
