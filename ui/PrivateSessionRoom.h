#pragma once

#include "ui/ErrorBoundary.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace sorvanta {

class ComparePanes;
class KeywordHistoryPanel;
class UserDialogs;
class WindowSide;
struct SearchState;

// "Private Session", in the tray menu and the list's menu, checked alike.
// While on, every browser uses a profile that keeps nothing on disk, the
// state says so to whatever would log, count or suggest, and the title ends
// marked. Never saved: a start is private only when the command line asks.
class PrivateSessionRoom : public QObject {
    Q_OBJECT
public:
    struct Parts {
        SearchState& state;  // PrivateSession, which the search and the suggestions consult
        ComparePanes& panes;
        WindowSide& titles;
        QMenu& trayMenu;
        KeywordHistoryPanel& history;  // its list's menu
        UserDialogs& dialogs;
    };
    PrivateSessionRoom(const Parts& parts, bool startPrivate, QWidget& window);

private:
    bool isOn() const;
    void setOn(bool on);
    QAction* newItem(const QString& name);

    SearchState& state_;
    ComparePanes& panes_;
    WindowSide& titles_;
    ErrorBoundary boundary_;
    QList<QAction*> items_;
};

}  // namespace sorvanta
