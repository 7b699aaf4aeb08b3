/*
 * Removes a keyword's lines from a search log while holding an exclusive lock on it. openLocked
 * opens and locks the log, withoutKeyword filters its bytes line by line, and forgetKeywordBytes
 * writes the result through a QSaveFile, carrying over bytes appended meanwhile before it commits.
 * forgetKeywordInMonth then recounts the rewritten log into the month's statistics file.
 */
#include "core/KeywordForget.h"

#include "core/AppError.h"
#include "core/AsciiFold.h"
#include "core/KeywordTally.h"
#include "core/LogLock.h"
#include "core/StatisticsFile.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace sorvanta {

namespace {

[[noreturn]] void fail(FileStep step, const QString& path, const QString& reason)
{
    throw AppError(fileErrorMessage(step, path, reason));
}

// The log opened for reading and locked against appends, after any rewrite
// that replaced it while the lock was awaited.
struct LockedLog {
    QFile file;
    std::unique_ptr<LogLock> lock;
};

void openLocked(LockedLog& log, const QString& path)
{
    for (;;) {
        // The lock is dropped before the file it was taken on is closed; the loop retries while
        // stillAt says the path now names another file, so the bytes read are the current log's.
        log.lock.reset();
        log.file.close();
        log.file.setFileName(path);
        if (!log.file.open(QIODevice::ReadOnly))
            fail(FileStep::Open, path, log.file.errorString());
        log.lock = std::make_unique<LogLock>(log.file, LogLock::Mode::Exclusive);
        if (log.lock->stillAt(path))
            return;
    }
}

}  // namespace

ForgetResult withoutKeyword(QByteArrayView log, QByteArrayView keyword)
{
    // Lines split as the tally splits them: at CR, LF or CR LF.
    ForgetResult result;
    result.kept.reserve(log.size());
    const char* pos = log.data();
    const char* const end = pos + log.size();
    while (pos < end) {
        const char* const lineEnd = findLineEnd(pos, end);
        const char* next = lineEnd;
        if (next < end)
            next += (*next == '\r' && next + 1 < end && next[1] == '\n') ? 2 : 1;
        if (sameFolded(QByteArrayView(pos, lineEnd - pos), keyword))
            ++result.removed;
        else
            result.kept.append(pos, next - pos);
        pos = next;
    }
    return result;
}

qsizetype forgetKeyword(const QString& logPath, const QString& keyword)
{
    // The keyword is compared as its toLocal8Bit bytes.
    return forgetKeywordBytes(logPath, keyword.toLocal8Bit());
}

qsizetype forgetKeywordBytes(const QString& logPath, QByteArrayView keyword)
{
    LockedLog log;
    openLocked(log, logPath);
    const QByteArray contents = log.file.readAll();
    if (log.file.error() != QFileDevice::NoError)
        fail(FileStep::Read, logPath, log.file.errorString());
    const ForgetResult result = withoutKeyword(contents, keyword);
    // Nothing matched, so the log is not rewritten.
    if (result.removed == 0)
        return 0;

    QSaveFile rewritten(logPath);
    // Old or new, never a half-written log: no writing in place.
    rewritten.setDirectWriteFallback(false);
    if (!rewritten.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(FileStep::Rewrite, logPath, rewritten.errorString());
    if (writeWhole(rewritten, result.kept) != result.kept.size()) {
        const QString reason = rewritten.errorString();
        rewritten.cancelWriting();
        fail(FileStep::Rewrite, logPath, reason);
    }
    // Copies that append without the lock: carry their lines over until the
    // log stops growing.
    for (qint64 read = contents.size(); log.file.size() > read;) {
        log.file.seek(read);
        const QByteArray appended = log.file.readAll();
        read += appended.size();
        if (appended.isEmpty() || writeWhole(rewritten, appended) != appended.size()) {
            const QString reason = appended.isEmpty() ? log.file.errorString() : rewritten.errorString();
            rewritten.cancelWriting();
            fail(FileStep::Rewrite, logPath, reason);
        }
    }
    // Only commit replaces the log; every earlier failure cancels, leaving the old file.
    if (!rewritten.commit())
        fail(FileStep::Rewrite, logPath, rewritten.errorString());
    return result.removed;
}

qsizetype forgetKeywordInMonth(const QString& logPath, const QString& statisticsPath, const QString& keyword,
                               const ListOrder& order)
{
    const qsizetype removed = forgetKeyword(logPath, keyword);
    // The log is read again after the rewrite, so the count includes lines carried over from other
    // copies, and the statistics are rewritten even when nothing was removed.
    const QByteArray log = readWholeFile(logPath);
    StatisticsFile(statisticsPath).write(statisticsFileContents(tallyLog(log, order)));
    return removed;
}

}  // namespace sorvanta
