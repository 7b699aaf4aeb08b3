/*
 * Builds a FileStamp from a path's metadata. On Unix, stat supplies device, inode and nanosecond
 * modification and status-change times. Elsewhere QFileInfo supplies size, millisecond times and a
 * birth time, with device and inode left at 0.
 */
#include "core/FileStamp.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace sorvanta {

FileStamp FileStamp::of(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat status {};
    // A failed stat, for example on a missing file, returns the default stamp with exists false.
    // stat follows symbolic links.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    // Seconds and nanoseconds combine as one count: 1 s and 5 ns give 1'000'000'005.
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    // Birth time fills changedNs here, scaled from milliseconds like modifiedNs.
    stamp.changedNs = info.birthTime().toMSecsSinceEpoch() * 1'000'000;
#endif
    return stamp;
}

}  // namespace sorvanta
