#pragma once

#include "platform/PlatformExport.h"
#include "platform/UserGestures.h"

#include <QSet>
#include <QString>

namespace sorvanta {

// Whether a page may open a new window or popup: only on a user gesture the
// engine vouches for, one per gesture, unless the user allowed its site.
class SORVANTA_PLATFORM_EXPORT PopupPolicy {
public:
    void noteGesture(qint64 atMs) { gestures_.note(atMs); }
    // Until the program ends.
    void allowSite(const QString& host) { allowedSites_.insert(host); }

    bool allows(const QString& host, bool userInitiated, qint64 atMs);

private:
    UserGestures gestures_;
    QSet<QString> allowedSites_;
};

}  // namespace sorvanta
