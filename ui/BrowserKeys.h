#pragma once

#include <QObject>

#include <initializer_list>

class QAction;
class QKeySequence;
class QTabBar;
class QWidget;

namespace sorvanta {

// The tool bar's navigation buttons, whose keys act only while they are enabled.
struct NavigationButtons {
    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* refresh = nullptr;
    QAction* stop = nullptr;
};

// The browser's keys in the main window: Back, Forward and Refresh on their
// buttons, and keys that pick the keyword field or an engine tab to search with.
class BrowserKeys : public QObject {
    Q_OBJECT
public:
    BrowserKeys(QWidget& window, const NavigationButtons& buttons, const QTabBar& engines);

signals:
    void keywordFieldRequested();
    // A tab on the engine bar, always one that exists.
    void engineTabRequested(int index);

private:
    template <typename Action>
    void onKeys(std::initializer_list<QKeySequence> keys, Action action);
    void requestTab(int index);
    void requestNextTab(int step);

    QWidget& window_;
    const QTabBar& engines_;
};

}  // namespace sorvanta
