/*
 * Plans and carries out the deletion of old months. planExpiry merges the months that have
 * statistics with those of this machine's own logs. It picks every month at least keepMonths older
 * than the current one, and lists that month's own log and statistics file when they exist.
 * carryOutExpiry then deletes the listed files, stopping at the first failure.
 */
#include "core/HistoryExpiry.h"

#include "core/AppError.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace sorvanta {

namespace {

int monthNumber(StatisticsMonth month)
{
    // A running month count: year * 12 + month - 1, so months one year apart differ by 12.
    return month.year * 12 + month.month - 1;
}

}  // namespace

Expiry planExpiry(const KeywordHistory& history, int keepMonths, StatisticsMonth current)
{
    Expiry expiry;
    // kKeepForever or any negative value gives an empty plan.
    if (keepMonths <= kKeepForever)
        return expiry;
    QList<StatisticsMonth> months = availableMonths(history.dataDir(), current);
    // Adds months that have only a log and no statistics yet; duplicates are dropped.
    for (const StatisticsMonth month : logMonths(QFileInfo(history.ownLog(current.stamp())).path())) {
        if (!months.contains(month))
            months.append(month);
    }
    std::sort(months.begin(), months.end(), std::greater<>());
    for (const StatisticsMonth month : months) {
        // With keepMonths 3 and the current month at N, months N, N-1 and N-2 are kept and N-3
        // expires.
        if (monthNumber(current) - monthNumber(month) < keepMonths)
            continue;
        expiry.months.append(month);
        for (const QString& file : {history.ownLog(month.stamp()), history.statistics(month.stamp())}) {
            // A month may be listed with no files when neither file exists or is regular.
            if (QFileInfo(file).isFile())
                expiry.files.append(file);
        }
    }
    return expiry;
}

void carryOutExpiry(const Expiry& expiry)
{
    for (const QString& path : expiry.files) {
        QFile file(path);
        // A file already gone counts as deleted.
        if (file.exists() && !file.remove())
            throw AppError(fileErrorMessage(FileStep::Delete, path, file.errorString()));
    }
}

}  // namespace sorvanta
