/*
 * Adjusts each entry's style option after the base delegate fills it.
 */
#include "ui/OwnDirectionDelegate.h"

#include <QStyle>

namespace sorvanta {

void OwnDirectionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The alignment is resolved against the list's direction first and made absolute, so switching
    // the direction below never moves the entry.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment) | Qt::AlignAbsolute;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace sorvanta
