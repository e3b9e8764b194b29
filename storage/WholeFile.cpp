/*
 * Reads and writes small files whole. readWholeFile refuses anything but a regular file, opens it
 * without blocking, checks it again with fstat and reads it in 4096-byte chunks. Both writers go
 * through writeChecked. There targetOf resolves the case and the link's end and checks them. A
 * PendingFile beside that end then takes the bytes and the old file's permissions, and is either
 * put over the existing file or given the free name.
 */
#include "storage/WholeFile.h"

#include "storage/PendingFile.h"

#include "platform/CaseResolution.h"
#include "platform/FileFailure.h"
#include "platform/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage
{

namespace
{

const QString Save = QStringLiteral("Impossible d'enregistrer");
const QString Read = QStringLiteral("Impossible de lire");

QString kindOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFDIR:
        return QStringLiteral("un dossier");
    case S_IFIFO:
        return QStringLiteral("un tube nommé");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("un périphérique");
    case S_IFSOCK:
        return QStringLiteral("une prise de communication");
    default:
        return QStringLiteral("un fichier spécial");
    }
}

platform::Failure notRegular(const QString &what, const QString &path, const QString &end, mode_t mode)
{
    // The cause names the link's end only when it differs from the path given, so a plain special
    // file is described directly.
    const QString cause = end == path
                              ? QStringLiteral("c'est %1 et non un fichier ordinaire").arg(kindOf(mode))
                              : QStringLiteral("le lien mène à %1, qui est %2 et non un fichier ordinaire")
                                    .arg(end, kindOf(mode));
    constexpr int pathFileAccessError = 75;
    return platform::Failure(QStringLiteral("%1 %2 : %3").arg(what, path, cause), pathFileAccessError);
}

// The regular file that a write to path replaces, and whether it exists.
struct Target {
    QString end;
    bool exists = false;
};

Target targetOf(const QString &path)
{
    const QString resolved = platform::resolveCase(path);
    const QString end = platform::linkEnd(resolved);
    const QByteArray native = platform::nativePath(end);
    struct stat info;
    // A missing end is no error, as the write then creates it. Any other stat failure stops the
    // save, naming the end.
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOENT)
            return {end, false};
        throw platform::fileFailure(Save, end, errno);
    }
    if (!S_ISREG(info.st_mode))
        throw notRegular(Save, resolved, end, info.st_mode);
    // The real user's permission, as an in-place write by that user would meet it.
    if (::access(native.constData(), W_OK) != 0)
        throw platform::fileFailure(Save, end, errno);
    return {end, true};
}

// Writes the file unless `read` is given and the file no longer holds it: false then.
bool writeChecked(const QString &path, const QByteArray &bytes, const FileContents *read)
{
    const Target target = targetOf(path);
    PendingFile file(target.end);
    if (target.exists && !file.takePermissionsOf(target.end))
        throw platform::fileFailure(Save, target.end, EPERM);
    file.write(bytes);
    // The reread falls after the bytes are written and before they take the name. With read
    // holding nothing, a file that appeared since reads as bytes, differs, and gives false with
    // nothing replaced.
    if (read && readWholeFile(target.end) != *read)
        return false;
    if (target.exists) {
        file.replaceFinal();
        return true;
    }
    // A missing target is named only while the name is still free. If another program created it
    // meanwhile, the conditional write gives false and the plain one fails with EEXIST.
    if (file.nameIfFree())
        return true;
    if (read)
        return false;
    throw platform::fileFailure(Save, target.end, EEXIST);
}

} // namespace

FileContents readWholeFile(const QString &path)
{
    const QString resolved = platform::resolveCase(path);
    const QByteArray native = platform::nativePath(resolved);
    struct stat info;
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw platform::fileFailure(Read, resolved, errno);
    }
    // A named pipe is never opened (it would wait for a writer), nor a device (it may act on it);
    // what lies there once opened is checked again.
    if (!S_ISREG(info.st_mode))
        throw notRegular(Read, resolved, resolved, info.st_mode);
    // O_NONBLOCK keeps the open from waiting should a pipe take the path after the stat; the fstat
    // below then refuses it.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw platform::fileFailure(Read, resolved, errno);
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        throw notRegular(Read, resolved, resolved, info.st_mode);
    }
    QByteArray bytes;
    for (;;) {
        char chunk[4096];
        const ssize_t done = ::read(descriptor, chunk, sizeof chunk);
        // A read interrupted by a signal is retried. Only a zero count ends the loop, so a short
        // read is never taken for the end.
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0) {
            const int error = errno;
            ::close(descriptor);
            throw platform::fileFailure(Read, resolved, error);
        }
        if (done == 0)
            break;
        bytes.append(chunk, done);
    }
    ::close(descriptor);
    return bytes;
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    writeChecked(path, bytes, nullptr);
}

bool writeWholeFileIfUnchanged(const QString &path, const QByteArray &bytes, const FileContents &read)
{
    return writeChecked(path, bytes, &read);
}

} // namespace storage
