#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <limits>

namespace sorvanta {

// The widest count field: a sign and the digits of qsizetype's extremes.
inline constexpr qsizetype kCountFieldRoom = 1 + std::numeric_limits<qsizetype>::digits10 + 1;

// Room a statistics line needs beside its keyword: the count field, the bar, CR and LF.
inline constexpr qsizetype kStatisticsLineRoom = kCountFieldRoom + 3;

// Writes "<count field>|<keyword>" and CR LF at `out`, which has room for
// the keyword and kStatisticsLineRoom bytes; returns the line's end.
char* writeStatisticsLine(char* out, qsizetype count, QByteArrayView keyword);

// "<count field>|<keyword>", without the line end.
QByteArray statisticsLine(qsizetype count, QByteArrayView keyword);

// Count field of a statistics line: zero-padded to three digits below 100.
QByteArray countField(qsizetype count);

}  // namespace sorvanta
