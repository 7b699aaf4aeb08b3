/*
 * A label that emits clicked when the left button is both pressed and released over it, and that
 * keeps its accessible name equal to its text.
 */
#include "ui/ClickableLabel.h"

#include <QMouseEvent>

namespace sorvanta {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setText(text);
}

void ClickableLabel::setText(const QString& text)
{
    QLabel::setText(text);
    setAccessibleName(text);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label, or of another button, cancels the click.
    const bool click = leftPressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted after the base handler, so the label has finished the event first.
    if (click)
        emit clicked();
}

}  // namespace sorvanta
