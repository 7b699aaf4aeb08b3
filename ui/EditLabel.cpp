/*
 * Lays out widgets by absolute geometry. One function adds a label left of an edit field, pushing
 * the field right when the label would pass a left limit. The other widens a control to its size
 * hint and moves it left to stay within a right limit.
 */
#include "ui/EditLabel.h"

#include <QLabel>

#include <algorithm>

namespace sorvanta {

void labelLeftOf(QWidget& edit, const QString& text, int gap, int minimumWidth, int leftLimit)
{
    auto* label = new QLabel(text, edit.parentWidget());
    const QSize needed = label->sizeHint();
    const int width = std::max(minimumWidth, needed.width());
    const int height = std::max(13, needed.height());

    QRect field = edit.geometry();
    // With leftLimit 10, a label 50 wide and a gap of 4, the field's left edge moves to at least
    // 64, putting the label at x 10.
    field.setLeft(std::max(field.left(), leftLimit + width + gap));
    edit.setGeometry(field);
    // The label is centred vertically on the field and is at least 13 pixels high.
    label->setGeometry(field.left() - gap - width, field.top() + (field.height() - height) / 2, width, height);
    label->setBuddy(&edit);
    edit.setAccessibleName(text);
}

void placeGrowingLeft(QWidget& control, const QRect& classic, int rightLimit)
{
    const QSize needs = control.sizeHint();
    const int width = std::max(classic.width(), needs.width());
    const int height = std::max(classic.height(), needs.height());
    // With classic x 200, a size-hint width of 120 and rightLimit 300, x becomes min(200, 180) =
    // 180; the height is centred on the classic box.
    control.setGeometry(std::min(classic.x(), rightLimit - width), classic.y() + (classic.height() - height) / 2, width,
                        height);
}

}  // namespace sorvanta
