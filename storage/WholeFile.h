#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace storage
{

// A small file (the INI files) read and written whole. Several workstations and programs edit the
// same files, so a write replaces a file only as its owner allows and only by a complete one:
// - the path is resolved ignoring case; a symbolic link stays a link and the write goes to its
//   end, which must be a regular file or none (anything else is refused, naming it);
// - a file is replaced only where the user could have written it in place (the real user's write
//   permission on it), else "permission refusée" and nothing changes;
// - the new file is written under a temporary name beside it, flushed, then renamed over it with
//   the old file's mode, group and, where the process may, owner: a process that cannot give the
//   file its group is refused too, as the group is what lets the others write it;
// - a missing file is created exclusively: never over one that appeared meanwhile;
// - a failure at any step (full disk, read-only folder...) leaves the old file as it was and
//   throws platform::Failure naming the file.

// What a file held when read: its bytes, or nothing when there was no regular file at the path.
using FileContents = std::optional<QByteArray>;

// The file's bytes; nothing when there is no file, or something other than a regular file (a
// named pipe is never opened for reading). Throws platform::Failure when it cannot be read.
FileContents readWholeFile(const QString &path);

// Replaces (or creates) the file at path with one holding the bytes.
void writeWholeFile(const QString &path, const QByteArray &bytes);

// The same, only while the file still holds what was read (nothing: still no file). Returns false,
// having written nothing, when another program changed, removed or created it since.
bool writeWholeFileIfUnchanged(const QString &path, const QByteArray &bytes, const FileContents &read);

} // namespace storage
