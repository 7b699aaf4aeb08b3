#pragma once

#include "core/StatisticsMonth.h"
#include "ui/ErrorBoundary.h"

#include <QFrame>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace sorvanta {

struct SearchState;
class ClickableLabel;
class KeywordList;
class ListOrder;
class MonthBar;
class QuickKeywordLabel;
class TrendsWindow;
class UserDialogs;

// The statistics panel beside the browser: the view label, the month selector
// with its Trends button, the statistics list with its menu (forget a keyword,
// pause the history, export, trends), the label that says the history is
// paused, and the hidden quick keyword column.
class KeywordHistoryPanel : public QFrame {
    Q_OBJECT
public:
    // state: where the files are, once the program has started; order: the
    // ranking the statistics files are written in.
    KeywordHistoryPanel(SearchState& state, QString executablePath, StatisticsMonth currentMonth,
                        ListOrder& order, UserDialogs& dialogs, QWidget* parent = nullptr);

    ClickableLabel& viewLabel() { return *viewLabel_; }
    KeywordList& list() { return *list_; }
    const std::array<QuickKeywordLabel*, 10>& quickKeywords() const { return quickKeywords_; }
    MonthBar& monthBar() { return *months_; }
    StatisticsMonth selectedMonth() const;
    bool showingCurrentMonth() const;
    // Lists the months that have a statistics file, keeping the chosen one.
    void refreshMonths();

    bool isPaused() const { return paused_; }
    // Shows the paused state read from the settings; writes nothing.
    void showPaused(bool paused);
    // The user paused or resumed: kept in the settings at once, then shown.
    void setPaused(bool paused);
    // A "Pause keyword history" item for another menu, checked as the panel's own.
    QAction* addPauseItem(QMenu& menu);
    // Another room's item in the list's menu, after the pause.
    void addMenuItem(QAction& item);
    // The "History Folder…" item for another menu.
    QAction* addHistoryFolderItem(QMenu& menu);

signals:
    void monthChosen();
    // The counts changed under the list: searches of a keyword were removed
    // from the shown month's files, the history moved, or old months expired.
    void keywordForgotten();
    void pausedChanged(bool paused);

private:
    void buildMenu();
    void showMenu(const QPoint& globalPos, const std::optional<QString>& keyword);
    void forgetKeyword();
    void historyChanged();
    void exportStatistics();
    void showTrends();
    QString settingsPath() const;

    SearchState& state_;  // the history folder item changes where the logs are
    QString executablePath_;
    StatisticsMonth currentMonth_;
    ListOrder& order_;
    UserDialogs& dialogs_;
    ErrorBoundary boundary_;

    ClickableLabel* viewLabel_;
    MonthBar* months_;
    QLabel* pausedLabel_;
    KeywordList* list_;
    std::array<QuickKeywordLabel*, 10> quickKeywords_{};
    QMenu* menu_ = nullptr;
    QAction* forget_ = nullptr;
    QAction* afterPause_ = nullptr;  // the separator other rooms' items go before
    std::optional<QString> menuKeyword_;  // the entry the menu was opened on
    TrendsWindow* trends_ = nullptr;
    bool paused_ = false;
};

}  // namespace sorvanta
