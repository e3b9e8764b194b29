/*
 * Checks the SQLite version twice: at build time against the headers through the preprocessor, and
 * at run time against the library actually loaded.
 */
#include "storage/SqliteVersion.h"

#include <sqlite3.h>

#if SQLITE_VERSION_NUMBER < 3039000
#error "SQLite 3.39 or later is required"
#endif

namespace storage
{

std::optional<platform::Failure> sqliteVersionRefusal(int versionNumber, const QString &versionText)
{
    if (versionNumber >= MinimumSqliteVersion)
        return std::nullopt;
    return platform::Failure(
        QStringLiteral("La bibliothèque SQLite installée (version %1) est trop ancienne : les bases de "
                       "données demandent la version 3.39 ou une plus récente")
            .arg(versionText));
}

void requireSqliteVersion()
{
    // Computed once, on the first call. Each later call throws a copy of the same refusal, or
    // nothing.
    static const std::optional<platform::Failure> refusal =
        sqliteVersionRefusal(sqlite3_libversion_number(), QString::fromUtf8(sqlite3_libversion()));
    if (refusal)
        throw *refusal;
}

} // namespace storage
