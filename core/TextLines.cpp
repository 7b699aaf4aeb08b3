/*
 * Lists each line forEachLine() finds as a view into `text`, which must outlive them.
 */
#include "core/TextLines.h"

namespace sorvanta {

QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    forEachLine(text, [&lines](QByteArrayView line) { lines.append(line); });
    return lines;
}

}  // namespace sorvanta
