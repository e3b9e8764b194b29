#pragma once

#include <QString>

namespace platform
{

// Renames the file over the target in one step (the target, when it exists, is replaced) and
// flushes the target's folder, so the new name survives a crash. Host paths, used as given.
// Throws platform::Failure naming the target, the file the user knows.
void replaceFile(const QString &from, const QString &to);

// Renames the file to the target only while no file has that name: a rename that never replaces,
// else, where the file system cannot refuse by itself, a hard link and the first name removed.
// Host paths, used as given. Returns 0, or the system's error number (EEXIST: a file has it).
int renameWithoutReplacing(const QString &from, const QString &to);

// Flushes the folder's entries (names created, renamed or removed in it) to the disk.
void syncFolder(const QString &folder);

// The file that a write through the path reaches: the path itself, or the end of the chain of
// symbolic links it names (a relative link read from its own folder), which may not exist yet.
// Throws platform::Failure naming the path when a link cannot be read or the chain loops.
QString linkEnd(const QString &path);

} // namespace platform
