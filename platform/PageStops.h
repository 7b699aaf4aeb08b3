#pragma once

#include "platform/PlatformExport.h"

#include <QHash>
#include <QList>
#include <QString>

namespace sorvanta {

// Why a page's process ended before its time.
enum class PageStopCause { Killed, OutOfMemory, Crashed };

// The words for a page whose process died, counting deaths per page so a page
// that keeps dying says so.
class SORVANTA_PLATFORM_EXPORT PageStops {
public:
    static constexpr int RepeatCount = 3;
    static constexpr qint64 RepeatWindowMs = 60'000;

    static QString words(PageStopCause cause);
    // Counts the death of `page` and returns the notice for it.
    QString record(const QString& page, PageStopCause cause, qint64 atMs);

private:
    QHash<QString, QList<qint64>> deaths_;  // the recent ones, by page address
};

}  // namespace sorvanta
