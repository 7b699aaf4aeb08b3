/*
 * Keeps the tab bar's captions, keywords and forms in three parallel lists, and each tab's address
 * at the same position in SearchState::TabAddresses, moving CurrentTab along with every change.
 * Each method checks its positions first and does nothing on a bad one, so the lists and the
 * address slots stay in the same length and order.
 */
#include "core/TabTable.h"

#include <algorithm>

namespace sorvanta {

TabTable::TabTable(SearchState& state)
    : state_(state)
{
}

int TabTable::append(const TabEntry& tab)
{
    // Also keeps append() from writing past the last slot of TabAddresses.
    if (isFull())
        return -1;
    const int position = TabCount();
    captions_.append(tab.caption);
    keywords_.append(tab.keyword);
    forms_.append(tab.form);
    state_.TabAddresses[position] = tab.address;
    // The bar selects the first tab added to an empty bar.
    if (position == 0)
        state_.CurrentTab = 0;
    return position;
}

void TabTable::change(int index, const TabEntry& tab)
{
    if (index < 0 || index >= TabCount())
        return;
    captions_[index] = tab.caption;
    keywords_[index] = tab.keyword;
    forms_[index] = tab.form;
    state_.TabAddresses[index] = tab.address;
}

void TabTable::move(int from, int to)
{
    if (from < 0 || from >= TabCount() || to < 0 || to >= TabCount() || from == to)
        return;
    captions_.move(from, to);
    keywords_.move(from, to);
    forms_.insert(to, forms_.takeAt(from));
    // The rotations shift the addresses the same way QList::move shifts the lists.
    auto& addresses = state_.TabAddresses;
    if (from < to)
        std::rotate(addresses.begin() + from, addresses.begin() + from + 1, addresses.begin() + to + 1);
    else
        std::rotate(addresses.begin() + to, addresses.begin() + from, addresses.begin() + from + 1);

    // Moving tab 1 to 3 while tab 2 is current shifts tabs 2 and 3 left by one, so CurrentTab
    // becomes 1.
    int& current = state_.CurrentTab;
    if (current == from)
        current = to;
    else if (from < to && current > from && current <= to)
        --current;
    else if (to < from && current >= to && current < from)
        ++current;
}

void TabTable::close(int index, int selectedAfter)
{
    if (index < 0 || index >= TabCount())
        return;
    const int last = TabCount() - 1;
    captions_.removeAt(index);
    keywords_.removeAt(index);
    forms_.removeAt(index);
    auto& addresses = state_.TabAddresses;
    // The later addresses move down one and the freed last slot is emptied, so every slot past
    // TabCount stays empty.
    std::rotate(addresses.begin() + index, addresses.begin() + index + 1, addresses.begin() + last + 1);
    addresses[last].clear();

    // Closing tab 1 while tab 3 is current makes CurrentTab 2.
    int& current = state_.CurrentTab;
    if (current == index)
        current = selectedAfter;
    else if (current > index)
        --current;
}

void TabTable::select(int index)
{
    if (index >= 0 && index < TabCount())
        state_.CurrentTab = index;
}

QString TabTable::caption(int index) const
{
    return captions_.value(index);
}

QString TabTable::address(int index) const
{
    // TabAddresses is indexed directly, so the bounds are checked here; caption() gets an empty
    // string from QStringList::value() instead.
    if (index < 0 || index >= TabCount())
        return {};
    return state_.TabAddresses[index];
}

TabEntry TabTable::entry(int index) const
{
    return {caption(index), address(index), keywords_.value(index), forms_.value(index)};
}

QList<TabEntry> TabTable::entries() const
{
    QList<TabEntry> all;
    for (int index = 0; index < TabCount(); ++index)
        all.append(entry(index));
    return all;
}

}  // namespace sorvanta
