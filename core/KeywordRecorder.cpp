#include "core/KeywordRecorder.h"

#include "core/AppError.h"
#include "core/ByteDigest.h"
#include "core/ForgetRecords.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QFileInfo>

namespace sorvanta {

namespace {

// Past this many new bytes a whole count is quicker than moving the entries
// line by line.
bool worthRecounting(qsizetype freshBytes, qsizetype logBytes)
{
    return freshBytes > 64 * 1024 && freshBytes > logBytes / 16;
}

// The logs as one text with the same lines: a log that ends in a bare CR must
// not join the next log's first LF into one line end.
QByteArray joined(const std::vector<QByteArrayView>& logs)
{
    qsizetype size = 0;
    for (const QByteArrayView log : logs)
        size += log.size() + 1;
    QByteArray text;
    text.reserve(size);
    for (const QByteArrayView log : logs) {
        text.append(log);
        if (!log.isEmpty() && log.back() == '\r')
            text.append('\n');
    }
    return text;
}

}  // namespace

KeywordRecorder::KeywordRecorder(const QString& keywordsFile, const QString& mostSearchedFile,
                                 const ListOrder& order)
    : log_(keywordsFile), statistics_(mostSearchedFile), statisticsPath_(mostSearchedFile), tally_(order)
{
}

KeywordRecorder::KeywordRecorder(const KeywordHistory& history, const QString& monthStamp, const ListOrder& order)
    : KeywordRecorder(history.ownLog(monthStamp), history.statistics(monthStamp), order)
{
    if (history.folder()) {
        history_ = history.folder();
        monthStamp_ = monthStamp;
    }
}

void KeywordRecorder::record(const QString& keyword)
{
    logSearch(keyword);
    updateStatistics();
}

void KeywordRecorder::logSearch(const QString& keyword)
{
    log_.append(keyword);
}

void KeywordRecorder::updateStatistics()
{
    // Forgets other machines made since reach this machine's log first.
    if (history_)
        ForgetRecords(*history_).applyPending();
    const QStringList paths = logPaths();
    readLogs(paths);
    catchUp(paths);
    written_ = FileStamp{};  // a failed write may leave another file in place
    statistics_.write(tally_.statisticsFileContents());
    written_ = FileStamp::of(statisticsPath_);
}

QStringList KeywordRecorder::logPaths() const
{
    return history_ ? history_->monthLogs(monthStamp_) : QStringList{log_.path()};
}

void KeywordRecorder::readLogs(const QStringList& paths)
{
    logBytes_.resize(size_t(paths.size()));
    counting_.clear();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QByteArray& bytes = logBytes_[size_t(i)];
        try {
            readWholeFileInto(paths[i], bytes);
        } catch (const AppError&) {
            // Another machine's log a sync tool took away meanwhile counts as gone.
            if (!history_ || QFileInfo::exists(paths[i]))
                throw;
            bytes.clear();
        }
        counting_.push_back(history_ ? wholeLines(bytes) : QByteArrayView(bytes));
    }
}

void KeywordRecorder::catchUp(const QStringList& paths)
{
    // A log's last line without its LF may still grow, or a bare CR become a
    // CR LF: the logs are then counted whole, now and at the next search.
    bool endsLine = true;
    bool follows = following_ && paths.size() == qsizetype(counted_.size());
    std::vector<ByteDigest> digests(counting_.size());
    qsizetype fresh = 0;
    qsizetype total = 0;
    for (size_t i = 0; i < counting_.size(); ++i) {
        const QByteArrayView log = counting_[i];
        endsLine = endsLine && (log.isEmpty() || log.back() == '\n');
        total += log.size();
        if (!follows)
            continue;
        const Counted& before = counted_[i];
        follows = before.path == paths[qsizetype(i)] && log.size() >= before.bytes;
        if (follows) {
            digests[i].add(log.first(before.bytes));
            follows = digests[i].value() == before.digest;
            fresh += log.size() - before.bytes;
        }
    }
    follows = follows && endsLine;
    following_ = false;  // until the tally is whole again
    if (follows && !worthRecounting(fresh, total)) {
        for (size_t i = 0; i < counting_.size(); ++i) {
            const QByteArrayView added = counting_[i].sliced(counted_[i].bytes);
            forEachLine(added, [this](QByteArrayView line) { tally_.add(line); });
            digests[i].add(added);
        }
    } else {
        if (counting_.size() == 1)
            tally_.recount(counting_.front());
        else
            tally_.recount(joined(counting_));
        for (size_t i = 0; i < counting_.size(); ++i) {
            digests[i] = ByteDigest();
            digests[i].add(counting_[i]);
        }
    }
    counted_.clear();
    for (size_t i = 0; i < counting_.size(); ++i)
        counted_.push_back({paths[qsizetype(i)], counting_[i].size(), digests[i].value()});
    following_ = endsLine;
}

const MonthTally* KeywordRecorder::writtenTally() const
{
    return written_.exists && FileStamp::of(statisticsPath_) == written_ ? &tally_ : nullptr;
}

}  // namespace sorvanta
