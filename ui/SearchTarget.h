#pragma once

#include <QString>

namespace sorvanta {

// The main window as requests from outside it reach it: a second launch, the
// command line, a global shortcut.
class SearchTarget {
public:
    // Shows the window (from the tray, minimised or behind other windows),
    // active, with the keyword field focused and its text selected.
    virtual void bringUp() = 0;
    // Searches `keywords` as if typed and Search pressed (engine keywords
    // count); with the tab at `tab` first selected as a press would, when tab >= 0.
    virtual void searchFromOutside(const QString& keywords, int tab) = 0;

protected:
    ~SearchTarget() = default;
};

}  // namespace sorvanta
