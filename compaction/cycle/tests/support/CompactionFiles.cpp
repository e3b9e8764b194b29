/*
 * Builds and inspects small SQLite databases for the compaction tests through the storage layer,
 * and asks the sqlite3 command about integrity. makeDatabase writes a known marker and filler
 * rows, then deletes half of them so the file has free pages. readMarker and rowsDigest read the
 * files back after a run. The digest covers every row of both tables, so a database can be
 * compared with its backup or with itself before a crash. Unreadable files surface as
 * platform::Failure.
 */
#include "compaction/cycle/tests/support/CompactionFiles.h"

#include "platform/Failure.h"
#include "storage/CreateDatabase.h"
#include "storage/Database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

namespace testing_support
{

namespace
{

// Each filler row carries a random blob of this size. The default fillerBytes of 64 * 1024
// therefore gives 16 rows.
constexpr int kFillerRowBytes = 4096;

} // namespace

void makeDatabase(const QString &path, const QString &marker, qint64 fillerBytes)
{
    storage::createDatabase(path, QStringLiteral("CREATE TABLE TMARK (MARK_TEXT TEXT);"
                                                 "CREATE TABLE TFILL (FILL_NUM INTEGER, FILL_DATA BLOB);"));
    storage::Database database = storage::Database::open(path);
    database.execute(QStringLiteral("INSERT INTO TMARK (MARK_TEXT) VALUES (?)"), {marker});
    // At least 2 rows, so the even-number deletion always frees something. For example,
    // fillerBytes 0 gives rows 0 and 1, and row 0 is deleted; 65536 gives 16 rows and deletes 8.
    const qint64 rows = std::max<qint64>(2, fillerBytes / kFillerRowBytes);
    // The explicit transaction commits all filler inserts once instead of once per statement.
    database.execute(QStringLiteral("BEGIN"));
    for (qint64 row = 0; row < rows; ++row)
        database.execute(QStringLiteral("INSERT INTO TFILL (FILL_NUM, FILL_DATA) VALUES (?, randomblob(?))"),
                         {row, kFillerRowBytes});
    database.execute(QStringLiteral("COMMIT"));
    database.execute(QStringLiteral("DELETE FROM TFILL WHERE FILL_NUM % 2 = 0"));
}

QString readMarker(const QString &path)
{
    storage::Database database = storage::Database::open(path, storage::Access::ReadOnly);
    storage::QueryCursor marks = database.openQuery(QStringLiteral("SELECT MARK_TEXT FROM TMARK"));
    // A TMARK table with no row throws rather than returning an empty marker.
    if (marks.atEnd())
        throw platform::Failure(QStringLiteral("No marker in %1").arg(path));
    return marks.value(0).toString();
}

QByteArray rowsDigest(const QString &path)
{
    storage::Database database = storage::Database::open(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Rows are read in rowid order so that equal contents always give an equal digest.
    for (const QString &query : {QStringLiteral("SELECT MARK_TEXT FROM TMARK ORDER BY rowid"),
                                 QStringLiteral("SELECT FILL_NUM, FILL_DATA FROM TFILL ORDER BY rowid")}) {
        for (storage::QueryCursor rows = database.openQuery(query); !rows.atEnd(); rows.moveNext()) {
            // The NUL after each value keeps column boundaries in the digest, so "ab","c" and
            // "a","bc" hash differently.
            for (int column = 0; column < rows.fieldNames().size(); ++column)
                digest.addData(rows.value(column).toByteArray() + '\0');
        }
    }
    return digest.result().toHex();
}

QString integrityCheck(const QString &path)
{
    QProcess sqlite3;
    sqlite3.start(QStringLiteral("sqlite3"), {path, QStringLiteral("PRAGMA integrity_check")});
    // If sqlite3 cannot start or exceeds 60 s, this text is returned instead of "ok".
    if (!sqlite3.waitForFinished(60000))
        return QStringLiteral("sqlite3 did not finish");
    // stderr is appended so an sqlite3 error message shows up in the compared text.
    return QString::fromUtf8(sqlite3.readAllStandardOutput() + sqlite3.readAllStandardError()).trimmed();
}

void makeTextFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw platform::Failure(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace testing_support
