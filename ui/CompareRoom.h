#pragma once

#include "ui/ComparePanes.h"
#include "ui/ErrorBoundary.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace sorvanta {

class CompareChooser;
class DesktopShell;
class TabList;
class UserDialogs;
struct SearchState;

// "Compare…" from the tab bar's menu or Ctrl+Shift+Enter in the keyword field:
// the chooser, the remembered choice, and the search in each chosen engine.
// The main engine's search is the window's own, so a compare counts and logs
// its keywords once; the others load in panes beside it.
class CompareRoom : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ComparePanes& panes;
        QMenu& tabBarMenu;
        QLineEdit& keywordField;
        TabList& tabs;
        const SearchState& state;  // the current tab, and where the settings are
        QString executablePath;
        UserDialogs& dialogs;
        DesktopShell& shell;
    };
    // searchWithTab: the window's search with the tab at a position selected.
    CompareRoom(const Parts& parts, std::function<void(int tab)> searchWithTab, QWidget& window);

private:
    void offerChoice();
    void compare(const QList<int>& positions);
    QString settingsPath() const;

    QLineEdit& field_;
    TabList& tabs_;
    const SearchState& state_;
    QString executablePath_;
    DesktopShell& shell_;
    std::function<void(int)> searchWithTab_;
    QWidget& window_;
    ErrorBoundary boundary_;
    ComparePanes& panes_;
    QAction* CompareTabs1;
    QPointer<CompareChooser> chooser_;
};

}  // namespace sorvanta
