#include "core/KeywordHistory.h"

#include "core/AppError.h"
#include "core/ForgetRecords.h"
#include "core/KeywordForget.h"
#include "core/KeywordTally.h"
#include "core/MonthlyFiles.h"
#include "core/StatisticsFile.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QFile>

#include <utility>

namespace sorvanta {

KeywordHistory::KeywordHistory(QString dataDir, std::optional<HistoryFolder> folder)
    : dataDir_(std::move(dataDir)), folder_(std::move(folder))
{
}

QString KeywordHistory::ownLog(const QString& monthStamp) const
{
    return folder_ ? folder_->ownLog(monthStamp) : keywordsFilePath(dataDir_, monthStamp);
}

QString KeywordHistory::statistics(const QString& monthStamp) const
{
    return mostSearchedFilePath(dataDir_, monthStamp);
}

QStringList KeywordHistory::monthLogs(const QString& monthStamp) const
{
    if (folder_)
        return folder_->monthLogs(monthStamp);
    const QString log = ownLog(monthStamp);
    return QFile::exists(log) ? QStringList{log} : QStringList{};
}

void KeywordHistory::rebuildStatistics(const QString& monthStamp, const ListOrder& order) const
{
    // Without a history folder the log counts whole, its last line too.
    const QStringList logs = monthLogs(monthStamp);
    const QByteArray text = folder_ ? mergedLines(logs) : (logs.isEmpty() ? QByteArray() : readWholeFile(logs.front()));
    const QByteArray contents = statisticsFileContents(tallyLog(text, order));
    const StatisticsFile file(statistics(monthStamp));
    if (!file.exists() || file.readAll() != contents)
        file.write(contents);
}

qsizetype KeywordHistory::forget(const QString& monthStamp, const QString& keyword, const QByteArray& id,
                                 const ListOrder& order) const
{
    const QString log = ownLog(monthStamp);
    const qsizetype removed = QFile::exists(log) ? forgetKeyword(log, keyword) : 0;
    if (folder_)
        ForgetRecords(*folder_).recordOwnForget(monthStamp, keyword, id);
    rebuildStatistics(monthStamp, order);
    return removed;
}

void KeywordHistory::catchUp(const ListOrder& order, StatisticsMonth current) const
{
    if (!folder_)
        return;
    ForgetRecords(*folder_).applyPending();
    // A month whose every log went away keeps no counts either.
    QList<StatisticsMonth> months = availableMonths(dataDir_, current);
    for (const StatisticsMonth& month : folder_->months()) {
        if (!months.contains(month))
            months.append(month);
    }
    for (const StatisticsMonth& month : months)
        rebuildStatistics(month.stamp(), order);
}

QByteArray mergedLines(const QStringList& logs)
{
    QByteArray text;
    for (const QString& path : logs) {
        QByteArray bytes;
        try {
            bytes = readWholeFile(path);
        } catch (const AppError&) {
            if (QFile::exists(path))
                throw;  // a log a sync tool took away meanwhile counts as gone
        }
        forEachLine(wholeLines(bytes), [&text](QByteArrayView line) {
            text.append(line);
            text.append('\n');
        });
    }
    return text;
}

}  // namespace sorvanta
