#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

namespace sorvanta::test {

// A control as assistive technology meets it.
using SpokenControl = std::pair<QString, QAccessible::Role>;

// Every visible control under `top`, found as assistive technology finds
// them: through the accessible children of each accessible, not the widgets'.
inline QList<SpokenControl> visibleControls(QWidget& top)
{
    QList<SpokenControl> found;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&top)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        if (node == nullptr || !node->isValid() || node->state().invisible)
            continue;
        found.append({node->text(QAccessible::Name), node->role()});
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    return found;
}

}  // namespace sorvanta::test
