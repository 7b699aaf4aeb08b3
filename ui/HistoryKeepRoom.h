#pragma once

#include "core/StatisticsMonth.h"
#include "ui/ErrorBoundary.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace sorvanta {

struct SearchState;
class UserDialogs;

// The "Keep History…" item: how many months this machine keeps (forever, 3,
// 6, 12 or 24). A choice that deletes older months asks first, naming how
// many months and files go; No keeps everything and the choice is not taken.
class HistoryKeepRoom : public QObject {
    Q_OBJECT
public:
    HistoryKeepRoom(const SearchState& state, StatisticsMonth currentMonth, UserDialogs& dialogs,
                    QString executablePath, QWidget& window);

    QAction* addItem(QMenu& menu);
    void choose();

signals:
    // Months of this machine's history were deleted.
    void historyExpired();

private:
    const SearchState& state_;
    StatisticsMonth currentMonth_;
    UserDialogs& dialogs_;
    QString executablePath_;
    QWidget& window_;
    ErrorBoundary boundary_;
};

}  // namespace sorvanta
