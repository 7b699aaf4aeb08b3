#pragma once

#include "core/HistoryFolder.h"
#include "core/ListOrder.h"
#include "core/StatisticsMonth.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorvanta {

struct SearchState;

// Where the searches of each month are kept: this machine's logs in the data
// directory, or, with a history folder set, the logs of every machine in it.
// The statistics files stay in the data directory either way.
class KeywordHistory {
public:
    KeywordHistory(QString dataDir, std::optional<HistoryFolder> folder);

    const std::optional<HistoryFolder>& folder() const { return folder_; }
    const QString& dataDir() const { return dataDir_; }

    // The month's log this machine appends to.
    QString ownLog(const QString& monthStamp) const;
    // The month's statistics file, in the data directory.
    QString statistics(const QString& monthStamp) const;
    // The month's logs that its statistics count.
    QStringList monthLogs(const QString& monthStamp) const;

    // The month's statistics file written anew from a count of all its logs.
    void rebuildStatistics(const QString& monthStamp, const ListOrder& order) const;

    // Removes every search of `keyword` from this machine's log of the month,
    // tells the other machines (with a history folder) under `id`, and writes
    // the statistics anew. Returns the number of lines removed here.
    qsizetype forget(const QString& monthStamp, const QString& keyword, const QByteArray& id,
                     const ListOrder& order) const;

    // With a history folder: applies the forgets other machines made, then
    // writes anew the statistics of every month any machine has a log of (and
    // of `current`), so the months, suggestions, trends and exports read the
    // merged history.
    void catchUp(const ListOrder& order, StatisticsMonth current) const;

    // Writes anew the statistics of every month with a log or a statistics
    // file (and of `current`): after the history folder was set or unset.
    // With a history folder, a month whose logs are as they were when last
    // counted keeps its statistics file.
    void rebuildAll(const ListOrder& order, StatisticsMonth current) const;

private:
    QString dataDir_;
    std::optional<HistoryFolder> folder_;
};

// The history of the run's data directory, history folder and machine.
KeywordHistory keywordHistoryOf(const SearchState& state);

// This machine's name from the settings, made and kept there the first time.
// Throws AppError like saveSettings.
QString machineNameIn(const QString& settingsPath);

// Reads the history folder from the settings into the state, making this
// machine's name the first time one is needed, and this machine's folder.
// Throws AppError naming the settings or the folder and the reason.
void openHistoryFolder(SearchState& state, const QString& settingsPath);

}  // namespace sorvanta
