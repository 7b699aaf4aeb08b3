/*
 * Makes two checkable items, in the tray menu and the history panel's menu, both reaching setOn
 * through the error boundary. setOn writes the flag into the shared SearchState, switches the
 * compare panes, checks the items alike and refreshes the title; isOn reads that flag back.
 */
#include "ui/PrivateSessionRoom.h"

#include "core/AppSequence.h"
#include "core/SearchState.h"
#include "ui/ComparePanes.h"
#include "ui/KeywordHistoryPanel.h"

#include <QAction>
#include <QMenu>

namespace sorvanta {

PrivateSessionRoom::PrivateSessionRoom(const Parts& parts, bool startPrivate, QWidget& window)
    : QObject(&window),
      state_(parts.state),
      panes_(parts.panes),
      titles_(parts.titles),
      boundary_(parts.dialogs, window)
{
    QAction* trayItem = newItem(QStringLiteral("PrivateSession2"));
    parts.trayMenu.addAction(trayItem);
    parts.history.addMenuItem(*newItem(QStringLiteral("PrivateSession1")));
    // Runs after both items exist, so a private start checks both.
    if (startPrivate)
        setOn(true);
}

QAction* PrivateSessionRoom::newItem(const QString& name)
{
    //: A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.
    auto* item = new QAction(tr("Private Session"), this);
    item->setObjectName(name);
    item->setCheckable(true);
    // Items take the current state when made, off at construction.
    item->setChecked(isOn());
    boundary_.connect(item, &QAction::triggered, this, &PrivateSessionRoom::setOn);
    items_.append(item);
    return item;
}

bool PrivateSessionRoom::isOn() const
{
    return state_.PrivateSession;
}

void PrivateSessionRoom::setOn(bool on)
{
    state_.PrivateSession = on;
    panes_.setPrivate(on);
    // setChecked sends no triggered, so this never calls setOn again.
    for (QAction* item : std::as_const(items_))
        item->setChecked(on);
    showTitle(titles_, state_);
}

}  // namespace sorvanta
