/*
 * Builds the Trends window's figures from monthly statistics. First it sorts the months oldest
 * first. Then it picks the shown month's top keywords, each given a row. Last, it fills each row
 * with that keyword's count in every month.
 */
#include "core/KeywordTrends.h"

#include <QHash>

#include <algorithm>

namespace sorvanta {

KeywordTrends keywordTrends(const QList<MonthStatistics>& months, StatisticsMonth shown)
{
    QList<MonthStatistics> ordered = months;
    std::sort(ordered.begin(), ordered.end(),
              [](const MonthStatistics& a, const MonthStatistics& b) { return a.month < b.month; });

    KeywordTrends trends;
    QHash<QString, qsizetype> rowOf;
    // This first pass only chooses rows: it takes the shown month's entries, highest counts first,
    // and ties keep their file order. rowOf maps each chosen keyword's tallyKey to its row index.
    for (const MonthStatistics& month : ordered) {
        if (month.month != shown)
            continue;
        QList<KeywordCount> top = month.keywords;
        // The statistics file's order puts a count of 1000 beside those of 100.
        std::stable_sort(top.begin(), top.end(),
                         [](const KeywordCount& a, const KeywordCount& b) { return a.count > b.count; });
        // If the month has fewer than kTopKeywords entries, first() takes them all, so there are
        // fewer rows.
        for (const KeywordCount& entry : top.first(std::min<qsizetype>(top.size(), KeywordTrends::kTopKeywords))) {
            rowOf.insert(tallyKey(entry.keyword), trends.keywords.size());
            trends.keywords.append(entry.keyword);
        }
    }
    trends.counts.resize(trends.keywords.size());
    for (const MonthStatistics& month : ordered) {
        trends.months.append(month.month);
        trends.searches.append(month.searches());
        // Every row gets a 0 for this month before any entries are read. A keyword missing from a
        // month then reads 0, and each row has one cell per month.
        for (QList<qint64>& row : trends.counts)
            row.append(0);
        for (const KeywordCount& entry : month.keywords) {
            // An entry adds into a row's last cell only when its tallyKey matches a chosen
            // keyword; all other entries are skipped.
            const auto row = rowOf.constFind(tallyKey(entry.keyword));
            if (row != rowOf.constEnd())
                trends.counts[*row].last() += entry.count;
        }
    }
    return trends;
}

}  // namespace sorvanta
