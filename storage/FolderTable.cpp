/*
 * Reads folder table rows through a table cursor into FolderRow values. It can read the first row
 * in stored order, one row found by a seek on its key, or every row in key order. The last two set
 * the key index first. folderRowAt copies each column, turning Null path and name columns into
 * nullopt.
 */
#include "storage/FolderTable.h"

namespace storage
{

namespace
{

const QString kKeyIndex = QStringLiteral("PrimaryKey");

std::optional<QString> nullableText(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

TableCursor openInKeyOrder(Database &database)
{
    TableCursor cursor = database.openTable(kFolderTable);
    // Both the seek and the key order depend on this index being set before the cursor is used.
    cursor.setIndex(kKeyIndex);
    return cursor;
}

} // namespace

FolderRow folderRowAt(const TableCursor &cursor)
{
    FolderRow row;
    row.number = cursor.value(QStringLiteral("TPATH_NUM")).toInt();
    row.product = cursor.value(QStringLiteral("TPATH_PROD")).toString();
    row.path = nullableText(cursor.value(QStringLiteral("TPATH_PATH")));
    row.programName = nullableText(cursor.value(QStringLiteral("TPATH_NOMEXE")));
    row.databaseName = nullableText(cursor.value(QStringLiteral("TPATH_NOMMDB")));
    row.status = cursor.value(QStringLiteral("TPATH_STATUS")).toString();
    row.network = cursor.value(QStringLiteral("TPATH_RESEAU")).toString();
    return row;
}

std::optional<FolderRow> firstFolderRow(Database &database)
{
    // No index is set, so the cursor stands on the first row in stored order.
    const TableCursor cursor = database.openTable(kFolderTable);
    if (cursor.atEnd())
        return std::nullopt;
    return folderRowAt(cursor);
}

std::optional<FolderRow> folderRowByKey(Database &database, int key)
{
    TableCursor cursor = openInKeyOrder(database);
    // A failed seek leaves the cursor unread, and the function returns nullopt.
    if (!cursor.seek(SeekOperator::Equal, {key}))
        return std::nullopt;
    return folderRowAt(cursor);
}

QList<FolderRow> folderRowsInKeyOrder(Database &database)
{
    QList<FolderRow> rows;
    // Each row is copied before moveNext, so no row depends on the cursor afterward.
    for (TableCursor cursor = openInKeyOrder(database); !cursor.atEnd(); cursor.moveNext())
        rows.append(folderRowAt(cursor));
    return rows;
}

} // namespace storage
