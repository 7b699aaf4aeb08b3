#pragma once

#include <QWidget>

namespace sorvanta {

class SearchTabBar;

// The strip the tab bar is docked in. It keeps a margin before the first tab
// and names the bar for screen readers, which speak a tab bar by its selected
// tab alone; a press on its empty part counts as a press on the bar.
class TabBarStrip : public QWidget {
    Q_OBJECT
public:
    TabBarStrip(SearchTabBar& bar, QWidget* parent = nullptr);

signals:
    void emptyPartPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The margin stands before the first tab: at the left, or at the right
    // when the window runs right to left.
    void placeMargin();
};

}  // namespace sorvanta
