#pragma once

#include "core/StatisticsMonth.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;

namespace sorvanta {

// Above the statistics list: the "Month" selector with its visible label (its
// buddy, as screen readers speak a combo box by its current text) and the
// small Trends button.
class MonthBar : public QWidget {
    Q_OBJECT
public:
    explicit MonthBar(QWidget* parent = nullptr);

    // Lists the months in the given order and keeps `selected` chosen when it
    // is among them, else the first. Sends no monthChosen.
    void setMonths(const QList<StatisticsMonth>& months, StatisticsMonth selected);

    StatisticsMonth selectedMonth() const;

signals:
    // The user chose another month.
    void monthChosen();
    void trendsClicked();

private:
    QLabel* label_;
    QComboBox* selector_;
    QToolButton* trends_;
    QList<StatisticsMonth> months_;
};

}  // namespace sorvanta
