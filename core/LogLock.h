#pragma once

#include <QFileDevice>
#include <QString>

namespace sorvanta {

// An advisory lock on an open keyword log: appends hold it shared, the one
// rewrite of a log (forgetting a keyword) holds it exclusive, so no append of
// a copy of this program falls between the rewrite's read and its replace.
// Where the system has no such locks it does nothing.
class LogLock {
public:
    enum class Mode { Shared, Exclusive };

    LogLock(QFileDevice& file, Mode mode);
    ~LogLock();
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;

    // Whether `path` still names the open file: a rewrite may have replaced it
    // while this lock was waited for.
    bool stillAt(const QString& path) const;

private:
    int handle_ = -1;
};

}  // namespace sorvanta
