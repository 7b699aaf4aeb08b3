#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace sorvanta::test {

// Makes a directory truly unwritable, even for root, whom mode bits do not
// stop: a read-only bind mount of the directory onto itself, made in a mount
// namespace of this process's own so nothing outside ever sees it, and undone
// when the object goes. failure() says why it could not be made (not root, or
// mounting is not permitted here); tests then skip.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& dir)
        : path_(QFile::encodeName(dir))
    {
        if (geteuid() != 0) {
            failure_ = QStringLiteral("a read-only mount needs root");
            return;
        }
        if (unshare(CLONE_NEWNS) != 0
            || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) != 0) {
            failure_ = QStringLiteral("mounting is not permitted: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
        if (mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            failure_ = QStringLiteral("cannot remount read-only: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ReadOnlyMount()
    {
        if (mounted_)
            umount2(path_.constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    const QString& failure() const { return failure_; }

private:
    QByteArray path_;
    QString failure_;
    bool mounted_ = false;
};

}  // namespace sorvanta::test
