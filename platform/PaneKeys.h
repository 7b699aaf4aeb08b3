#pragma once

#include "platform/PlatformExport.h"

#include <QList>

class QShortcut;
class QWidget;

namespace sorvanta {

// Which browser pane of a window its window-wide browser keys (find, zoom)
// act on: the one last worked in. Panes beside one another would each claim
// the keys, and Qt then runs none of them.
class SORVANTA_PLATFORM_EXPORT PaneKeys {
public:
    // A new pane takes the keys when no other pane of its window holds them.
    void join(QWidget& pane, const QList<QShortcut*>& keys);
    // A pane that goes hands the keys it held to another pane of its window.
    void leave(QWidget& pane);
    // The pane the user now works in takes its window's keys.
    void activate(QWidget& pane);

private:
    struct Member {
        QWidget* pane;
        QList<QShortcut*> keys;
        bool active;
    };
    static void setActive(Member& member, bool active);

    QList<Member> members_;
};

}  // namespace sorvanta
