#pragma once

#include "core/MonthStatistics.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace sorvanta {

// One CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(QStringView text);

// UTF-8 CSV with the header "month,keyword,count", one row per keyword of each
// month, the month written as "2026-12", lines ended by CR LF.
QByteArray statisticsCsv(const QList<MonthStatistics>& months);

// Writes statisticsCsv to `path` in one atomic replace. Throws AppError naming
// the path and the system's reason.
void exportStatisticsCsv(const QString& path, const QList<MonthStatistics>& months);

}  // namespace sorvanta
