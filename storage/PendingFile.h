#pragma once

#include <QString>
#include <QStringList>

namespace storage
{

// A new file written under a temporary name of its own beside its final path and given that
// path only once it is complete and flushed, replacing the file there. The temporary is
// created exclusively (O_CREAT | O_EXCL) under a unique name that no pattern of the suite
// matches, so one left behind by a killed run blocks no later run. Until named, the final path
// is untouched; the destructor removes the temporary, and only while it is still our file.
class PendingFile
{
public:
    // finalPath: resolved, in an existing folder. Fails when the temporary cannot be created.
    explicit PendingFile(const QString &finalPath);
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    ~PendingFile();

    const QString &finalPath() const { return m_finalPath; }
    const QString &temporaryPath() const { return m_temporaryPath; }
    // Open for reading and writing until the file is named.
    int descriptor() const { return m_descriptor; }

    // Gives the file the owner, group and permission bits of the one at path, when there is one:
    // the owner only where the process may (as root), the group where it is one of the process's.
    // Returns false when the group could not be given; the bits are given all the same.
    bool takePermissionsOf(const QString &path);

    // Writes the bytes at the current offset, all of them or a failure (a full disk included).
    void write(const QByteArray &bytes);

    // Flushes the contents, renames the temporary over the final path in one step (replacing the
    // file there) and flushes the folder, so the name survives a crash.
    void replaceFinal();

    // Flushes the contents and gives the file the final path only while no file has it, so one
    // that appeared meanwhile is never replaced; false then, and the final path stays untouched.
    bool nameIfFree();

    // The temporaries that pending files of the final path left behind (a process killed
    // before naming its file), with the journal that SQLite may have left beside each.
    static QStringList leftoversOf(const QString &finalPath);

private:
    void flush();
    void closeNamed();

    QString m_finalPath;
    QString m_temporaryPath;
    int m_descriptor = -1;
};

} // namespace storage
