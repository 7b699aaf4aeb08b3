#pragma once

#include <QStyledItemDelegate>

namespace sorvanta {

// Draws each entry of a list of keywords in its own text's direction, so
// "c++" reads c++ in a window that runs right to left and a Persian keyword
// reads right to left in one that runs left to right; the entries still stand
// at the list's leading edge.
class OwnDirectionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace sorvanta
