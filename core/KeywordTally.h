#pragma once

#include "core/ListOrder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

namespace sorvanta {

struct TallyEntry {
    qsizetype count = 0;
    QByteArrayView keyword;  // within the log's contents: the spelling that sorts last among its case variants
    bool operator==(const TallyEntry&) const = default;
};

// The distinct keywords of a log with their counts, in no particular order.
struct LogCounts {
    std::vector<QByteArrayView> keywords;  // within the log: the spelling that sorts last among its case variants
    std::vector<QByteArrayView> packed;    // the same, packed together in `storage` for sorting
    std::vector<qint64> counts;
    QByteArray storage;
};

// Counts the log's lines, keywords equal after folding A-Z to a-z being one
// keyword. The keywords point into logContents, which must outlive them.
LogCounts countLog(QByteArrayView logContents, const ListOrder& order);

// Counts the log's lines, keywords equal after folding A-Z to a-z being one
// keyword, and orders the result by count, then by ListOrder of the keyword.
// The entries point into logContents, which must outlive them.
QList<TallyEntry> tallyLog(QByteArrayView logContents, const ListOrder& order);

// The statistics file's bytes: every line followed by CR LF.
QByteArray statisticsFileContents(const QList<TallyEntry>& tally);

}  // namespace sorvanta
