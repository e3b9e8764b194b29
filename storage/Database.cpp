/*
 * Implements Database as a thin handle over a shared Connection. open resolves the file and makes
 * the connection, copies share it, and the read-lock and attach calls pass straight to it. execute
 * and openQuery run a statement of their own, finalized on return, while query hands the SQL to
 * Rows.
 */
#include "storage/Database.h"

#include "storage/Connection.h"
#include "storage/DatabaseFile.h"
#include "storage/SqliteValues.h"

namespace storage
{

Database::Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

Database Database::open(const QString &path, Access access)
{
    return Database(std::make_shared<Connection>(existingDatabaseFile(path), access == Access::ReadOnly));
}

QString Database::path() const
{
    return m_connection->path();
}

bool Database::isReadOnly() const
{
    return m_connection->isReadOnly();
}

int Database::execute(const QString &sql, const QVariantList &values) const
{
    StatementRun run(m_connection->handle(), sql);
    bindValues(run.get(), values);
    // Stepped to the end, so every row the statement returns is passed over and all its changes
    // are done.
    while (run.step()) {
    }
    // sqlite3_changes gives the rows changed by the latest INSERT, UPDATE or DELETE completed on
    // the handle.
    return sqlite3_changes(m_connection->handle());
}

TableCursor Database::openTable(const QString &table)
{
    return TableCursor(m_connection, table);
}

QueryCursor Database::openQuery(const QString &sql, const QVariantList &values)
{
    // A statement of its own, finalized on return, so once built the cursor holds no read of the
    // file.
    StatementRun run(m_connection->handle(), sql);
    bindValues(run.get(), values);
    QStringList names;
    const int columns = sqlite3_column_count(run.get());
    for (int i = 0; i < columns; ++i)
        names << QString::fromUtf8(sqlite3_column_name(run.get(), i));
    QVector<QVariantList> rows;
    while (run.step()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << columnValue(run.get(), i);
        rows << row;
    }
    return QueryCursor(names, rows);
}

Rows Database::query(const QString &sql, const QVariantList &values) const
{
    return Rows(m_connection, sql, values);
}

std::pair<qint64, qint64> Database::changeMark() const
{
    // data_version moves when another connection commits to the main file but not on this
    // connection's own commits, which the total change count covers.
    Rows version = query(QStringLiteral("PRAGMA main.data_version"));
    version.next();
    return {version.integer(0), sqlite3_total_changes64(m_connection->handle())};
}

void Database::readWhole(const std::function<void()> &reading) const
{
    m_connection->beginWholeRead();
    // endWholeRead also runs when reading throws, keeping the nesting count balanced.
    try {
        reading();
    } catch (...) {
        m_connection->endWholeRead();
        throw;
    }
    m_connection->endWholeRead();
}

void Database::releaseReadLocks()
{
    m_connection->releaseReads();
}

void Database::freeLocksWhenIdle()
{
    m_connection->releaseReadsWhenIdle();
}

void Database::attach(const QString &path, const QString &schemaName, Access access)
{
    m_connection->attach(path, schemaName, access == Access::ReadOnly);
}

void Database::detach(const QString &schemaName)
{
    m_connection->detach(schemaName);
}

} // namespace storage
