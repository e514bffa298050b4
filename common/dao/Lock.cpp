// The lock file beside a database file, held with flock().
#include "LockInt.h"

#include "ConnectionInt.h"
#include "Error.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {

namespace {

QByteArray LockPath(const Connection& c)
{
    return QFile::encodeName(c.path + QStringLiteral(".lock"));
}

} // namespace

void AcquireLock(Connection& c, bool exclusive)
{
    const QByteArray path = LockPath(c);
    // The file may be removed by the last holder between our open and our flock; then the
    // lock is on a name no longer in the folder, and we try again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A read-only file gets nothing made beside it: it joins a lock that is there.
        const int fd = c.readOnly ? ::open(path.constData(), O_RDONLY | O_CLOEXEC)
                                  : ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Without a lock file nobody holds the file.
            if (exclusive && !(c.readOnly && errno == ENOENT))
                throw Error(kErrInUse, QStringLiteral("Could not lock '%1' for exclusive use.")
                                           .arg(c.path));
            c.lockFd = -1;
            return;
        }
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            ::close(fd);
            throw Error(kErrInUse,
                        QStringLiteral("Could not use '%1'; file already in use.").arg(c.path));
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0
            && held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
            c.lockFd = fd;
            return;
        }
        ::close(fd);
    }
    throw Error(kErrInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(c.path));
}

void ReleaseLock(Connection& c)
{
    if (c.lockFd < 0)
        return;
    // The last holder removes the lock file; a read-only one leaves the folder as it is.
    if (!c.readOnly && ::flock(c.lockFd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(LockPath(c).constData());
    ::close(c.lockFd);
    c.lockFd = -1;
}

} // namespace dao::detail
