#pragma once

#include "core/FileStamp.h"
#include "core/KeywordLog.h"
#include "core/ListOrder.h"
#include "core/MonthTally.h"
#include "core/StatisticsFile.h"

#include <QByteArrayView>
#include <QString>

namespace sorvanta {

// The bookkeeping of the searches of a run: log the keyword, bring the tally
// up to date and rewrite the statistics file. The tally follows the log: a
// search counts only the bytes added since the last one, its own line and any
// another copy appended, and counts the whole log again when the bytes it
// counted before are no longer the log's first bytes.
class KeywordRecorder {
public:
    KeywordRecorder(const QString& keywordsFile, const QString& mostSearchedFile, const ListOrder& order);

    // Throws AppError at the first failing file step.
    void record(const QString& keyword);

    // The tally while the statistics file is still the one record() last
    // wrote; nullptr once anything else may have changed or removed it.
    const MonthTally* writtenTally() const;

private:
    void catchUp(QByteArrayView log);

    KeywordLog log_;
    StatisticsFile statistics_;
    QString statisticsPath_;
    QByteArray logBytes_;  // the log as last read; its room serves the next read
    MonthTally tally_;
    bool following_ = false;  // the tally counts the log's first countedBytes_, which end a line
    qsizetype countedBytes_ = 0;
    quint64 countedDigest_ = 0;
    FileStamp written_;
};

}  // namespace sorvanta
