#pragma once

#include "storage/UseMark.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace storage
{

// One open of a database file: its SQLite handle and the statements our cursors keep prepared
// on it. Shared by a Database, its copies and its cursors.
class StatementRun;

class Connection
{
public:
    Connection(const QString &resolvedPath, bool readOnly);
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    const QString &path() const { return m_path; }
    bool isReadOnly() const { return m_readOnly; }
    sqlite3 *handle() const { return m_handle; }

    // A statement prepared once and kept for the life of the connection.
    sqlite3_stmt *cachedStatement(const QString &sql);
    // A run of the kept statement of that SQL, which releaseReads() leaves alone until the run
    // ends; a statement of its own when the kept one is still running.
    std::unique_ptr<StatementRun> runKept(const QString &sql);

    // Keeps one read of the file open across the cursor moves of one event-loop turn, so that
    // each move does not lock and check the file again. It ends at the next turn of the event
    // loop, at releaseReads(), or when another connection of this process waits for the file.
    void holdReads();
    void releaseReads();
    // Ends the held read at the next turn of the event loop, or now when there is none.
    void releaseReadsWhenIdle();

    void attach(const QString &path, const QString &schemaName, bool readOnly);
    void detach(const QString &schemaName);

    // A list read whole passes through the page cache once: while such reads last (they may
    // nest), the cache keeps little room and frees the rest, which the list needs more.
    void beginWholeRead();
    void endWholeRead();

private:
    friend class StatementRun;

    // Declared first, so that the file is unmarked only once SQLite has closed it.
    std::unique_ptr<UseMark> m_mark;
    QString m_path;
    bool m_readOnly;
    sqlite3 *m_handle = nullptr;
    qint64 m_serial;
    sqlite3_stmt *m_readHolder = nullptr;
    bool m_releaseScheduled = false;
    int m_wholeReads = 0;
    QHash<QString, sqlite3_stmt *> m_statements;
    QSet<sqlite3_stmt *> m_running; // kept statements whose rows a caller is still reading
    std::map<QString, std::unique_ptr<UseMark>> m_attachedMarks;
};

// Runs a statement and, when the run ends, resets it (kept statements) or finalizes it.
class StatementRun
{
public:
    // A kept statement of the connection.
    StatementRun(Connection &connection, const QString &sql);
    explicit StatementRun(sqlite3_stmt *kept);
    // A statement of its own, finalized at the end; exactly one statement of SQL is allowed.
    StatementRun(sqlite3 *handle, const QString &sql);
    // A kept statement that the connection does not reset while the run lasts.
    StatementRun(Connection &connection, sqlite3_stmt *kept);
    StatementRun(const StatementRun &) = delete;
    StatementRun &operator=(const StatementRun &) = delete;
    ~StatementRun();

    sqlite3_stmt *get() const { return m_statement; }
    // Steps once: true on a row, false when done; a failure throws.
    bool step();

private:
    sqlite3_stmt *m_statement;
    bool m_owned;
    QSet<sqlite3_stmt *> *m_running = nullptr;
};

} // namespace storage
