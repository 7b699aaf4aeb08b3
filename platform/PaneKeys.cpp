/*
 * Keeps each pane's shortcuts and whether it holds its window's keys, enabling only the holder's.
 * Panes are grouped by the window each is in at the time of the call.
 */
#include "platform/PaneKeys.h"

#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace sorvanta {

void PaneKeys::join(QWidget& pane, const QList<QShortcut*>& keys)
{
    QWidget* window = pane.window();
    const bool taken = std::any_of(members_.cbegin(), members_.cend(),
                                   [window](const Member& member) { return member.active && member.pane->window() == window; });
    members_.append({&pane, keys, false});
    // setActive runs for the new pane either way, so its keys start disabled when another pane of
    // the window holds them.
    setActive(members_.last(), !taken);
}

void PaneKeys::leave(QWidget& pane)
{
    const auto gone = std::find_if(members_.begin(), members_.end(), [&pane](const Member& member) { return member.pane == &pane; });
    if (gone == members_.end())
        return;
    const bool held = gone->active;
    QWidget* window = pane.window();
    members_.erase(gone);
    // A pane that held nothing leaves the others as they were.
    if (!held)
        return;
    // Panes still here are whole, so asking for their window is safe even while the window goes.
    for (Member& member : members_)
        if (member.pane->window() == window) {
            setActive(member, true);
            return;
        }
}

void PaneKeys::activate(QWidget& pane)
{
    QWidget* window = pane.window();
    for (Member& member : members_)
        if (member.pane->window() == window)
            setActive(member, member.pane == &pane);
}

void PaneKeys::setActive(Member& member, bool active)
{
    member.active = active;
    for (QShortcut* key : std::as_const(member.keys))
        key->setEnabled(active);
}

}  // namespace sorvanta
