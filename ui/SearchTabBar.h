#pragma once

#include "core/Settings.h"

#include <QTabBar>

namespace sorvanta {

class TabTable;

// The row of search-engine tabs: movable, each with a close box at its left,
// scroll arrows when the row overflows. A left press first selects the tab
// under the pointer, then tells `pressed`, before any drag begins. The engines'
// table follows the bar as its tabs move and close.
class SearchTabBar : public QTabBar {
    Q_OBJECT
public:
    static constexpr int BarHeight = 23;

    explicit SearchTabBar(TabTable& engines, QWidget* parent = nullptr);

    // Appends the engine at the right end, its caption shown as typed and its
    // keyword in the tab's tooltip; false when the table is full.
    bool appendEngine(const TabEntry& engine);
    // Gives the tab at `index` a new engine, in place.
    void changeEngine(int index, const TabEntry& engine);

    // Bottom: the tabs hang from the bar's upper edge and open upward.
    void setDockedBottom(bool bottom);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    void closeTab(int index);
    void showEngine(int index, const TabEntry& engine);

    TabTable& engines_;
};

}  // namespace sorvanta
