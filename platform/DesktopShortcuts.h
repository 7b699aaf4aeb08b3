#pragma once

#include "platform/GlobalShortcuts.h"

#include <memory>

namespace sorvanta {

// The desktop's way to global shortcuts: its portal where it offers one, else
// key grabs on X11, else none.
std::unique_ptr<GlobalShortcuts> createDesktopShortcuts();

}  // namespace sorvanta
