#pragma once

#include "core/StatisticsMonth.h"

#include <QString>

namespace sorvanta {

// How the window names a month: "December 2026" in English, in the window's
// language otherwise (the month's name and the year as that language's
// locale writes them). The files keep their English names whatever the language.
QString monthTitle(const StatisticsMonth& month);

// The same, short, for a chart's axis: "Dec 2026".
QString shortMonthTitle(const StatisticsMonth& month);

}  // namespace sorvanta
