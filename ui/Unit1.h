#pragma once

#include "core/AppSequence.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsMonth.h"
#include "core/StatisticsView.h"
#include "core/TabTable.h"
#include "ui/ErrorBoundary.h"
#include "ui/MainWindowServices.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSessionManager;
class QVBoxLayout;

namespace sorvanta {

class ClickableLabel;
class EngineListActions;
class FlatToolBar;
class KeywordList;
class MonthBar;
class QuickKeywordLabel;
class SearchTabBar;
class SuggestionPopup;
class SuggestionsLoader;
struct LoadedSuggestions;
class TForm_AddTab;
class TrayIconControl;
class TrendsWindow;
class WebView;

// The main window: tool bar, keyword panel, tab bar, statistics panel and the
// embedded browser. Its handlers read the widgets, call the core and write the
// widgets back; every handler runs inside the error boundary.
class TForm1 : public QMainWindow, public WindowSide {
    Q_OBJECT
public:
    explicit TForm1(const MainWindowServices& services, QWidget* parent = nullptr);
    ~TForm1() override;

    const SearchState& searchState() const { return state_; }

    // The tab table as the Add Tab dialog uses it.
    int TabCount() const { return tabs_.TabCount(); }
    // Appends a tab at the right end; false when the table is full.
    bool appendTab(const QString& caption, const QString& address);
    // The tabs in bar order, and a new caption and address for one of them.
    QList<TabEntry> tabEntries() const;
    void changeTab(int index, const TabEntry& tab);
    bool tabsBottom() const;

    // The start-up and shutdown sequences call these.
    void SetCaption(const QString& text) override;
    void SetAppTitle(const QString& text) override;
    void setTrayHint(const QString& text) override;
    void Label_SearchedClick() override;
    void LoadSettings() override;
    void SaveSettings() override;
    void reportError(const QString& message) override;

    // Logs the keyword, updates the statistics and returns what the list shows.
    std::optional<KeywordListContent> RecordKeyword(const QString& keyword);
    void ShowKeywordList();
    void UpdateNavButtons();
    void ApplyTabBarPosition();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void adoptBrowser();
    void buildToolBar();
    void buildKeywordPanel();
    void buildTabBar();
    void buildStatisticsPanel();
    void buildQuickKeywords();
    void buildTray();
    void bindBrowserKeys();
    void arrangeRegions();
    void setKeyboardOrder();
    void placeOnDesktop();
    void FormCreate();
    void FormClose();
    void commitSession(QSessionManager& manager);
    void showListContent(const std::optional<KeywordListContent>& content);

    void Button_SearchClick();
    void FormKeyDown(int key);
    void LE_KeywordsSearchChange();
    void TabBarClick();
    void KeywordsSortedClick();
    void CB_TabBarPositionClick();
    void AddTab1Click();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void ToolButton12Click();
    void NewApplication2Click();
    void Exit2Click();
    void quickKeywordClick(const QString& caption);
    void pageSearchClick(const QString& text);
    void focusKeywords();
    void searchWithTab(int index);
    void searchWithNextTab(int step);

    // Keyword history: suggestions, earlier months, trends, forget, pause, export.
    void buildHistoryMenu();
    void LE_KeywordsSearchEdited();
    void adoptSuggestions(std::shared_ptr<LoadedSuggestions> loaded);
    void CB_MonthChange();
    void refreshMonths();
    void showKeywordsMenu(const QPoint& globalPos, const std::optional<QString>& keyword);
    void Forget1Click();
    void PauseHistoryClick(bool paused);
    void applyHistoryPaused(bool paused);
    void ExportStatistics1Click();
    void Trends1Click();
    bool showingCurrentMonth() const;

    MainWindowServices services_;
    ErrorBoundary boundary_;
    SearchState state_;
    ListOrder order_;
    TabTable tabs_;
    StatisticsView view_;
    std::optional<KeywordRecorder> recorder_;  // from the first search on: the paths are fixed at start-up

    FlatToolBar* ToolBar1 = nullptr;
    QAction* ToolButton1 = nullptr;
    QAction* ToolButton2 = nullptr;
    QAction* ToolButton3 = nullptr;
    QAction* ToolButton4 = nullptr;
    QAction* ToolButton5 = nullptr;
    QAction* ToolButton6 = nullptr;
    QAction* ToolButton12 = nullptr;

    QVBoxLayout* regions_ = nullptr;  // keyword panel, tab bar, statistics and browser
    QFrame* Panel1 = nullptr;
    QLineEdit* LE_KeywordsSearch = nullptr;
    QPushButton* Button_Search = nullptr;
    QCheckBox* CB_TabBarPosition = nullptr;

    QWidget* TabBarDock = nullptr;  // the tab bar's strip, docked at the top or the bottom
    SearchTabBar* TabBar = nullptr;
    QMenu* TabBar_Menu = nullptr;
    QAction* AddTab1 = nullptr;
    QAction* DeleteTab1 = nullptr;

    QFrame* Panel2 = nullptr;
    ClickableLabel* Label_Searched = nullptr;
    KeywordList* KeywordsSorted = nullptr;
    std::array<QuickKeywordLabel*, 10> QuickKeywords{};  // L_01 to L_10, hidden and disabled

    MonthBar* MonthSelector = nullptr;
    QLabel* Label_HistoryPaused = nullptr;
    QMenu* KeywordsSorted_Menu = nullptr;
    QAction* Forget1 = nullptr;
    QAction* PauseHistory1 = nullptr;
    QAction* ExportStatistics1 = nullptr;
    QAction* Trends1 = nullptr;
    std::optional<QString> menuKeyword_;  // the entry the menu was opened on
    SuggestionPopup* Suggestions = nullptr;
    TrendsWindow* Form_Trends = nullptr;
    SuggestionsLoader* suggestionsLoader_ = nullptr;
    std::shared_ptr<LoadedSuggestions> suggestions_;  // none until the first build ends
    bool suggestionsStale_ = true;   // built again at the next keystroke
    QStringList searchedWhileLoading_;  // counted into the build that ends next
    StatisticsMonth currentMonth_;
    bool historyPaused_ = false;

    WebView* WebBrowser1 = nullptr;

    TForm_AddTab* Form_AddTab = nullptr;
    EngineListActions* engineActions_ = nullptr;

    TrayIconControl* TrayIcon = nullptr;
    QMenu* TrayMenu = nullptr;
    QAction* NewApplication2 = nullptr;
    QAction* PauseHistory2 = nullptr;
    QAction* Exit2 = nullptr;
};

}  // namespace sorvanta
