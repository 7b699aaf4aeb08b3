#pragma once

#include "ui/ErrorBoundary.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace sorvanta {

class DesktopShell;
class TabList;
class TForm_AddTab;
class UserDialogs;
class WebView;
struct PageSearchEngine;

// The tab bar menu's items for keeping the engine list: edit the tab under
// the pointer, add the engines the page declares, export and import tabs.
class EngineListActions : public QObject {
    Q_OBJECT
public:
    EngineListActions(TabList& tabs, QWidget& window, QMenu& menu, WebView& browser, TForm_AddTab& addDialog,
                      UserDialogs& dialogs, DesktopShell& shell);

    // Before the menu opens: the tab under the pointer (-1 for none) and the
    // engines of the page now shown.
    void prepare(int tabUnderPointer);

private:
    void editTab();
    void exportTabs();
    void importTabs();
    void addPageEngine(const PageSearchEngine& engine);

    TabList& tabs_;
    QWidget& window_;
    QMenu& menu_;
    WebView& browser_;
    TForm_AddTab& addDialog_;
    UserDialogs& dialogs_;
    ErrorBoundary boundary_;
    TForm_AddTab* Form_EditTab = nullptr;

    QAction* EditTab1 = nullptr;
    QAction* enginesEnd_ = nullptr;  // the page's engines are listed above this separator
    QList<QAction*> pageEngines_;
    QAction* ExportTabs1 = nullptr;
    QAction* ImportTabs1 = nullptr;
    int tabUnderPointer_ = -1;
};

}  // namespace sorvanta
