/*
 * Host-side file steps used where a file is saved: an atomic rename over a target followed by a
 * flush of the target's folder, a rename that refuses an existing name, a folder flush on its own,
 * and following a chain of symbolic links to the file a write would reach. Paths go through
 * nativePath, and each failure becomes a fileFailure carrying the system's error number.
 */
#include "platform/FileReplacement.h"

#include "platform/FileFailure.h"
#include "platform/PathRules.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform
{

namespace
{

const PathSyntax kSyntax = PathSyntax::posix();

// A link's text as the system gives it; nothing when the path is no link (or none at all).
std::optional<QString> linkText(const QString &path)
{
    // One byte over PATH_MAX, so that a result filling the whole buffer can be told apart from one
    // that fits.
    char target[PATH_MAX + 1];
    // readlink adds no terminating zero, so only length bytes are used below.
    const ssize_t length = ::readlink(nativePath(path).constData(), target, sizeof target);
    // EINVAL means the path exists but is no link, and ENOENT or ENOTDIR that it does not exist;
    // all three end the chain rather than fail.
    if (length < 0 && (errno == EINVAL || errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (length < 0)
        throw fileFailure(QStringLiteral("Impossible de lire le lien"), path, errno);
    // A result filling all PATH_MAX + 1 bytes may be cut short, so it is reported as a name too
    // long.
    if (size_t(length) == sizeof target)
        throw fileFailure(QStringLiteral("Impossible de lire le lien"), path, ENAMETOOLONG);
    return QFile::decodeName(QByteArray(target, length));
}

} // namespace

void syncFolder(const QString &folder)
{
    const int descriptor = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw fileFailure(QStringLiteral("Impossible d'ouvrir le dossier"), folder, errno, pathNotFound);
    const int result = ::fsync(descriptor);
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    ::close(descriptor);
    if (result != 0)
        throw fileFailure(QStringLiteral("Impossible d'enregistrer sur le disque le dossier"), folder, error,
                          pathNotFound);
}

void replaceFile(const QString &from, const QString &to)
{
    // std::rename replaces an existing target in one step.
    if (std::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        throw fileFailure(QStringLiteral("Impossible de remplacer"), to, errno);
    // Only the target's folder is flushed, since that is where the new name lives.
    syncFolder(parentPath(to, kSyntax));
}

int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only EINVAL and ENOSYS (renameat2 or the flag unsupported) lead to the link step; any other
    // error, EEXIST included, is returned as it stands.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // The file system cannot refuse a replacement by itself: a link fails on an existing name.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    // Success is reported whether or not the old name could be removed.
    return 0;
}

QString linkEnd(const QString &path)
{
    // The system's own limit on the links a path may pass through.
    constexpr int maximumLinks = 40;
    QString end = path;
    // passed runs from 0 to 40 inclusive, so a chain of exactly 40 links still resolves: its 41st
    // read finds no link.
    for (int passed = 0; passed <= maximumLinks; ++passed) {
        const std::optional<QString> target = linkText(end);
        if (!target)
            return end;
        // A relative target is read from the folder of the link that names it: "/d/a" naming "b"
        // gives "/d/b".
        end = target->startsWith(u'/') ? *target : joinPath(parentPath(end, kSyntax), *target, kSyntax);
    }
    throw fileFailure(QStringLiteral("Impossible de suivre le lien"), path, ELOOP);
}

} // namespace platform
