/*
 * Takes each control's current geometry as its left-to-right place, then on every resize or
 * direction change maps each place through QStyle::visualRect within the container.
 */
#include "ui/MirroredPlaces.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace sorvanta {

MirroredPlaces::MirroredPlaces(QWidget& container, const QList<QWidget*>& controls)
    : QObject(&container), container_(container)
{
    // In a 200 px right-to-left container, a control at x 16, 50 wide, goes to x 134 (200 - 16 -
    // 50).
    for (QWidget* control : controls)
        places_.append({control, control->geometry()});
    container_.installEventFilter(this);
    // Placed at once, so a container already right to left is mirrored before any event.
    place();
}

bool MirroredPlaces::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &container_
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        place();
    return QObject::eventFilter(watched, event);
}

void MirroredPlaces::place()
{
    for (const auto& [control, leftToRight] : std::as_const(places_)) {
        // The QPointer is null once a control is deleted, which is then skipped.
        if (control)
            control->setGeometry(QStyle::visualRect(container_.layoutDirection(), container_.rect(), leftToRight));
    }
}

}  // namespace sorvanta
