#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace sorvanta {

constexpr int kMinCompareEngines = 2;
constexpr int kMaxCompareEngines = 4;

// The "compare_tabs" value: tab numbers counted from 1, as in "2,5,7". Parsing
// gives tab positions counted from 0 in the order written; a part that is no
// positive number, or a number already given, is passed over.
QList<int> parseCompareTabs(QByteArrayView text);
QByteArray formatCompareTabs(const QList<int>& positions);

// Which engines a compare searches: a checkable choice over the tabs on the
// bar, holding two to four of them before it can be searched. It starts from
// the remembered choice, less the tabs that no longer exist, or else from the
// current tab alone.
class CompareChoice {
public:
    CompareChoice(int tabCount, const QList<int>& remembered, int currentTab);

    int tabCount() const { return tabCount_; }
    bool isChecked(int position) const { return checked_.contains(position); }
    // A fifth engine cannot be added, nor a tab that is not on the bar.
    bool canCheck(int position) const;
    // Returns whether the tab is checked afterwards.
    bool setChecked(int position, bool checked);

    // The checked tabs in bar order; the first is the main pane's.
    QList<int> positions() const;
    bool isComplete() const;

private:
    int tabCount_;
    QList<int> checked_;
};

}  // namespace sorvanta
