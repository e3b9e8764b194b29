#pragma once

#include "platform/Failure.h"

#include <QString>
#include <optional>

namespace storage
{

// The oldest SQLite the layer works with: it names the files of a connection through
// sqlite3_db_name and writes with UPDATE ... RETURNING (3.39 is what the build requires too).
constexpr int MinimumSqliteVersion = 3039000;

// Why a program cannot work with the SQLite library of that version (SQLite's number and text),
// nullopt when it can.
std::optional<platform::Failure> sqliteVersionRefusal(int versionNumber, const QString &versionText);

// Fails when the SQLite library loaded at run time is older than the one the build required (a
// library replaced after the build).
void requireSqliteVersion();

} // namespace storage
