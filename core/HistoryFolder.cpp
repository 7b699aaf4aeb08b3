/*
 * Lays out the shared history folder: one subfolder per machine under a root. Folders a sync tool
 * leaves behind, such as hidden ones or conflict copies, are filtered out before any listing. Each
 * month's log is found by its exact "keywords_<stamp>.txt" name. wholeLines trims a log to the
 * part whose last line has fully arrived.
 */
#include "core/HistoryFolder.h"

#include "core/MonthlyFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace sorvanta {

namespace {

const QString kLogPrefix = QStringLiteral("keywords_");
const QString kTextSuffix = QStringLiteral(".txt");

// Folders a sync tool makes for itself or for a clash: never a machine's own.
bool isLeftoverFolder(const QString& name)
{
    // Examples of skipped names: ".stfolder", "~tmp", "pc.sync-conflict-x", "pc (Conflicted
    // Copy)".
    return name.startsWith(u'.') || name.startsWith(u'~') || name.contains(QStringLiteral(".sync-conflict-"))
           || name.contains(QStringLiteral("(conflicted copy"), Qt::CaseInsensitive);
}

}  // namespace

HistoryFolder::HistoryFolder(QString root, QString machine) : root_(std::move(root)), machine_(std::move(machine)) {}

QString HistoryFolder::ownFolder() const
{
    return root_ + u'/' + machine_;
}

QString HistoryFolder::ownLog(const QString& monthStamp) const
{
    return keywordsFilePath(ownFolder(), monthStamp);
}

QStringList HistoryFolder::machineFolders() const
{
    QStringList folders;
    // Hidden folders are listed too, so the filter below decides which to skip. Name order makes
    // the paths sorted.
    const QStringList names = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (!isLeftoverFolder(name))
            folders.append(root_ + u'/' + name);
    }
    return folders;
}

QStringList HistoryFolder::monthLogs(const QString& monthStamp) const
{
    // Only the exact name counts: a conflict copy, a transfer's temporary file
    // or a half-copied ".part" all carry something more.
    QStringList logs;
    for (const QString& folder : machineFolders()) {
        const QString path = keywordsFilePath(folder, monthStamp);
        // isFile rejects directories and missing paths.
        if (QFileInfo(path).isFile())
            logs.append(path);
    }
    return logs;
}

QList<StatisticsMonth> HistoryFolder::months() const
{
    QList<StatisticsMonth> months;
    for (const QString& folder : machineFolders()) {
        for (const StatisticsMonth month : logMonths(folder)) {
            if (!months.contains(month))
                months.append(month);
        }
    }
    // Duplicates across machines were dropped above; greater<> puts the newest first.
    std::sort(months.begin(), months.end(), std::greater<>());
    return months;
}

QList<StatisticsMonth> logMonths(const QString& dir)
{
    QList<StatisticsMonth> months;
    // Case-sensitive, so "Keywords_x.txt" is not a log.
    const QStringList names = QDir(dir).entryList({kLogPrefix + u'*' + kTextSuffix}, QDir::Files | QDir::CaseSensitive);
    for (const QString& name : names) {
        // The prefix and suffix are cut off. A leftover such as "keywords_x.sync.txt" leaves
        // "x.sync", which parseMonthStamp rejects.
        const QStringView stamp = QStringView(name).sliced(kLogPrefix.size()).chopped(kTextSuffix.size());
        if (const std::optional<StatisticsMonth> month = parseMonthStamp(stamp))
            months.append(*month);
    }
    return months;
}

QByteArrayView wholeLines(QByteArrayView log)
{
    qsizetype end = log.size();
    // A last CR may be the first half of a CR LF.
    if (end > 0 && log[end - 1] == '\r')
        --end;
    // "a\nb" gives "a\n". "a\r\nb\r" drops the final CR, then "b", giving "a\r\n". "a\r" gives an
    // empty view.
    while (end > 0 && log[end - 1] != '\n' && log[end - 1] != '\r')
        --end;
    return log.first(end);
}

}  // namespace sorvanta
