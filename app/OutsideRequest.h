#pragma once

#include "core/LaunchRequest.h"

namespace sorvanta {

class SearchTarget;

// Brings the window up and searches what the request asks: its keywords, or
// the desktop's selected text (the clipboard's where there is none).
void carryOut(SearchTarget& target, const LaunchRequest& request);

}  // namespace sorvanta
