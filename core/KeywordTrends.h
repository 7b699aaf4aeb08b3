#pragma once

#include "core/MonthStatistics.h"

#include <QList>
#include <QStringList>

namespace sorvanta {

// The figures of the Trends window.
struct KeywordTrends {
    QList<StatisticsMonth> months;  // oldest first
    QList<qint64> searches;         // searches of each month
    QStringList keywords;           // the shown month's most searched, at most kTopKeywords
    QList<QList<qint64>> counts;    // counts[keyword][month]

    static constexpr int kTopKeywords = 10;
};

// Trends over the given months (in any order) for the top keywords of `shown`.
// A keyword's count in a month is that of its entry there, letters A-Z folded.
KeywordTrends keywordTrends(const QList<MonthStatistics>& months, StatisticsMonth shown);

}  // namespace sorvanta
