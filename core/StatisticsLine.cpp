/*
 * Formats statistics lines as a count, a bar and a keyword. The count is zero-padded to three
 * characters. writeStatisticsLine fills a buffer the caller sizes, and the other two functions
 * build arrays on top of it.
 */
#include "core/StatisticsLine.h"

#include <algorithm>
#include <charconv>

namespace sorvanta {

namespace {

char* writeCountField(char* out, qsizetype count)
{
    char digits[kCountFieldRoom];
    const char* const end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    // Pads up to three characters: 7 gives "007", while 1234 stays "1234".
    for (qsizetype pad = end - digits; pad < 3; ++pad)
        *out++ = '0';
    return std::copy(static_cast<const char*>(digits), end, out);
}

}  // namespace

char* writeStatisticsLine(char* out, qsizetype count, QByteArrayView keyword)
{
    out = writeCountField(out, count);
    *out++ = '|';
    // An empty view may have no data at all to copy from.
    if (!keyword.isEmpty())
        out = std::copy(keyword.begin(), keyword.end(), out);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

QByteArray statisticsLine(qsizetype count, QByteArrayView keyword)
{
    // kStatisticsLineRoom covers the widest count, the bar and CR LF, so the writer cannot overrun
    // the buffer.
    QByteArray line(keyword.size() + kStatisticsLineRoom, Qt::Uninitialized);
    const char* const end = writeStatisticsLine(line.data(), count, keyword);
    // Cuts off the CR LF the writer appended, leaving only "<count>|<keyword>".
    line.truncate(end - line.constData() - 2);
    return line;
}

QByteArray countField(qsizetype count)
{
    char field[kCountFieldRoom];
    return QByteArray(field, writeCountField(field, count) - field);
}

}  // namespace sorvanta
