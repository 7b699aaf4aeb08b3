#include "core/StatisticsCsv.h"

#include "core/AppError.h"
#include "core/WholeFile.h"

namespace sorvanta {

namespace {

// A spreadsheet runs a cell that starts with one of these as a formula.
bool startsLikeFormula(QStringView text)
{
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

}  // namespace

QString csvField(QStringView text)
{
    // A leading ' keeps the cell text, the way spreadsheets themselves mark text.
    QString field = startsLikeFormula(text) ? u'\'' + text.toString() : text.toString();
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quote)
        return field;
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
        throw AppError(fileErrorMessage(failure->opening ? FileStep::Create : FileStep::WriteTo, path, failure->reason));
    }
}

}  // namespace sorvanta
