#pragma once

#include "core/KeywordEntries.h"

#include <QAbstractListModel>

namespace sorvanta {

// The statistics list's rows over the entries core computed: a text is made
// only for a row the view asks about.
class KeywordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit KeywordListModel(int rowHeight, QObject* parent = nullptr);

    // Replaces every row at once.
    void reset(const KeywordEntries& entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    KeywordEntries entries_;
    int rowHeight_;
};

}  // namespace sorvanta
