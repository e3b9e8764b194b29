#pragma once

#include "storage/Database.h"

#include <QString>

namespace storage
{

// The field that is the table's rowid under a name of its own (a single-column INTEGER PRIMARY
// KEY on a rowid table); empty when none is. Any other key may hold what no rowid holds (1.5,
// 'x', Null).
QString rowidAlias(const Database &database, const QString &table);

} // namespace storage
