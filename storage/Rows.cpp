/*
 * Wraps one run of a statement kept by its connection. The constructor gets the run through
 * runKept and binds the values, next steps it, and each accessor reads a column of the current row
 * straight from SQLite. The shared pointer keeps the connection alive for as long as the rows
 * exist.
 */
#include "storage/Rows.h"

#include "storage/Connection.h"
#include "storage/SqliteValues.h"

namespace storage
{

Rows::Rows(std::shared_ptr<Connection> connection, const QString &sql, const QVariantList &values)
    : m_connection(std::move(connection))
{
    m_run = m_connection->runKept(sql);
    bindValues(m_run->get(), values);
}

Rows::Rows(Rows &&) noexcept = default;

Rows::~Rows() = default;

bool Rows::next()
{
    return m_run->step();
}

int Rows::columnCount() const
{
    return sqlite3_column_count(m_run->get());
}

QString Rows::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_run->get(), column));
}

QString Rows::columnTable(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_run->get(), column));
}

QVariant Rows::value(int column) const
{
    return columnValue(m_run->get(), column);
}

qint64 Rows::integer(int column) const
{
    return sqlite3_column_int64(m_run->get(), column);
}

bool Rows::isNull(int column) const
{
    return sqlite3_column_type(m_run->get(), column) == SQLITE_NULL;
}

QByteArrayView Rows::utf8(int column) const
{
    // The text is taken before its length, so the byte count is that of the UTF-8 form. A Null
    // column gives a null pointer and a length of 0.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_run->get(), column));
    return QByteArrayView(text, sqlite3_column_bytes(m_run->get(), column));
}

} // namespace storage
