/*
 * Reads and writes the compare selection as comma-separated 1-based tab numbers, and holds the
 * checked tabs in the order they were checked. Checks stay within the tab count and
 * kMaxCompareEngines.
 */
#include "core/CompareChoice.h"

#include <algorithm>

namespace sorvanta {

// "3, 1,x,3,0" gives [2, 0]: blanks are trimmed, and text, zero and repeats are dropped, with the
// first order kept.
QList<int> parseCompareTabs(QByteArrayView text)
{
    QList<int> positions;
    for (const QByteArray& part : text.toByteArray().split(',')) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (ok && number >= 1 && !positions.contains(number - 1))
            positions.append(number - 1);
    }
    return positions;
}

QByteArray formatCompareTabs(const QList<int>& positions)
{
    QByteArrayList numbers;
    for (const int position : positions)
        numbers.append(QByteArray::number(position + 1));
    return numbers.join(',');
}

// A negative tab count becomes 0. Remembered positions out of range or over the maximum are
// skipped. When none survive, the current tab is tried, and it too is skipped if out of range.
CompareChoice::CompareChoice(int tabCount, const QList<int>& remembered, int currentTab)
    : tabCount_(std::max(tabCount, 0))
{
    for (const int position : remembered)
        setChecked(position, true);
    if (checked_.isEmpty())
        setChecked(currentTab, true);
}

bool CompareChoice::canCheck(int position) const
{
    if (position < 0 || position >= tabCount_)
        return false;
    // A tab already checked always passes, so checking it again never counts against the maximum.
    return isChecked(position) || checked_.size() < kMaxCompareEngines;
}

// Returns the position's state afterwards, so a caller can see that a check was refused.
bool CompareChoice::setChecked(int position, bool checked)
{
    if (!checked)
        checked_.removeOne(position);
    else if (canCheck(position) && !isChecked(position))
        checked_.append(position);
    return isChecked(position);
}

QList<int> CompareChoice::positions() const
{
    // checked_ keeps the order of checking; callers get the positions in tab order.
    QList<int> sorted = checked_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool CompareChoice::isComplete() const
{
    return checked_.size() >= kMinCompareEngines && checked_.size() <= kMaxCompareEngines;
}

}  // namespace sorvanta
