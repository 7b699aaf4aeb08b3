#pragma once

#include "core/ListOrder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sorvanta {

// The log's bytes without the lines the tally counts as `keyword` (equal once
// letters A-Z are folded); every other line keeps its bytes and its line end.
struct ForgetResult {
    QByteArray kept;
    qsizetype removed = 0;  // lines dropped
};
ForgetResult withoutKeyword(QByteArrayView log, QByteArrayView keyword);

// Removes every search of `keyword` from the log at `logPath`, replacing the
// file atomically; returns the number of lines removed (0: the file is left
// alone). Lines other copies append meanwhile are kept. Throws AppError naming
// the log and the system's reason, the log then being unchanged.
qsizetype forgetKeyword(const QString& logPath, const QString& keyword);
// The same for a keyword given as the log's bytes.
qsizetype forgetKeywordBytes(const QString& logPath, QByteArrayView keyword);

// forgetKeyword, then the month's statistics file written anew from a count of
// the whole log, so the list shows the log as it now is.
qsizetype forgetKeywordInMonth(const QString& logPath, const QString& statisticsPath, const QString& keyword,
                               const ListOrder& order);

}  // namespace sorvanta
