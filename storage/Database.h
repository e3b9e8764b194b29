#pragma once

#include "storage/QueryCursor.h"
#include "storage/Rows.h"
#include "storage/TableCursor.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <utility>

namespace storage
{

class Connection;

enum class Access { ReadWrite, ReadOnly };

// An open database file. Copies share one connection (one open of the file); every failure
// throws platform::Failure with a description that can be shown as it stands.
class Database
{
public:
    // Opens an existing database file, shared. The path is resolved ignoring case. Fails
    // (without creating anything) when the file is missing or is not a database.
    static Database open(const QString &path, Access access = Access::ReadWrite);

    // The resolved path of the file.
    QString path() const;
    bool isReadOnly() const;

    // Runs one statement with its values bound to the "?" placeholders, in order; gives the
    // number of rows changed.
    int execute(const QString &sql, const QVariantList &values = {}) const;

    // A table-type cursor (it only reads) on the named table, on its first row in stored order.
    TableCursor openTable(const QString &table);

    // A cursor on the rows of a SELECT with bound values, read at once, on its first row.
    QueryCursor openQuery(const QString &sql, const QVariantList &values = {});

    // The rows of one statement with bound values, read as the caller steps through them; the
    // statement stays prepared for the next run of the same SQL.
    Rows query(const QString &sql, const QVariantList &values = {}) const;

    // Changes whenever the main file may have changed since it was last asked: a commit of another
    // connection (another workstation's included) or a row written through this one. Lists worked
    // out from the file stay valid while it stays the same.
    std::pair<qint64, qint64> changeMark() const;

    // Runs reading, which reads a list whole: meanwhile the page cache keeps little room, as the
    // rows pass through it once and the list needs the memory more.
    void readWhole(const std::function<void()> &reading) const;

    // Ends the read that the cursors' last moves keep open, now, so other workstations can write.
    void releaseReadLocks();
    // Ends that read as soon as the program is idle (the next turn of the event loop; at once
    // when there is no event loop), leaving it open for the moves still to come in this turn.
    void freeLocksWhenIdle();

    // Makes the tables of another existing database file reachable as "<schemaName>.<table>"
    // in statements of this one (same rules as open: nothing is created). A read-only attach
    // refuses every write to that file; on a read-only database every attach is read-only.
    void attach(const QString &path, const QString &schemaName, Access access = Access::ReadWrite);
    void detach(const QString &schemaName);

private:
    explicit Database(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> m_connection;
};

} // namespace storage
