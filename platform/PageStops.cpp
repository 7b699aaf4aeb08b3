#include "platform/PageStops.h"

namespace sorvanta {

QString PageStops::words(PageStopCause cause)
{
    switch (cause) {
    case PageStopCause::Killed: return QStringLiteral("The page stopped: its process was killed");
    case PageStopCause::OutOfMemory: return QStringLiteral("The page stopped: its process ran out of memory");
    case PageStopCause::Crashed: break;
    }
    return QStringLiteral("The page stopped: its process crashed");
}

QString PageStops::record(const QString& page, PageStopCause cause, qint64 atMs)
{
    QList<qint64>& times = deaths_[page];
    times.removeIf([atMs](qint64 at) { return atMs - at >= RepeatWindowMs; });
    times.append(atMs);
    if (times.size() < RepeatCount)
        return words(cause);
    return words(cause) + QStringLiteral(", and it stopped three times in a minute");
}

}  // namespace sorvanta
