/*
 * Holds all entries in one shared byte array with a start and size per row; bytes slices a row out
 * without copying, and text converts that slice with fromLocalBytes only when called.
 */
#include "core/KeywordEntries.h"

#include "core/TextLines.h"

#include <utility>

namespace sorvanta {

KeywordEntries::KeywordEntries(QByteArray bytes, QList<Span> rows) : bytes_(std::move(bytes)), rows_(std::move(rows))
{
}

QByteArrayView KeywordEntries::bytes(qsizetype row) const
{
    const Span span = rows_.at(row);
    return QByteArrayView(bytes_).sliced(span.start, span.size);
}

QString KeywordEntries::text(qsizetype row) const
{
    return fromLocalBytes(bytes(row));
}

}  // namespace sorvanta
