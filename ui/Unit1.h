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
#include "ui/SearchTarget.h"
#include "ui/TabList.h"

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
class ComparePanes;
class EngineListActions;
class MainToolBar;
class KeywordHistoryPanel;
class KeywordList;
class KeywordSuggester;
class QuickKeywordLabel;
class SearchTabBar;
class TabBarStrip;
class TForm_AddTab;
class TrayIconControl;
class WebView;

// The main window: tool bar, keyword panel, tab bar, statistics panel and the
// embedded browser. Its handlers read the widgets, call the core and write the
// widgets back; every handler runs inside the error boundary.
class TForm1 : public QMainWindow, public WindowSide, public TabList, public SearchTarget {
    Q_OBJECT
public:
    explicit TForm1(const MainWindowServices& services, QWidget* parent = nullptr);

    const SearchState& searchState() const { return state_; }

    // The tab table as the dialogs and the engine-list actions use it.
    int TabCount() const override { return tabs_.TabCount(); }
    bool appendTab(const TabEntry& tab) override;
    QList<TabEntry> tabEntries() const override;
    void changeTab(int index, const TabEntry& tab) override;
    bool tabsBottom() const override;
    QAction& deleteTabAction() override { return *DeleteTab1; }

    void bringUp() override;
    void searchFromOutside(const QString& keywords, int tab) override;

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
    // Exit's way out: the settings are saved first; a failed save keeps the program running.
    void exitProgram();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void adoptBrowser();
    void buildToolBar();
    void buildKeywordPanel();
    void buildTabBar();
    void buildStatisticsPanel();
    void buildTray();
    void bindBrowserKeys();
    void arrangeRegions();
    void setKeyboardOrder();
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
    // A quick keyword or the page menu's search: as if typed, then Search.
    void searchFor(const QString& keywords);
    void focusKeywords();
    void searchWithTab(int index);
    void selectTab(int index);

    void keywordForgotten();
    void currentTabChanged(int index);

    MainWindowServices services_;
    ErrorBoundary boundary_;
    SearchState state_;
    ListOrder order_;
    TabTable tabs_;
    StatisticsView view_;
    std::optional<KeywordRecorder> recorder_;  // from the first search on: the paths are fixed at start-up

    MainToolBar* ToolBar1 = nullptr;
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

    TabBarStrip* TabBarDock = nullptr;  // docked at the top or the bottom
    SearchTabBar* TabBar = nullptr;
    QMenu* TabBar_Menu = nullptr;
    QAction* AddTab1 = nullptr;
    QAction* DeleteTab1 = nullptr;

    QFrame* Panel2 = nullptr;  // the keyword history panel
    ClickableLabel* Label_Searched = nullptr;
    KeywordList* KeywordsSorted = nullptr;
    std::array<QuickKeywordLabel*, 10> QuickKeywords{};  // L_01 to L_10, hidden and disabled

    KeywordHistoryPanel* History = nullptr;  // month selector, the list's menu, trends, pause
    KeywordSuggester* Suggestions = nullptr;
    StatisticsMonth currentMonth_;

    WebView* WebBrowser1 = nullptr;
    ComparePanes* Panes = nullptr;  // the browser area: WebBrowser1 alone, or beside a compare's other engines

    TForm_AddTab* Form_AddTab = nullptr;
    EngineListActions* engineActions_ = nullptr;

    TrayIconControl* TrayIcon = nullptr;
    QMenu* TrayMenu = nullptr;
    QAction* NewApplication2 = nullptr;
    QAction* PauseHistory2 = nullptr;  // the history panel's pause, in the tray
    QAction* Exit2 = nullptr;
};

}  // namespace sorvanta
