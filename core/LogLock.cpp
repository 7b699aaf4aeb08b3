/*
 * Holds a flock on the log's descriptor for the object's lifetime. stillAt compares device and
 * inode to tell whether a path still names the locked file.
 */
#include "core/LogLock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace sorvanta {

#ifdef Q_OS_UNIX

LogLock::LogLock(QFileDevice& file, Mode mode) : handle_(file.handle())
{
    const int operation = mode == Mode::Exclusive ? LOCK_EX : LOCK_SH;
    // The wait restarts after a signal interrupts it. Any other failure leaves the file unlocked.
    while (::flock(handle_, operation) != 0 && errno == EINTR) {
    }
}

LogLock::~LogLock()
{
    ::flock(handle_, LOCK_UN);
}

bool LogLock::stillAt(const QString& path) const
{
    struct stat open {};
    struct stat named {};
    if (::fstat(handle_, &open) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    // Replacing the file at that path gives the path a different inode, so the check then returns
    // false.
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

#else

LogLock::LogLock(QFileDevice& file, Mode) : handle_(file.handle()) {}

LogLock::~LogLock() = default;

bool LogLock::stillAt(const QString&) const
{
    // Without locks, the path is always taken as unchanged.
    return true;
}

#endif

}  // namespace sorvanta
