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
};

}  // namespace sorvanta
