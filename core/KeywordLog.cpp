#include "core/KeywordLog.h"

#include "core/AppError.h"
#include "core/LogLock.h"
#include "core/WholeFile.h"

#include <QFile>

#include <optional>
#include <utility>

namespace sorvanta {

KeywordLog::KeywordLog(QString path) : path_(std::move(path)) {}

QByteArray KeywordLog::lineFor(const QString& keyword)
{
    QString text = keyword;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.toLocal8Bit() + "\r\n";
}

void KeywordLog::append(const QString& keyword) const
{
    const QByteArray line = lineFor(keyword);
    QFile file;
    std::optional<LogLock> lock;
    // A rewrite that forgets a keyword may replace the log while we wait for
    // the lock: then append to the new file instead.
    do {
        lock.reset();
        file.close();
        file.setFileName(path_);
        // Unbuffered append: the whole line goes out in one write() on a file
        // opened with O_APPEND, so lines from several copies never interleave.
        if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
            throw AppError(fileErrorMessage(FileStep::Open, path_, file.errorString()));
        lock.emplace(file, LogLock::Mode::Shared);
    } while (!lock->stillAt(path_));
    const qint64 written = writeWhole(file, line);
    if (written != line.size()) {
        const QString reason = file.errorString();
        // Cut off the part of the line a full disk took, so the next line does
        // not run on from it.
        if (written > 0)
            file.resize(file.size() - written);
        throw AppError(fileErrorMessage(FileStep::WriteTo, path_, reason));
    }
}

void KeywordLog::readAll(QByteArray& into) const
{
    readWholeFileInto(path_, into);
}

}  // namespace sorvanta
