/*
 * Serves the keyword entries as a flat list of fixed-height rows.
 */
#include "ui/KeywordListModel.h"

#include <QSize>

namespace sorvanta {

KeywordListModel::KeywordListModel(int rowHeight, QObject* parent) : QAbstractListModel(parent), rowHeight_(rowHeight)
{
}

void KeywordListModel::reset(const KeywordEntries& entries)
{
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

int KeywordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant KeywordListModel::data(const QModelIndex& index, int role) const
{
    // A row past the end yields an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entries_.text(index.row());
    // Width 0 with a fixed height, so every row is the height given at construction.
    case Qt::SizeHintRole:
        return QSize(0, rowHeight_);
    default:
        return {};
    }
}

}  // namespace sorvanta
