/*
 * Writes a new file under a random temporary name beside its final path, then moves it onto that
 * path once its contents are flushed. The constructor creates the temporary and opens a descriptor
 * to it. write and takePermissionsOf work through that descriptor. replaceFinal or nameIfFree then
 * flush, name the file and end with closeNamed, which sets the descriptor to -1 so the destructor
 * leaves the named file alone. If the file is never named, the destructor unlinks the temporary.
 * Each failure throws a platform::Failure that names the final path.
 */
#include "storage/PendingFile.h"

#include "platform/CaseResolution.h"
#include "platform/FileFailure.h"
#include "platform/FileReplacement.h"
#include "platform/Files.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage
{

namespace
{

// Shared by temporaryName and the pattern in leftoversOf, so every name made here is one
// leftoversOf recognises: 8 characters out of 36.
constexpr int kSuffixLength = 8;
// Parent, last component and joins are split on '/'.
const platform::PathSyntax kSyntax = platform::PathSyntax::posix();

// Ends in neither ".mdb" nor ".bakmdb", so no listing of the suite takes it for a database.
QString temporaryName(const QString &finalPath)
{
    // sizeof counts the terminating NUL, hence the -1: bounded(36) gives 0..35, one of the 36
    // characters.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int index = 0; index < kSuffixLength; ++index)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    // Example: "/data/x.mdb" gives "/data/x.mdb.<8 characters>.tmp".
    return finalPath + QLatin1Char('.') + suffix + QStringLiteral(".tmp");
}

platform::Failure saveFailure(const QString &finalPath, int error)
{
    return platform::fileFailure(QStringLiteral("Impossible d'enregistrer"), finalPath, error);
}

// Compares device and inode of the open descriptor with those of the name. lstat does not follow a
// symbolic link, so a link put under the name counts as another file. A failed call on either side
// gives false.
bool sameFile(int descriptor, const QString &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(descriptor, &opened) == 0 &&
           ::lstat(platform::nativePath(path).constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

PendingFile::PendingFile(const QString &finalPath) : m_finalPath(finalPath)
{
    // Only a name collision (EEXIST) is retried with a fresh suffix. Any other error ends the loop
    // at once, and 16 collisions in a row throw with EEXIST.
    constexpr int attempts = 16;
    int error = EEXIST;
    for (int attempt = 0; attempt < attempts && error == EEXIST; ++attempt) {
        m_temporaryPath = temporaryName(finalPath);
        // O_EXCL makes open fail on an existing name, so no existing file is ever opened or
        // overwritten. 0666 is still reduced by the umask.
        m_descriptor = ::open(platform::nativePath(m_temporaryPath).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            return;
        error = errno;
    }
    throw saveFailure(finalPath, error);
}

PendingFile::~PendingFile()
{
    // -1 once the file has been named by closeNamed: there is no temporary left to remove.
    if (m_descriptor < 0)
        return;
    // Whatever lies under the temporary name now is removed only when it is still the file we made.
    if (sameFile(m_descriptor, m_temporaryPath))
        ::unlink(platform::nativePath(m_temporaryPath).constData());
    ::close(m_descriptor);
}

bool PendingFile::takePermissionsOf(const QString &path)
{
    struct stat info;
    // stat follows symbolic links, so the rights come from the target. With no file at path,
    // nothing changes and the result is true.
    if (::stat(platform::nativePath(path).constData(), &info) != 0)
        return true;
    // Before the bits: a change of owner or group clears the set-id ones.
    const bool groupGiven = ::fchown(m_descriptor, info.st_uid, info.st_gid) == 0 ||
                            ::fchown(m_descriptor, uid_t(-1), info.st_gid) == 0;
    ::fchmod(m_descriptor, info.st_mode & 07777);
    // The first fchown gives owner and group together. When that fails, the second keeps the owner
    // (-1) and gives only the group. The fchmod result is not checked.
    return groupGiven;
}

void PendingFile::write(const QByteArray &bytes)
{
    // write may take fewer bytes than asked, so the loop resumes at the offset reached. Example:
    // with 10000 bytes and a first write of 4096, the next call writes 5904 bytes from offset
    // 4096.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t done =
            ::write(m_descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it is reported as ENOSPC.
        if (done <= 0)
            throw saveFailure(m_finalPath, done < 0 ? errno : ENOSPC);
        written += done;
    }
}

void PendingFile::replaceFinal()
{
    // The contents must be on disk before the final name points at them.
    flush();
    platform::replaceFile(m_temporaryPath, m_finalPath);
    // Closes the descriptor and marks it -1, so the destructor does not unlink anything.
    closeNamed();
}

bool PendingFile::nameIfFree()
{
    flush();
    // On EEXIST the temporary and its descriptor stay as they are, so the destructor still removes
    // it.
    const int error = platform::renameWithoutReplacing(m_temporaryPath, m_finalPath);
    if (error == EEXIST)
        return false;
    if (error != 0)
        throw saveFailure(m_finalPath, error);
    // Flushes the folder so the new name itself survives a crash, not only the contents.
    platform::syncFolder(platform::parentPath(m_finalPath, kSyntax));
    closeNamed();
    return true;
}

QStringList PendingFile::leftoversOf(const QString &finalPath)
{
    const QString folder = platform::parentPath(finalPath, kSyntax);
    // Case-insensitive, with the final name escaped. Example: for "x.mdb" it matches
    // "x.mdb.ab12cd34.tmp" and "x.mdb.ab12cd34.tmp-journal".
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[a-z0-9]{%2}\\.tmp(-journal)?$")
            .arg(QRegularExpression::escape(platform::lastComponent(finalPath, kSyntax)),
                 QString::number(kSuffixLength)),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // Hidden and System are included so that names starting with a dot are listed too.
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(entry).hasMatch())
            found.append(platform::joinPath(folder, entry, kSyntax));
    }
    return found;
}

void PendingFile::flush()
{
    if (::fsync(m_descriptor) != 0)
        throw saveFailure(m_finalPath, errno);
    // A network file system may report a failed write only when a descriptor closes: a duplicate
    // is closed to hear it while ours still holds the temporary.
    const int duplicate = ::dup(m_descriptor);
    // Only the duplicate is closed, so m_descriptor stays open on the temporary until it is named.
    if (duplicate < 0 || ::close(duplicate) != 0)
        throw saveFailure(m_finalPath, errno);
}

void PendingFile::closeNamed()
{
    ::close(m_descriptor);
    // -1 tells the destructor the file now belongs to its final path.
    m_descriptor = -1;
}

} // namespace storage
