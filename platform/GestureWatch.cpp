/*
 * Installs itself as event filter on the root and every widget below it, adds widgets as
 * ChildAdded events arrive, and calls the callback for each mouse press and key press they see.
 */
#include "platform/GestureWatch.h"

#include <QChildEvent>
#include <QWidget>

namespace sorvanta {

GestureWatch::GestureWatch(QWidget& root, std::function<void()> onGesture)
    : QObject(&root), onGesture_(std::move(onGesture))
{
    watch(root);
}

void GestureWatch::watch(QObject& object)
{
    object.installEventFilter(this);
    for (QObject* child : object.children())
        if (child->isWidgetType())
            watch(*child);
}

bool GestureWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(*child);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        onGesture_();
        break;
    default:
        break;
    }
    // Events are only watched, never consumed.
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanta
