/*
 * File queries and changes on host paths. Each path first goes through resolveCase, so callers may
 * name files in any case, and each failure becomes a fileFailure. listFiles does the folder
 * reading, filtering and sorting; fileMatches splits a pattern into folder and name and picks the
 * first entry listFiles returns.
 */
#include "platform/Files.h"

#include "platform/CaseResolution.h"
#include "platform/FileFailure.h"
#include "platform/FileReplacement.h"
#include "platform/PathRules.h"
#include "platform/Wildcard.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

bool hasType(const QString &path, mode_t type)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts as an ordinary file, and a
    // broken link counts as nothing.
    return ::stat(nativePath(resolveCase(path)).constData(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

bool byNameIgnoringCase(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    // Names equal apart from case are ordered case-sensitively, so the order is total: "A" sorts
    // before "a" because 'A' is the lower code.
    return order != 0 ? order < 0 : a < b;
}

} // namespace

bool isOrdinaryFile(const QString &path)
{
    return hasType(path, S_IFREG);
}

bool isFolder(const QString &path)
{
    return hasType(path, S_IFDIR);
}

QStringList listFiles(const QString &folder, const QString &pattern)
{
    // An empty folder stands for the current directory.
    const QString resolved = resolveCase(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(nativePath(resolved).constData());
    // The error names the folder as the caller gave it, not its resolved form.
    if (!dir)
        throw fileFailure(QStringLiteral("Impossible de lire le dossier"), folder, errno, pathNotFound);
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // The "." test also drops the "." and ".." entries.
        if (name.startsWith(QLatin1Char('.')) || !wildcardMatches(pattern, name))
            continue;
        struct stat info;
        // Each entry is stat'ed through the resolved folder, so links are followed here as in
        // hasType.
        const QByteArray full = nativePath(joinPath(resolved, name, PathSyntax::posix()));
        if (::stat(full.constData(), &info) == 0 && S_ISREG(info.st_mode))
            names.append(name);
    }
    ::closedir(dir);
    // readdir gives no set order, so the names are sorted here.
    std::sort(names.begin(), names.end(), byNameIgnoringCase);
    return names;
}

QString fileMatches(const QString &pattern)
{
    const PathSyntax syntax = PathSyntax::posix();
    const QString name = lastComponent(pattern, syntax);
    // A pattern ending in "/" has no name to match and gives "".
    if (name.isEmpty())
        return QString();
    const QString folder =
        pattern.contains(QLatin1Char('/')) ? parentPath(pattern, syntax) : QStringLiteral(".");
    // Testing the folder first turns a missing folder into "" instead of the throw from listFiles.
    if (!isFolder(folder))
        return QString();
    const QStringList found = listFiles(folder, name);
    return found.isEmpty() ? QString() : found.first();
}

void deleteFile(const QString &path)
{
    if (::unlink(nativePath(resolveCase(path)).constData()) != 0)
        throw fileFailure(QStringLiteral("Impossible de supprimer"), path, errno);
}

void linkFile(const QString &existing, const QString &newName)
{
    // Both names are resolved; link fails with EEXIST when the new name already exists.
    if (::link(nativePath(resolveCase(existing)).constData(), nativePath(resolveCase(newName)).constData()) !=
        0)
        throw fileFailure(QStringLiteral("Impossible de donner à %1 le second nom").arg(existing), newName,
                          errno);
}

QString currentDirectory()
{
    char buffer[PATH_MAX];
    // getcwd fails, with ERANGE, when the path does not fit in PATH_MAX bytes.
    if (!::getcwd(buffer, sizeof buffer))
        throw fileFailure(QStringLiteral("Impossible de lire le dossier courant"), QString(), errno);
    return QFile::decodeName(buffer);
}

void setCurrentDirectory(const QString &path)
{
    if (::chdir(nativePath(resolveCase(path)).constData()) != 0)
        throw fileFailure(QStringLiteral("Impossible de passer au dossier"), path, errno, pathNotFound);
}

QString programFolder()
{
    char buffer[PATH_MAX];
    // One byte is held back from the buffer; the length read is what bounds the text.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length < 0)
        throw fileFailure(QStringLiteral("Impossible de trouver le programme en cours"),
                          QStringLiteral("/proc/self/exe"), errno);
    // The parent of the executable's path is the folder that holds it.
    return parentPath(QFile::decodeName(QByteArray(buffer, length)), PathSyntax::posix());
}

} // namespace platform
