#pragma once

#include "core/KeywordHistory.h"
#include "core/StatisticsMonth.h"

#include <QList>
#include <QStringList>

namespace sorvanta {

// The months kept at most: "history_keep_months"; 0 keeps every month.
inline constexpr int kKeepForever = 0;
inline constexpr int kKeepChoices[] = {kKeepForever, 3, 6, 12, 24};

// What keeping `keepMonths` months (the current one and those just before it)
// deletes: this machine's own logs and the statistics files of older months.
// Other machines' folders are theirs to expire.
struct Expiry {
    QList<StatisticsMonth> months;  // newest first
    QStringList files;
    bool isEmpty() const { return files.isEmpty(); }
};
Expiry planExpiry(const KeywordHistory& history, int keepMonths, StatisticsMonth current);

// Deletes the files of the plan. Throws AppError naming the file and the
// system's reason at the first that cannot be deleted.
void carryOutExpiry(const Expiry& expiry);

}  // namespace sorvanta
