/*
 * Manages one SQLite open of a database file and the statements run on it. A Connection marks the
 * file in use and opens it, retrying when the file was replaced in between. It then installs the
 * text functions and a busy handler and registers itself by serial among this process's open
 * connections. Kept statements are prepared once per SQL text. StatementRun wraps each run and
 * resets or finalizes it at its end, while m_running stops releaseReads from resetting a statement
 * whose rows are still being read. A held read ends at the next event-loop turn, on demand, or
 * through the busy handler when another connection here waits.
 */
#include "storage/Connection.h"

#include "storage/BusyWait.h"
#include "storage/DatabaseFile.h"
#include "storage/ErrorNumbers.h"
#include "storage/FrenchOrder.h"
#include "storage/SqliteValues.h"
#include "storage/TextCollation.h"

#include "storage/SqliteVersion.h"
#include "storage/TextContains.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace storage
{

namespace
{

// A negative cache_size counts KiB, so this allows 8192 KiB, that is 8 MiB, of pages.
constexpr const char *UsualPageCache = "PRAGMA cache_size = -8192";
// 512 KiB while whole reads last, freeing the rest of the usual 8 MiB.
constexpr const char *WholeReadPageCache = "PRAGMA cache_size = -512";

qint64 newSerial()
{
    // Serials start at 1 and are not reused, so a deferred release that finds no entry for its
    // serial knows the connection is gone.
    static qint64 opened = 0;
    return ++opened;
}

// The open connections of this process: one thread, so a wait on a lock that one of them holds
// would never end by itself.
std::map<qint64, Connection *> &openConnections()
{
    static std::map<qint64, Connection *> connections;
    return connections;
}

// SQLite's busy handler, whose attempt is 0 on the first call for a lock. That first call ends the
// reads held by this process's own connections, since nothing else would end them while this
// thread waits, and retries at once. Later calls sleep 5 ms each and return 0, letting SQLite
// report busy, once attempt times 5 exceeds kBusyTimeoutMilliseconds. By attempt 3, for instance,
// two pauses of 5 ms have passed.
int waitForLock(void *, int attempt)
{
    if (attempt == 0) {
        for (const auto &[serial, connection] : openConnections())
            connection->releaseReads();
        return 1;
    }
    constexpr int pauseMilliseconds = 5;
    if (attempt * pauseMilliseconds > kBusyTimeoutMilliseconds)
        return 0;
    QThread::msleep(pauseMilliseconds);
    return 1;
}

sqlite3 *openHandle(const QString &resolvedPath, bool readOnly)
{
    // SQLITE_OPEN_URI makes SQLite read the path as a URI, which carries the read-only choice.
    const QByteArray uri = databaseUri(resolvedPath, readOnly).toUtf8();
    sqlite3 *handle = nullptr;
    // One thread uses a connection: SQLite need not lock it at every call.
    const int flags =
        SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (sqlite3_open_v2(uri.constData(), &handle, flags, nullptr) != SQLITE_OK) {
        // The failure is built before closing because its message comes from the handle; SQLite
        // may return a handle even when the open fails, so it is closed either way.
        const platform::Failure failure = sqlFailure(handle, resolvedPath);
        sqlite3_close_v2(handle);
        throw failure;
    }
    return handle;
}

// Marks the file in use and has SQLite open it. The two open the path apart: when another program
// renamed a file over it in between, SQLite holds a file that the mark is not on, so both are made
// again. (A file renamed over the path after SQLite's open only costs a retry.)
template <typename Open, typename Close>
std::unique_ptr<UseMark> openMarked(const QString &path, const Open &open, const Close &close)
{
    // A mismatched attempt closes SQLite before its mark is dropped at the end of the loop body,
    // so the stale mark goes only after the close.
    constexpr int attempts = 8;
    for (int attempt = 1;; ++attempt) {
        auto mark = std::make_unique<UseMark>(path, UseMark::Kind::Shared, kBusyTimeoutMilliseconds);
        open();
        // A mark still on the file at the path means the mark and SQLite opened the same file.
        if (mark->isOn(path))
            return mark;
        close();
        // After the eighth mismatch the replacement is reported as the database being in use.
        if (attempt == attempts)
            throw platform::Failure(
                QStringLiteral("La base de données '%1' est remplacée pendant son ouverture").arg(path),
                DatabaseInUse);
    }
}

} // namespace

Connection::Connection(const QString &resolvedPath, bool readOnly)
    : m_path(resolvedPath), m_readOnly(readOnly), m_serial(newSerial())
{
    requireSqliteVersion();
    // The close lambda nulls m_handle, so a failed attempt leaves no closed handle behind.
    m_mark = openMarked(
        resolvedPath, [&] { m_handle = openHandle(resolvedPath, readOnly); },
        [&] {
            sqlite3_close_v2(m_handle);
            m_handle = nullptr;
        });
    try {
        // Registered on the handle, so every statement of this connection can use these collations
        // and functions.
        installCaseFoldCollation(m_handle);
        installFrenchSortKey(m_handle);
        installContainsFunction(m_handle);
        // Installed before the first read below, so even the schema check waits through
        // waitForLock.
        sqlite3_busy_handler(m_handle, waitForLock, nullptr);
        // Room for the indexes of the suite's larger tables, so seeks seldom read the disk.
        sqlite3_exec(m_handle, UsualPageCache, nullptr, nullptr, nullptr);
        requireReadableSchema(m_handle, QStringLiteral("main"), resolvedPath);
        // Stepped only by holdReads; once stepped, it keeps a read transaction open until it is
        // reset.
        if (sqlite3_prepare_v2(m_handle, "SELECT count(*) FROM sqlite_master", -1, &m_readHolder, nullptr) !=
            SQLITE_OK)
            throw sqlFailure(m_handle);
    } catch (...) {
        // The destructor does not run for a throwing constructor, so cleanup happens here.
        // sqlite3_finalize accepts a null statement, and m_mark, already built, unmarks the file
        // after this close.
        sqlite3_finalize(m_readHolder);
        sqlite3_close_v2(m_handle);
        throw;
    }
    // Registered only once fully built, so waitForLock never reaches a half-made connection.
    openConnections()[m_serial] = this;
}

Connection::~Connection()
{
    // Unregistered first, so neither the busy handler nor a pending release reaches it during
    // teardown.
    openConnections().erase(m_serial);
    sqlite3_finalize(m_readHolder);
    // Every statement is finalized before the close, and m_mark, destroyed after this body,
    // unmarks the file only once it is closed.
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close_v2(m_handle);
}

sqlite3_stmt *Connection::cachedStatement(const QString &sql)
{
    // value gives nullptr for SQL not prepared yet.
    if (sqlite3_stmt *kept = m_statements.value(sql))
        return kept;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be reused many times. On failure
    // nothing is cached, so the next call prepares again.
    if (sqlite3_prepare_v3(m_handle, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw sqlFailure(m_handle);
    m_statements.insert(sql, statement);
    return statement;
}

std::unique_ptr<StatementRun> Connection::runKept(const QString &sql)
{
    sqlite3_stmt *kept = cachedStatement(sql);
    // Another run of the same SQL is still reading the kept statement, and sharing it would lose
    // that caller's place. This run therefore gets a statement of its own, finalized when it ends.
    if (m_running.contains(kept))
        return std::make_unique<StatementRun>(m_handle, sql);
    return std::make_unique<StatementRun>(*this, kept);
}

void Connection::holdReads()
{
    // Nothing is done when the holder is already stepped, meaning the read is held, or when its
    // step gives no row.
    if (sqlite3_stmt_busy(m_readHolder) || sqlite3_step(m_readHolder) != SQLITE_ROW)
        return;
    // Without an event loop the read stays open until releaseReads().
    if (QCoreApplication::instance())
        releaseReadsWhenIdle();
}

void Connection::releaseReads()
{
    // Resetting ends the read transaction each stepped statement keeps open.
    sqlite3_reset(m_readHolder);
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        if (!m_running.contains(statement))
            sqlite3_reset(statement);
}

void Connection::releaseReadsWhenIdle()
{
    if (!QCoreApplication::instance()) {
        releaseReads();
        return;
    }
    // One pending release covers every read held until it runs.
    if (m_releaseScheduled)
        return;
    m_releaseScheduled = true;
    // The timer captures the serial, not this, because the connection may be destroyed before it
    // fires; a serial no longer found means it is gone.
    QTimer::singleShot(0, QCoreApplication::instance(), [serial = m_serial] {
        const auto found = openConnections().find(serial);
        if (found == openConnections().end())
            return;
        // Cleared before the release, so a read held after this turn schedules a new one.
        found->second->m_releaseScheduled = false;
        found->second->releaseReads();
    });
}

void Connection::attach(const QString &path, const QString &schemaName, bool readOnly)
{
    // Resolved first, so a missing file fails before anything changes.
    const QString resolved = existingDatabaseFile(path);
    releaseReads();
    auto mark = openMarked(
        resolved,
        [&] {
            StatementRun attaching(m_handle,
                                   QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoted(schemaName)));
            // The attached file is opened read-only when either this attach or the whole
            // connection is read-only.
            bindValue(attaching.get(), 1, databaseUri(resolved, readOnly || m_readOnly));
            // A refused attach is a failure of the attached file, not of this connection's.
            if (sqlite3_step(attaching.get()) != SQLITE_DONE)
                throw sqlFailure(m_handle, path);
        },
        [&] { detach(schemaName); });
    try {
        // Checked once the mark matched; a schema that cannot be read is detached before the
        // failure goes on, and the local mark is dropped after that.
        requireReadableSchema(m_handle, schemaName, path);
    } catch (...) {
        detach(schemaName);
        throw;
    }
    // Keyed by the lowercased name, as SQLite schema names ignore case, so detach("Other") finds a
    // mark stored for "other". An earlier mark under the same key is replaced.
    m_attachedMarks[schemaName.toLower()] = std::move(mark);
}

void Connection::detach(const QString &schemaName)
{
    releaseReads();
    StatementRun detaching(m_handle, QStringLiteral("DETACH DATABASE %1").arg(quoted(schemaName)));
    detaching.step();
    // Erased only after DETACH succeeded, so the file is unmarked once SQLite let it go; a failing
    // DETACH throws and keeps the mark.
    m_attachedMarks.erase(schemaName.toLower());
}

void Connection::beginWholeRead()
{
    // Only the first begin and the last end switch the cache: begin, begin, end keeps 512 KiB, and
    // the next end brings back 8 MiB.
    if (m_wholeReads++ == 0)
        sqlite3_exec(m_handle, WholeReadPageCache, nullptr, nullptr, nullptr);
}

void Connection::endWholeRead()
{
    if (--m_wholeReads == 0)
        sqlite3_exec(m_handle, UsualPageCache, nullptr, nullptr, nullptr);
}

// Uses the kept statement without entering it in m_running, so releaseReads may reset it
// meanwhile.
StatementRun::StatementRun(Connection &connection, const QString &sql)
    : StatementRun(connection.cachedStatement(sql))
{
}

StatementRun::StatementRun(sqlite3_stmt *kept) : m_statement(kept), m_owned(false) {}

StatementRun::StatementRun(Connection &connection, sqlite3_stmt *kept)
    : m_statement(kept), m_owned(false), m_running(&connection.m_running)
{
    // Entered so releaseReads skips it until this run ends.
    m_running->insert(kept);
}

StatementRun::StatementRun(sqlite3 *handle, const QString &sql) : m_statement(nullptr), m_owned(true)
{
    const QByteArray text = sql.toUtf8();
    const char *rest = nullptr;
    // rest points past the first statement, so whatever follows it can be checked.
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &m_statement, &rest) !=
        SQLITE_OK)
        throw sqlFailure(handle);
    // SQL holding no statement, such as only whitespace or a comment, prepares to null.
    if (!m_statement)
        throw platform::Failure(QStringLiteral("Instruction SQL vide"), InvalidArgument);
    // Only whitespace may follow: "SELECT 1;  " passes, while "SELECT 1; SELECT 2" is finalized
    // and refused.
    if (!QByteArray(rest).trimmed().isEmpty()) {
        sqlite3_finalize(m_statement);
        throw platform::Failure(QStringLiteral("Une seule instruction SQL est permise : %1").arg(sql),
                                InvalidArgument);
    }
}

StatementRun::~StatementRun()
{
    if (m_owned) {
        sqlite3_finalize(m_statement);
        return;
    }
    // Removed from the connection's set, since the run no longer reads its rows.
    if (m_running)
        m_running->remove(m_statement);
    sqlite3_reset(m_statement);
    // Bindings are cleared too, so the next run of the kept statement starts with no values left
    // from this one.
    sqlite3_clear_bindings(m_statement);
}

bool StatementRun::step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Any other result, a busy file or a constraint error for instance, throws with the message of
    // the statement's own database handle.
    throw sqlFailure(sqlite3_db_handle(m_statement));
}

} // namespace storage
