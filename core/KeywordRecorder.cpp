#include "core/KeywordRecorder.h"

#include "core/ByteDigest.h"
#include "core/TextLines.h"

namespace sorvanta {

namespace {

// Past this many new bytes a whole count is quicker than moving the entries
// line by line.
bool worthRecounting(qsizetype freshBytes, qsizetype logBytes)
{
    return freshBytes > 64 * 1024 && freshBytes > logBytes / 16;
}

}  // namespace

KeywordRecorder::KeywordRecorder(const QString& keywordsFile, const QString& mostSearchedFile,
                                 const ListOrder& order)
    : log_(keywordsFile), statistics_(mostSearchedFile), statisticsPath_(mostSearchedFile), tally_(order)
{
}

void KeywordRecorder::record(const QString& keyword)
{
    log_.append(keyword);
    log_.readAll(logBytes_);
    catchUp(logBytes_);
    written_ = FileStamp{};  // a failed write may leave another file in place
    statistics_.write(tally_.statisticsFileContents());
    written_ = FileStamp::of(statisticsPath_);
}

void KeywordRecorder::catchUp(QByteArrayView log)
{
    // A last line without its end may still grow: the log is then counted
    // whole, now and at the next search.
    const bool endsLine = log.isEmpty() || log.back() == '\n';
    bool follows = following_ && endsLine && log.size() >= countedBytes_;
    following_ = false;  // until the tally is whole again
    ByteDigest digest;
    if (follows) {
        digest.add(log.first(countedBytes_));
        follows = digest.value() == countedDigest_;
    }
    const QByteArrayView fresh = follows ? log.sliced(countedBytes_) : QByteArrayView();
    if (follows && !worthRecounting(fresh.size(), log.size())) {
        forEachLine(fresh, [this](QByteArrayView line) { tally_.add(line); });
        digest.add(fresh);
    } else {
        tally_.recount(log);
        digest = ByteDigest();
        digest.add(log);
    }
    following_ = endsLine;
    countedBytes_ = log.size();
    countedDigest_ = digest.value();
}

const MonthTally* KeywordRecorder::writtenTally() const
{
    return written_.exists && FileStamp::of(statisticsPath_) == written_ ? &tally_ : nullptr;
}

}  // namespace sorvanta
