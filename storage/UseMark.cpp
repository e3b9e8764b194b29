/*
 * Takes and drops the advisory use mark on a database file. The constructor gets a descriptor from
 * marks::takeDescriptor, keyed by device and inode, and sets an open-file-description read or
 * write lock on marks::markRegion. The process's own count for that key is raised by addMark only
 * once the lock is held. The destructor unlocks, lowers the count and hands the descriptor back to
 * keepOrClose, in that order.
 */
#include "storage/UseMark.h"

#include "storage/ErrorNumbers.h"

#include "platform/Failure.h"
#include "platform/FileFailure.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage
{

namespace
{

// As SQLite's busy handler pauses between its tries.
constexpr int PauseMilliseconds = 5;

platform::Failure inUseFailure(const QString &path)
{
    return platform::Failure(QStringLiteral("La base de données '%1' est en cours d'utilisation").arg(path),
                             DatabaseInUse);
}

// Takes the mark: 0, else the system's error number.
int tryMark(int descriptor, short type)
{
    struct flock region = marks::markRegion(type);
    return ::fcntl(descriptor, F_OFD_SETLK, &region) == 0 ? 0 : errno;
}

bool isConflict(int error)
{
    // F_OFD_SETLK reports a lock held through another open file description as either of these two
    // numbers.
    return error == EAGAIN || error == EACCES;
}

} // namespace

UseMark::UseMark(const QString &path, Kind kind, int waitMilliseconds)
{
    const marks::OpenedFile opened = marks::takeDescriptor(path);
    m_key = opened.key;
    m_descriptor = opened.descriptor;
    const short type = kind == Kind::Shared ? F_RDLCK : F_WRLCK;
    // Only another process's mark can go while this thread waits.
    const bool othersOnly = marks::markCount(m_key) == 0;
    // When this process already counts a mark on the file, an exclusive request is refused at once
    // as a conflict, without asking the system.
    int refusal = kind == Kind::Exclusive && !othersOnly ? EAGAIN : tryMark(m_descriptor, type);
    const QDeadlineTimer deadline(waitMilliseconds);
    // Retries come every PauseMilliseconds, and only for conflicts. With waitMilliseconds 0 the
    // deadline has already expired, so there is a single try.
    while (isConflict(refusal) && othersOnly && !deadline.hasExpired()) {
        QThread::msleep(PauseMilliseconds);
        refusal = tryMark(m_descriptor, type);
    }
    if (refusal != 0) {
        // The descriptor is handed back before throwing, since no destructor runs for an object
        // whose constructor throws.
        marks::keepOrClose(m_key, m_descriptor);
        if (isConflict(refusal))
            throw inUseFailure(path);
        // The file could only be opened for reading: say why it cannot be written.
        if (refusal == EBADF && kind == Kind::Exclusive)
            throw platform::fileFailure(
                QStringLiteral("Écriture impossible dans la base"), path,
                ::faccessat(AT_FDCWD, platform::nativePath(path).constData(), W_OK, AT_EACCESS) != 0
                    ? errno
                    : EACCES);
        throw platform::fileFailure(QStringLiteral("Impossible de verrouiller"), path, refusal);
    }
    marks::addMark(m_key);
}

UseMark::~UseMark()
{
    struct flock region = marks::markRegion(F_UNLCK);
    ::fcntl(m_descriptor, F_OFD_SETLK, &region);
    marks::removeMark(m_key);
    marks::keepOrClose(m_key, m_descriptor);
}

bool UseMark::isOn(const QString &path) const
{
    struct stat info;
    // Device and inode are compared, so another file now at the path gives false. A path that
    // cannot be stat'ed also gives false.
    return ::stat(platform::nativePath(path).constData(), &info) == 0 &&
           marks::FileKey{info.st_dev, info.st_ino} == m_key;
}

} // namespace storage
