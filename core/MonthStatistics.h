#pragma once

#include "core/StatisticsMonth.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sorvanta {

struct KeywordCount {
    QString keyword;
    qint64 count = 0;
    bool operator==(const KeywordCount&) const = default;
};

// One month's statistics file as figures, most searched first (the order of
// the "Most Searched" view).
struct MonthStatistics {
    StatisticsMonth month;
    QList<KeywordCount> keywords;

    qint64 searches() const;  // the month's number of searches
};

// What makes keywords one for the tally: letters A-Z folded, nothing else.
QString tallyKey(const QString& keyword);

// Keyword and count of each statistics line; a line without a count field
// counts 0.
QList<KeywordCount> parseStatistics(QByteArrayView contents);

// The month's statistics file in dataDir; a month without one has no keywords.
// Throws AppError naming the file when it exists but cannot be read.
MonthStatistics readMonthStatistics(const QString& dataDir, StatisticsMonth month);

// readMonthStatistics for each month, in the given order.
QList<MonthStatistics> readAllMonthStatistics(const QString& dataDir, const QList<StatisticsMonth>& months);

}  // namespace sorvanta
