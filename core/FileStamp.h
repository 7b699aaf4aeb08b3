#pragma once

#include <QString>
#include <QtGlobal>

namespace sorvanta {

// What a file's metadata says of it: which file it is, its size and when it
// last changed. A file replaced by another or written since gets another stamp.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileStamp of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};

}  // namespace sorvanta
