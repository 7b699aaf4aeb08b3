#pragma once

#include "core/FileStamp.h"
#include "core/HistoryFolder.h"
#include "core/KeywordHistory.h"
#include "core/KeywordLog.h"
#include "core/ListOrder.h"
#include "core/MonthTally.h"
#include "core/StatisticsFile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace sorvanta {

// The bookkeeping of the searches of a run: log the keyword, bring the tally
// up to date and rewrite the statistics file. The tally follows the logs: a
// search counts only the bytes added to each log since the last one, its own
// line and any another copy or machine appended, and counts every log again
// when the bytes it counted before are no longer a log's first bytes, or a log
// came or went.
class KeywordRecorder {
public:
    // The month's log alone, counted whole.
    KeywordRecorder(const QString& keywordsFile, const QString& mostSearchedFile, const ListOrder& order);
    // The month of `history`. With a history folder it logs into this
    // machine's folder and counts the whole lines of every machine's log of
    // the month.
    KeywordRecorder(const KeywordHistory& history, const QString& monthStamp, const ListOrder& order);

    // Throws AppError at the first failing file step.
    void record(const QString& keyword);
    // The two halves of record(), for a caller that tells their failures apart:
    // the log's append, then the tally and the statistics file.
    void logSearch(const QString& keyword);
    void updateStatistics();

    const QString& ownLog() const { return log_.path(); }

    // The tally while the statistics file is still the one record() last
    // wrote; nullptr once anything else may have changed or removed it.
    const MonthTally* writtenTally() const;

private:
    struct Counted {
        QString path;
        qsizetype bytes = 0;  // the log's first bytes the tally holds, ending a line
        quint64 digest = 0;
    };

    QStringList logPaths() const;
    void readLogs(const QStringList& paths);
    void catchUp(const QStringList& paths);

    KeywordLog log_;
    std::optional<HistoryFolder> history_;
    QString monthStamp_;
    StatisticsFile statistics_;
    QString statisticsPath_;
    std::vector<QByteArray> logBytes_;  // the logs as last read; their room serves the next read
    std::vector<QByteArrayView> counting_;  // the part of each log the tally takes
    MonthTally tally_;
    bool following_ = false;
    std::vector<Counted> counted_;
    FileStamp written_;
};

}  // namespace sorvanta
