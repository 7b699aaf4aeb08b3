#pragma once

#include "ui/ErrorBoundary.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace sorvanta {

struct SearchState;
class ListOrder;
class UserDialogs;

// The "History Folder…" item: lets the user choose the folder the machines
// share, or the program's own folder again, moves this machine's logs there
// and brings the statistics in step with the history now counted.
class HistoryFolderRoom : public QObject {
    Q_OBJECT
public:
    HistoryFolderRoom(SearchState& state, const ListOrder& order, UserDialogs& dialogs, QString executablePath,
                      QWidget& window);

    QAction* addItem(QMenu& menu);
    void choose();

signals:
    // The logs counted and the statistics files changed.
    void historyMoved();

private:
    void moveTo(const QString& folder);

    SearchState& state_;
    const ListOrder& order_;
    UserDialogs& dialogs_;
    QString executablePath_;
    QWidget& window_;
    ErrorBoundary boundary_;
};

}  // namespace sorvanta
