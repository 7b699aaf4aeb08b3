/*
 * Names statistics months and finds them on disk. parseMonthStamp reads back what stamp() writes,
 * such as "March_2007". availableMonths scans the data directory for most_searched_<stamp>.txt
 * files. It returns the current month first and the other valid ones after it, newest first.
 */
#include "core/StatisticsMonth.h"

#include "core/MonthlyFiles.h"

#include <QDir>

#include <algorithm>

namespace sorvanta {

namespace {

const QString kStatisticsPrefix = QStringLiteral("most_searched_");
const QString kTextSuffix = QStringLiteral(".txt");

}  // namespace

QString StatisticsMonth::stamp() const
{
    return MonthName(month) + u'_' + QString::number(year);
}

QString StatisticsMonth::title() const
{
    return MonthName(month) + u' ' + QString::number(year);
}

QString StatisticsMonth::isoMonth() const
{
    // Pads the year to four digits and the month to two: year 2007, month 3 gives "2007-03".
    return QStringLiteral("%1-%2").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

std::optional<StatisticsMonth> parseMonthStamp(QStringView stamp)
{
    const qsizetype underscore = stamp.indexOf(u'_');
    if (underscore < 0)
        return std::nullopt;
    const QStringView name = stamp.first(underscore);
    const QStringView year = stamp.sliced(underscore + 1);
    // Digits only, no sign, no leading zero: what QString::number writes.
    if (year.isEmpty() || year.size() > 4 || year.front() == u'0'
        || !std::all_of(year.begin(), year.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    for (int month = 1; month <= 12; ++month) {
        // The name must equal one that MonthName gives for 1 to 12, matched case and all; anything
        // else fails.
        if (name == MonthName(month))
            return StatisticsMonth{year.toInt(), month};
    }
    return std::nullopt;
}

QList<StatisticsMonth> availableMonths(const QString& dataDir, StatisticsMonth current)
{
    QList<StatisticsMonth> months{current};
    const QStringList names = QDir(dataDir).entryList({kStatisticsPrefix + u'*' + kTextSuffix},
                                                       QDir::Files | QDir::CaseSensitive);
    for (const QString& name : names) {
        // A name matching the pattern has the prefix and suffix, which cannot overlap, so the
        // slice stays in range. An empty stamp then fails the parse.
        const QStringView stamp = QStringView(name).sliced(kStatisticsPrefix.size()).chopped(kTextSuffix.size());
        const std::optional<StatisticsMonth> month = parseMonthStamp(stamp);
        // The current month is already first, so a file for it is not listed twice.
        if (month && *month != current)
            months.append(*month);
    }
    // Sorting skips the first entry, keeping the current month in front and ordering the rest by
    // StatisticsMonth's own comparison, greatest first.
    std::sort(months.begin() + 1, months.end(), std::greater<>());
    return months;
}

}  // namespace sorvanta
