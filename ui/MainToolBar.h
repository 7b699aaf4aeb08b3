#pragma once

#include "ui/FlatToolBar.h"

namespace sorvanta {

// The window's tool bar and its buttons, named as the window knows them.
class MainToolBar : public FlatToolBar {
    Q_OBJECT
public:
    explicit MainToolBar(QWidget* parent = nullptr);

    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* refresh = nullptr;
    QAction* stop = nullptr;
    QAction* search = nullptr;
    QAction* newApplication = nullptr;
    QAction* makerSite = nullptr;

private:
    // Back points the way the bar reads from: to the right when it runs right to left.
    QString arrow(bool towardsStart) const;
};

}  // namespace sorvanta
