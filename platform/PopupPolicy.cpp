#include "platform/PopupPolicy.h"

namespace sorvanta {

bool PopupPolicy::allows(const QString& host, bool userInitiated, qint64 atMs)
{
    if (allowedSites_.contains(host))
        return true;
    // Taken even when refused, so a page cannot save a gesture for later.
    const bool gesture = gestures_.take(atMs);
    return userInitiated && gesture;
}

}  // namespace sorvanta
