#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace sorvanta {

// A calendar month whose keyword files sit beside the executable.
struct StatisticsMonth {
    int year = 0;
    int month = 0;  // 1 to 12

    static StatisticsMonth of(QDate date) { return {date.year(), date.month()}; }

    QString stamp() const;     // "December_2026", as in the file names
    QString title() const;     // "December 2026", as the month selector shows it
    QString isoMonth() const;  // "2026-12", as exports write it

    auto operator<=>(const StatisticsMonth&) const = default;
};

// The month of a stamp such as "December_2026"; nullopt for anything the
// program would not have written (a lower-case name, a year with a leading zero).
std::optional<StatisticsMonth> parseMonthStamp(QStringView stamp);

// Every month with a statistics file in dataDir, newest first; the current
// month comes first even before its first search.
QList<StatisticsMonth> availableMonths(const QString& dataDir, StatisticsMonth current);

}  // namespace sorvanta
