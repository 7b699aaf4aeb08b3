#include "core/StatisticsCsv.h"

#include "core/AppError.h"
#include "core/WholeFile.h"

namespace sorvanta {

QString csvField(QStringView text)
{
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quote)
        return text.toString();
    QString field = text.toString();
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QByteArray statisticsCsv(const QList<MonthStatistics>& months)
{
    QString csv = QStringLiteral("month,keyword,count\r\n");
    for (const MonthStatistics& month : months) {
        const QString isoMonth = month.month.isoMonth();
        for (const KeywordCount& entry : month.keywords)
            csv += isoMonth + u',' + csvField(entry.keyword) + u',' + QString::number(entry.count) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

void exportStatisticsCsv(const QString& path, const QList<MonthStatistics>& months)
{
    if (const auto failure = replaceWholeFile(path, statisticsCsv(months))) {
        const QString what = failure->opening ? QStringLiteral("Cannot create") : QStringLiteral("Cannot write to");
        throw AppError(fileErrorMessage(what, path, failure->reason));
    }
}

}  // namespace sorvanta
