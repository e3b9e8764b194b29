#include "storage/RowidAlias.h"

#include "storage/Rows.h"

namespace storage
{

QString rowidAlias(const Database &database, const QString &table)
{
    QString alias;
    int keyFields = 0;
    Rows fields = database.query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {table});
    while (fields.next()) {
        if (fields.integer(2) == 0)
            continue;
        ++keyFields;
        if (fields.value(1).toString().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
            alias = fields.value(0).toString();
    }
    // A key with an index of its own is no rowid: a WITHOUT ROWID table, or INTEGER PRIMARY KEY DESC.
    const bool keyIndexed =
        database.query(QStringLiteral("SELECT 1 FROM pragma_index_list(?) WHERE origin = 'pk'"), {table})
            .next();
    return keyFields == 1 && !keyIndexed ? alias : QString();
}

} // namespace storage
