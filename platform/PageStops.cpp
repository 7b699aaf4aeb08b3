/*
 * Turns a stop cause into its message, and keeps recent death times per page address to add the
 * repeat clause.
 */
#include "platform/PageStops.h"

#include <QCoreApplication>

namespace sorvanta {

namespace {

// A holder for tr under the PageStops context, as PageStops is no QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::PageStops)
};

}  // namespace

QString PageStops::words(PageStopCause cause)
{
    switch (cause) {
    case PageStopCause::Killed: return Texts::tr("The page stopped: its process was killed");
    case PageStopCause::OutOfMemory: return Texts::tr("The page stopped: its process ran out of memory");
    case PageStopCause::Crashed: break;
    }
    return Texts::tr("The page stopped: its process crashed");
}

QString PageStops::record(const QString& page, PageStopCause cause, qint64 atMs)
{
    QList<qint64>& times = deaths_[page];
    // Deaths a full window or more old drop out: after deaths at 0 and 30000, one at 59999 is the
    // third, while one at 60000 drops the first and is not.
    times.removeIf([atMs](qint64 at) { return atMs - at >= RepeatWindowMs; });
    times.append(atMs);
    if (times.size() < RepeatCount)
        return words(cause);
    //: %1 says why the page stopped, as "The page stopped: its process crashed".
    return Texts::tr("%1, and it stopped three times in a minute").arg(words(cause));
}

}  // namespace sorvanta
