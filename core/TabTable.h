#pragma once

#include "core/SearchState.h"
#include "core/Settings.h"

#include <QString>
#include <QStringList>

namespace sorvanta {

// The tabs of the tab bar paired with their address templates in
// SearchState::TabAddresses. CurrentTab follows its own tab when tabs move or
// close, so the Search button always searches the engine shown selected.
class TabTable {
public:
    explicit TabTable(SearchState& state);

    int TabCount() const { return static_cast<int>(captions_.size()); }
    bool isFull() const { return TabCount() >= kMaxTabs; }

    // Appends a tab at the right end and returns its position, or -1 when the
    // table is full. The first tab of an empty table becomes CurrentTab.
    int append(const TabEntry& tab);

    // Gives the tab at `index` a new caption, address, keyword and form, in place.
    void change(int index, const TabEntry& tab);

    // The bar moved the tab at `from` to `to`; the tabs between shift by one.
    void move(int from, int to);

    // The tab at `index` was closed; `selectedAfter` is the position, counted
    // after the removal, of the tab the bar selects instead (-1 when none is left).
    void close(int index, int selectedAfter);

    // A press on the bar selected the tab at `index` (CurrentTab).
    void select(int index);

    QString caption(int index) const;
    QString address(int index) const;  // empty outside the table
    TabEntry entry(int index) const;
    QList<TabEntry> entries() const;  // in bar order
    // Every tab's keyword in bar order, empty for a tab without one.
    const QStringList& keywords() const { return keywords_; }

    // The engine of CurrentTab, empty when there is no such tab.
    TabEntry currentEntry() const { return entry(state_.CurrentTab); }

private:
    SearchState& state_;
    QStringList captions_;
    QStringList keywords_;
    QList<SearchForm> forms_;
};

}  // namespace sorvanta
