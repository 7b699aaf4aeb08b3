/*
 * Reads a month's statistics file into keyword counts. readAllMonthStatistics calls
 * readMonthStatistics per month, which hands the file's bytes to parseStatistics; the resulting
 * list runs most searched first, and searches() totals its counts.
 */
#include "core/MonthStatistics.h"

#include "core/AsciiFold.h"
#include "core/MonthlyFiles.h"
#include "core/StatisticsFile.h"
#include "core/StatisticsView.h"
#include "core/TextLines.h"

#include <algorithm>

namespace sorvanta {

qint64 MonthStatistics::searches() const
{
    qint64 total = 0;
    for (const KeywordCount& entry : keywords)
        total += entry.count;
    return total;
}

QString tallyKey(const QString& keyword)
{
    const auto folds = [](QChar c) { return foldAtoZ(c.unicode()) != c.unicode(); };
    // When no character changes under folding, the input is returned as it is, avoiding a copy per
    // character.
    if (std::none_of(keyword.begin(), keyword.end(), folds))
        return keyword;  // shared, not copied
    QString key = keyword;
    for (QChar& c : key)
        c = QChar(foldAtoZ(c.unicode()));
    return key;
}

QList<KeywordCount> parseStatistics(QByteArrayView contents)
{
    QList<KeywordCount> keywords;
    forEachLine(contents, [&keywords](QByteArrayView line) {
        const qsizetype bar = line.indexOf('|');
        bool ok = false;
        // The count is the text before the first '|'; a line without one, or with a non-numeric
        // count, gets 0.
        const qint64 count = bar < 0 ? 0 : line.first(bar).toLongLong(&ok);
        keywords.append({StatisticsView::entryText(line), ok ? count : 0});
    });
    // The file runs from the least to the most searched.
    std::reverse(keywords.begin(), keywords.end());
    return keywords;
}

MonthStatistics readMonthStatistics(const QString& dataDir, StatisticsMonth month)
{
    const StatisticsFile file(mostSearchedFilePath(dataDir, month.stamp()));
    // A missing file is an empty month rather than an error.
    if (!file.exists())
        return {month, {}};
    return {month, parseStatistics(file.readAll())};
}

QList<MonthStatistics> readAllMonthStatistics(const QString& dataDir, const QList<StatisticsMonth>& months)
{
    QList<MonthStatistics> all;
    all.reserve(months.size());
    for (const StatisticsMonth& month : months)
        all.append(readMonthStatistics(dataDir, month));
    return all;
}

}  // namespace sorvanta
