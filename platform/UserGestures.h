#pragma once

#include "platform/PlatformExport.h"

#include <QtGlobal>

#include <optional>

namespace sorvanta {

// One allowance per user gesture (a click or a key on the page): what a page
// may do only on the user's behalf takes it, once, while it is fresh.
class SORVANTA_PLATFORM_EXPORT UserGestures {
public:
    // As long as the engine itself counts an input as the user's activation.
    static constexpr qint64 LifetimeMs = 5000;

    void note(qint64 atMs);
    // True for the first caller after a gesture, within its lifetime.
    bool take(qint64 atMs);
    // The user moved on, as to an address of their own: earlier input counts no more.
    void forget() { unspent_.reset(); }

private:
    std::optional<qint64> unspent_;
};

}  // namespace sorvanta
