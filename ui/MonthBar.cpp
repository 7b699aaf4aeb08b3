/*
 * Builds the month bar on a two-row grid and keeps months_ parallel to the combo box's entries, so
 * a row maps back to its StatisticsMonth. setMonths refills both together; selectedMonth reads the
 * month at the current row. The selector's activated and the button's clicked become the bar's own
 * signals.
 */
#include "ui/MonthBar.h"

#include "ui/MonthTitles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace sorvanta {

MonthBar::MonthBar(QWidget* parent)
    : QWidget(parent), label_(new QLabel(tr("&Month"), this)), selector_(new QComboBox(this)),
      trends_(new QToolButton(this))
{
    label_->setObjectName(QStringLiteral("Label_Month"));
    label_->setBuddy(selector_);
    selector_->setObjectName(QStringLiteral("CB_Month"));
    selector_->setAccessibleName(tr("Month"));
    trends_->setObjectName(QStringLiteral("Button_Trends"));
    trends_->setIcon(QIcon(QStringLiteral(":/buttons/trends.svg")));
    trends_->setAutoRaise(true);
    trends_->setFixedSize(18, 18);
    trends_->setToolTip(tr("Trends"));
    trends_->setAccessibleName(tr("Trends"));

    // The label and the button above, so the selector has the panel's width
    // for "September 2026".
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addWidget(label_, 0, 0);
    grid->addWidget(trends_, 0, 1, Qt::AlignRight);
    grid->addWidget(selector_, 1, 0, 1, 2);

    // activated comes from the user only, not from setCurrentIndex, which is why setMonths sends
    // no monthChosen.
    connect(selector_, &QComboBox::activated, this, &MonthBar::monthChosen);
    connect(trends_, &QToolButton::clicked, this, &MonthBar::trendsClicked);
}

void MonthBar::setMonths(const QList<StatisticsMonth>& months, StatisticsMonth selected)
{
    months_ = months;
    selector_->clear();
    for (const StatisticsMonth& month : months)
        selector_->addItem(monthTitle(month));
    // indexOf gives -1 for an absent month, which max turns into row 0: months [Dec, Nov, Oct]
    // with Nov selected gives row 1, with Jan gives row 0.
    selector_->setCurrentIndex(std::max<int>(0, int(months.indexOf(selected))));
}

StatisticsMonth MonthBar::selectedMonth() const
{
    // value() returns a default StatisticsMonth when the row is out of range, as -1 on an empty
    // list.
    return months_.value(selector_->currentIndex());
}

}  // namespace sorvanta
