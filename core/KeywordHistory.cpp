/*
 * Maps each month to its search logs and its statistics file, and keeps the statistics in step
 * with the logs. Without a history folder a month has at most one log, in the data directory; with
 * one, the folder supplies every machine's log of the month, while statistics stay in the data
 * directory. rebuildStatistics counts the logs and rewrites the file, and forget, catchUp and
 * rebuildAll call it once logs have changed. openHistoryFolder fills the SearchState that
 * keywordHistoryOf reads.
 */
#include "core/KeywordHistory.h"

#include "core/AppError.h"
#include "core/CountedMonths.h"
#include "core/ForgetRecords.h"
#include "core/KeywordForget.h"
#include "core/KeywordTally.h"
#include "core/MachineName.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/MonthlyFiles.h"
#include "core/StatisticsFile.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <utility>

namespace sorvanta {

namespace {

// The text of every whole line of the logs, each ending in LF: the merged
// month that the statistics count.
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
        // forEachLine hands over each line without its end, so appending LF turns CR LF and bare
        // LF alike into one LF, and lines of different logs never run together.
        forEachLine(wholeLines(bytes), [&text](QByteArrayView line) {
            text.append(line);
            text.append('\n');
        });
    }
    return text;
}

}  // namespace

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
    const StatisticsFile file(statistics(monthStamp));
    if (logs.isEmpty() && !file.exists())
        return;  // a month without searches has no statistics file
    // With a folder only whole lines count, since another machine's last line may still be
    // growing; a lone log is read raw, so its unfinished last line counts too.
    const QByteArray text = folder_ ? mergedLines(logs) : (logs.isEmpty() ? QByteArray() : readWholeFile(logs.front()));
    const QByteArray contents = statisticsFileContents(tallyLog(text, order));
    // Writing only when the counted contents differ leaves an unchanged month's file untouched.
    if (!file.exists() || file.readAll() != contents)
        file.write(contents);
}

qsizetype KeywordHistory::forget(const QString& monthStamp, const QString& keyword, const QByteArray& id,
                                 const ListOrder& order) const
{
    if (!folder_)
        return forgetKeywordInMonth(ownLog(monthStamp), statistics(monthStamp), keyword, order);
    // This machine may have no log of the month; the others still forget.
    const QString log = ownLog(monthStamp);
    // The count covers this machine's log only; the record under `id` is what ForgetRecords'
    // applyPending reads on the other machines.
    const qsizetype removed = QFile::exists(log) ? forgetKeyword(log, keyword) : 0;
    ForgetRecords(*folder_).recordOwnForget(monthStamp, keyword, id);
    rebuildStatistics(monthStamp, order);
    return removed;
}

void KeywordHistory::catchUp(const ListOrder& order, StatisticsMonth current) const
{
    if (!folder_)
        return;
    // Pending forgets are applied first, so the rebuild below counts logs already cleared of them.
    ForgetRecords(*folder_).applyPending();
    rebuildAll(order, current);
}

void KeywordHistory::rebuildAll(const ListOrder& order, StatisticsMonth current) const
{
    // A month whose every log went away keeps no counts either.
    QList<StatisticsMonth> months = availableMonths(dataDir_, current);
    // Months with statistics (and `current`) are joined with months that have a log, each listed
    // once; a month whose logs all vanished is still recounted from no lines.
    for (const StatisticsMonth& month : folder_ ? folder_->months() : logMonths(dataDir_)) {
        if (!months.contains(month))
            months.append(month);
    }
    CountedMonths counted(dataDir_);
    if (!folder_) {
        // Without a folder every month is recounted, and the stored signatures are dropped.
        counted.forget();
        for (const StatisticsMonth& month : months)
            rebuildStatistics(month.stamp(), order);
        return;
    }
    bool recounted = false;
    for (const StatisticsMonth& month : months) {
        const QString stamp = month.stamp();
        const quint64 signature = CountedMonths::signatureOf(monthLogs(stamp));
        // A month is skipped only if its logs' signature matches the one last noted and its
        // statistics file still exists; a deleted file forces a recount.
        if (counted.unchanged(stamp, signature) && QFile::exists(statistics(stamp)))
            continue;
        rebuildStatistics(stamp, order);
        counted.note(stamp, signature);
        recounted = true;
    }
    if (recounted)
        counted.save();
}

KeywordHistory keywordHistoryOf(const SearchState& state)
{
    // An empty folder setting means this machine's logs in the data directory alone.
    if (state.HistoryFolder.isEmpty())
        return KeywordHistory(state.DataDir, std::nullopt);
    return KeywordHistory(state.DataDir, HistoryFolder(state.HistoryFolder, state.MachineName));
}

QString machineNameIn(const QString& settingsPath)
{
    const QString kept = loadHistorySettings(settingsPath).machineName;
    // A kept name that passes isMachineName is reused; otherwise one is made from the host name
    // and a random 32-bit number and saved, so later runs reuse it.
    if (isMachineName(kept))
        return kept;
    const QString made = makeMachineName(QSysInfo::machineHostName(), QRandomGenerator::system()->generate());
    saveMachineName(settingsPath, made);
    return made;
}

void openHistoryFolder(SearchState& state, const QString& settingsPath)
{
    const HistorySettings settings = loadHistorySettings(settingsPath);
    state.HistoryFolder = settings.folder;
    state.MachineName = settings.machineName;
    // With no folder set, the machine name stays as the settings hold it, unchecked.
    if (settings.folder.isEmpty())
        return;
    // With a folder, a valid name is ensured, since it names this machine's folder, which is
    // created here.
    state.MachineName = machineNameIn(settingsPath);
    makeFolder(HistoryFolder(state.HistoryFolder, state.MachineName).ownFolder());
}

}  // namespace sorvanta
