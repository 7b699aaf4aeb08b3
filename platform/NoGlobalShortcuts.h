#pragma once

#include "platform/GlobalShortcuts.h"

namespace sorvanta {

// A desktop with neither the portal nor X: every chosen shortcut is Unavailable.
class NoGlobalShortcuts : public GlobalShortcuts {
    Q_OBJECT
public:
    using GlobalShortcuts::GlobalShortcuts;
    void bind(const QList<GlobalShortcut>& shortcuts) override;
};

}  // namespace sorvanta
