#pragma once

#include "core/Settings.h"

#include <QList>
#include <QString>

class QAction;

namespace sorvanta {

// The engine tabs as the dialogs and the engine-list actions keep them: read
// in bar order, add at the right end, change one in place.
class TabList {
public:
    virtual int TabCount() const = 0;
    virtual QList<TabEntry> tabEntries() const = 0;
    // Appends a tab at the right end; false when the bar is full.
    virtual bool appendTab(const TabEntry& tab) = 0;
    virtual void changeTab(int index, const TabEntry& tab) = 0;
    virtual bool tabsBottom() const = 0;
    // The bar menu's own Delete Tab item, which other items are placed beside.
    virtual QAction& deleteTabAction() = 0;

protected:
    ~TabList() = default;
};

}  // namespace sorvanta
