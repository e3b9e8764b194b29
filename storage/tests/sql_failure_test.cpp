/*
 * Produces each kind of storage failure for real on a file in a temporary folder and checks what
 * the thrown platform::Failure tells the user. Each kind's setup, such as cutting a file short,
 * writing random bytes or putting a folder over the journal's name, runs at once while the list is
 * built. The failing step itself is kept as a closure in FailureKind::produce and runs only in the
 * final loop. Holder plays another connection that holds an exclusive transaction.
 */
#include "storage/Compaction.h"
#include "storage/Database.h"
#include "storage/ErrorNumbers.h"

#include "storage/tests/support/Databases.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using storage::Access;
using storage::Database;
using testing_support::makeDatabase;
using testing_support::TempFolder;

namespace
{

// Schema of one two-column text table, used by most of the files made below.
const QString texts = QStringLiteral("CREATE TABLE TEXTS (KEY TEXT, VALUE TEXT);");

// Another workstation's connection, holding the file locked while it lives.
class Holder
{
public:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
    // be used in a constructor; without SQLITE_OPEN_CREATE the file must already exist.
    explicit Holder(const QString &path)
    {
        EXPECT_EQ(
            sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        // BEGIN EXCLUSIVE takes the file's exclusive lock at once, so outside WAL mode other
        // connections can neither read nor write until the destructor rolls back.
        EXPECT_EQ(sqlite3_exec(m_handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Holder()
    {
        // Rolling back ends the transaction and releases the lock before the handle is closed.
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_handle);
    }

private:
    sqlite3 *m_handle = nullptr;
};

// Fills a new TEXTS file with 500 rows of 200-character values in one transaction, about 100 KB
// spread over many pages, so cutting the file short removes pages that a full scan must read.
QString filledDatabase(const TempFolder &folder, const QString &name)
{
    const QString path = makeDatabase(folder, name, texts);
    Database database = Database::open(path);
    database.execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < 500; ++i)
        database.execute(QStringLiteral("INSERT INTO TEXTS VALUES (?, ?)"),
                         {QString::number(i), QString(200, QLatin1Char('x'))});
    database.execute(QStringLiteral("COMMIT"));
    return path;
}

// The expected number is compared on its low byte only; french and named must appear in the
// description, and file must appear there between single quotes.
struct FailureKind {
    const char *name;
    int number;
    const char *french; // in the description
    const char *named;  // the table or field named, if any
    QString file;       // the file named
    std::function<void()> produce;
};

} // namespace

// Each kind of failure produced for real on a file, and what the user reads of it.
TEST(SqlFailure, EachKindIsToldInFrenchWithItsFileAndSqlitesTextInBrackets)
{
    TempFolder folder;
    std::vector<FailureKind> kinds;

    {
        const QString path = filledDatabase(folder, QStringLiteral("TRUNCATED.MDB"));
        QFile file(path);
        // Cutting to a third keeps the start of the file but drops pages holding rows that the
        // count over every VALUE has to read.
        ASSERT_TRUE(file.resize(file.size() / 3));
        kinds.push_back({"damaged", 11, "endommagée", nullptr, path, [path] {
                             Database::open(path).openQuery(QStringLiteral("SELECT count(VALUE) FROM TEXTS"));
                         }});
    }
    {
        const QString path = folder.file(QStringLiteral("RANDOM.MDB"));
        QByteArray bytes(8192, Qt::Uninitialized);
        // A fixed seed makes the 8192 random bytes the same on every run.
        QRandomGenerator generator(12);
        for (char &byte : bytes)
            byte = static_cast<char>(generator.bounded(256));
        testing_support::writeFile(path, bytes);
        // A valid file to attach the random one to, so the description must name the attached
        // file's path and not this one.
        const QString main = makeDatabase(folder, QStringLiteral("MAIN.MDB"), texts);
        kinds.push_back({"not a database", storage::NotADatabase, "n'est pas une base de données", nullptr,
                         path, [path] { Database::open(path); }});
        kinds.push_back({"not a database, attached", storage::NotADatabase, "n'est pas une base de données",
                         nullptr, path,
                         [path, main] { Database::open(main).attach(path, QStringLiteral("OTHER")); }});
    }
    {
        const QString path = makeDatabase(folder, QStringLiteral("HELD.MDB"), texts);
        kinds.push_back(
            {"held by another workstation", SQLITE_BUSY, "occupée par un autre poste", nullptr, path, [path] {
                 Database database = Database::open(path);
                 // The wait for the lock is cut short.
                 database.execute(QStringLiteral("PRAGMA busy_timeout = 10"));
                 // Taken only after the open, so the lock is first met by the query; unwinding
                 // from the query's exception destroys the Holder and releases the lock.
                 const Holder otherWorkstation(path);
                 database.openQuery(QStringLiteral("SELECT * FROM TEXTS"));
             }});
    }
    {
        const QString path = makeDatabase(folder, QStringLiteral("TORBSTOC.MDB"), texts);
        kinds.push_back({"held by another workstation during a compaction", SQLITE_BUSY,
                         "occupée par un autre poste", nullptr, path, [path] {
                             // Here the lock is held before the compaction starts, and compacting
                             // in place must fail with the same busy number and text.
                             const Holder otherWorkstation(path);
                             storage::Compaction compaction(path);
                             compaction.compactInPlace();
                         }});
    }
    {
        const QString main = makeDatabase(folder, QStringLiteral("BDLOC.MDB"), texts);
        const QString other =
            makeDatabase(folder, QStringLiteral("BDTRAD.MDB"),
                         QStringLiteral("CREATE TABLE TTRAD (T_VALEUR TEXT, T_TRAD1 TEXT);"));
        // Returns a maker of closures: each one opens the main file, attaches the other read-only
        // under the schema name BDTRAD, then runs sql.
        const auto attached = [main, other](const QString &sql) {
            return [main, other, sql] {
                Database database = Database::open(main);
                database.attach(other, QStringLiteral("BDTRAD"), Access::ReadOnly);
                database.execute(sql);
            };
        };
        // The missing field belongs to the attached table, so the attached file is the one
        // expected, together with the table phrase.
        kinds.push_back({"missing field of an attached table", storage::FieldNotFound,
                         "Champ 'T_TRAD3' introuvable", "la table 'TTRAD'", other,
                         attached(QStringLiteral("INSERT INTO TEXTS SELECT T_VALEUR, BDTRAD.TTRAD.T_TRAD3 "
                                                 "FROM BDTRAD.TTRAD"))});
        kinds.push_back(
            {"missing field", storage::FieldNotFound, "Champ 'COMMENT' introuvable", nullptr, main,
             [main] { Database::open(main).execute(QStringLiteral("SELECT COMMENT FROM TEXTS")); }});
        kinds.push_back({"missing field written", storage::FieldNotFound, "Champ 'COMMENT' introuvable",
                         "la table 'TEXTS'", main, [main] {
                             Database::open(main).execute(
                                 QStringLiteral("INSERT INTO TEXTS (COMMENT) VALUES (1)"));
                         }});
        // TMP_TRAD is in neither file; the main file is the one expected, even though another is
        // attached.
        kinds.push_back({"missing table", storage::TableNotFound, "Table 'TMP_TRAD' introuvable", nullptr,
                         main, attached(QStringLiteral("DELETE FROM TMP_TRAD"))});
        // Qualified with BDTRAD, so the attached file is expected instead.
        kinds.push_back({"missing attached table", storage::TableNotFound, "Table 'TTRAD2' introuvable",
                         nullptr, other, attached(QStringLiteral("SELECT * FROM BDTRAD.TTRAD2"))});
    }
    {
        // Opened read-only: the engine refuses the write as for a file without write permission
        // (which the tests, run as root, cannot make).
        const QString path = makeDatabase(folder, QStringLiteral("READONLY.MDB"), texts);
        kinds.push_back({"read-only", SQLITE_READONLY, "lecture seule", nullptr, path, [path] {
                             Database::open(path, Access::ReadOnly)
                                 .execute(QStringLiteral("INSERT INTO TEXTS VALUES ('a', 'b')"));
                         }});
    }
    {
        // A full disk as the engine meets it: the file may not grow past its present size.
        const QString path = makeDatabase(folder, QStringLiteral("FULL.MDB"), texts);
        kinds.push_back({"full disk", SQLITE_FULL, "Disque plein", nullptr, path, [path] {
                             Database database = Database::open(path);
                             // Caps the file at two pages; one 20000-character value needs more,
                             // so the insert must fail with SQLITE_FULL.
                             database.execute(QStringLiteral("PRAGMA max_page_count = 2"));
                             database.execute(QStringLiteral("INSERT INTO TEXTS VALUES ('a', ?)"),
                                              {QString(20000, QLatin1Char('x'))});
                         }});
    }
    {
        // The journal that a write needs cannot be written: a folder holds its name.
        const QString path = makeDatabase(folder, QStringLiteral("NOJOURNAL.MDB"), texts);
        // The rollback journal goes to the file's path followed by -journal; a folder there keeps
        // it from being created, so the write must fail with an I/O error.
        ASSERT_TRUE(QDir().mkdir(path + QStringLiteral("-journal")));
        kinds.push_back(
            {"disk error", SQLITE_IOERR, "Erreur de lecture ou d'écriture", nullptr, path, [path] {
                 Database::open(path).execute(QStringLiteral("INSERT INTO TEXTS VALUES ('a', 'b')"));
             }});
    }

    for (const FailureKind &kind : kinds) {
        try {
            kind.produce();
            ADD_FAILURE() << kind.name << ": no failure";
        } catch (const platform::Failure &failure) {
            const QString text = failure.description();
            // Only the low eight bits are compared: SQLite's extended result codes keep the
            // primary code there, so any extended I/O error still matches SQLITE_IOERR.
            EXPECT_EQ(failure.number() & 0xff, kind.number & 0xff) << kind.name << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(kind.french)))
                << kind.name << ": " << text.toStdString();
            // The path must appear quoted, exactly as the test built it.
            EXPECT_TRUE(text.contains(QLatin1Char('\'') + kind.file + QLatin1Char('\'')))
                << kind.name << ": " << text.toStdString();
            if (kind.named) {
                EXPECT_TRUE(text.contains(QString::fromUtf8(kind.named)))
                    << kind.name << ": " << text.toStdString();
            }
            // SQLite's own text comes last, in brackets, so the closing bracket is the final
            // character.
            EXPECT_TRUE(text.endsWith(QLatin1Char(')'))) << kind.name << ": " << text.toStdString();
        }
    }
}
