/*
 * Builds and runs TForm1, the main window: a keyword field with a search button, a tab bar of
 * search engines above or below the body, a statistics panel beside the browser panes, a tool bar,
 * and a tray icon with its menu. The constructor builds these parts in an order that lets each one
 * use the parts built before it, then runs startup and creates the helpers that need the finished
 * window. A search starts from the field, a tab or a list entry and passes through
 * Button_SearchClick, which picks the engine, opens the request, records the keyword and refreshes
 * the keyword list. Most signals are connected through boundary_, and closing the window, ending
 * the session and exiting all go through FormClose.
 */
#include "ui/Unit1.h"

#include "core/AppError.h"
#include "core/DataDir.h"
#include "core/EngineKeywords.h"
#include "core/MonthlyFiles.h"
#include "core/NavCounters.h"
#include "core/SearchRequest.h"
#include "core/Settings.h"
#include "platform/DesktopShell.h"
#include "platform/UserDialogs.h"
#include "platform/WebView.h"
#include "ui/AppIcon.h"
#include "ui/BrowserKeys.h"
#include "ui/ClickableLabel.h"
#include "ui/CompareRoom.h"
#include "ui/EngineHint.h"
#include "ui/EngineListActions.h"
#include "ui/FlatMenu.h"
#include "ui/GlobalShortcutRoom.h"
#include "ui/KeywordHistoryPanel.h"
#include "ui/KeywordList.h"
#include "ui/KeywordSearchPanel.h"
#include "ui/KeywordSuggester.h"
#include "ui/MainToolBar.h"
#include "ui/MonthBar.h"
#include "ui/PrivateSessionRoom.h"
#include "ui/QuickKeywordLabel.h"
#include "ui/SearchTabBar.h"
#include "ui/TabBarStrip.h"
#include "ui/TrayIconControl.h"
#include "ui/UiResources.h"
#include "ui/Unit2.h"
#include "ui/WindowFont.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QVBoxLayout>

namespace sorvanta {

namespace {

constexpr QSize ClientSize{797, 535};

constexpr char16_t MakerSite[] = u"http://www.example.com/";

}  // namespace

TForm1::TForm1(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      boundary_(*services.dialogs, *this),
      tabs_(state_),
      view_(state_, order_),
      currentMonth_(StatisticsMonth::of(services.today()))
{
    // Registered before any ":/" icon below is loaded.
    registerUiResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(kApplicationName));
    // The program's icon, for this window and every box and window it opens.
    QApplication::setWindowIcon(appIcon());
    setFont(windowFont());

    // The order matters: arrangeRegions needs the panels, the tab strip and the panes;
    // setKeyboardOrder needs the month bar; buildTray uses History; and bindBrowserKeys uses the
    // tool buttons and TabBar.
    adoptBrowser();
    buildToolBar();
    buildKeywordPanel();
    buildTabBar();
    buildStatisticsPanel();
    arrangeRegions();
    setKeyboardOrder();
    resize(ClientSize);
    // Moves the window so its centre lands on the centre of the screen's available area; with no
    // screen it stays where it was placed.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    // Ending the desktop session saves the settings as closing the window does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::commitSession);
    buildTray();
    bindBrowserKeys();

    // Startup runs once every widget exists, and the month list is refreshed in a run of its own
    // afterwards.
    FormCreate();
    boundary_.run([this] { History->refreshMonths(); });
    // Created before engineActions_, which holds it by reference.
    Form_AddTab = new TForm_AddTab(*this, *services_.dialogs, *services_.shell, TForm_AddTab::Purpose::Add, this);
    engineActions_ = new EngineListActions(*this, *this, *TabBar_Menu, *WebBrowser1, *Form_AddTab,
                                           *services_.dialogs, *services_.shell);
    // Its callback searches with a tab the same way a press on that tab does, through
    // searchWithTab.
    new CompareRoom({*Panes, *TabBar_Menu, *LE_KeywordsSearch, *this, state_, services_.executablePath, *services_.dialogs,
                     *services_.shell}, [this](int tab) { searchWithTab(tab); }, *this);
}

void TForm1::adoptBrowser()
{
    // Taken in first, so the browser leads the keyboard order.
    WebBrowser1 = services_.webView;
    // The panes are built around the existing browser, with services_.newBrowser passed in for any
    // further browser they make.
    Panes = new ComparePanes(*WebBrowser1, services_.newBrowser, this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(tr("Web page"));
    boundary_.connect(WebBrowser1, &WebView::searchRequested, this, &TForm1::searchFor);
    connect(WebBrowser1, &WebView::openLinkExternally, this,
            [this](const QString& address) { boundary_.run([&] { services_.shell->openWebAddress(address); }); });
}

void TForm1::buildToolBar()
{
    ToolBar1 = new MainToolBar(this);
    addToolBar(ToolBar1);
    // The tool bar's actions get TForm1's own names, so the handlers and BrowserKeys below refer
    // to them that way.
    ToolButton1 = ToolBar1->back;
    ToolButton2 = ToolBar1->forward;
    ToolButton3 = ToolBar1->refresh;
    ToolButton4 = ToolBar1->stop;
    ToolButton5 = ToolBar1->search;
    ToolButton6 = ToolBar1->newApplication;
    ToolButton12 = ToolBar1->makerSite;
    boundary_.connect(ToolButton1, &QAction::triggered, this, &TForm1::ToolButton1Click);
    boundary_.connect(ToolButton2, &QAction::triggered, this, &TForm1::ToolButton2Click);
    boundary_.connect(ToolButton3, &QAction::triggered, this, &TForm1::ToolButton3Click);
    boundary_.connect(ToolButton4, &QAction::triggered, this, &TForm1::ToolButton4Click);
    boundary_.connect(ToolButton6, &QAction::triggered, this, &TForm1::ToolButton6Click);
    boundary_.connect(ToolButton12, &QAction::triggered, this, &TForm1::ToolButton12Click);
}

void TForm1::buildKeywordPanel()
{
    auto* panel = new KeywordSearchPanel;
    Panel1 = panel;
    LE_KeywordsSearch = &panel->field();
    Button_Search = &panel->searchButton();
    CB_TabBarPosition = &panel->positionBox();

    // The suggester shares state_ and currentMonth_ with the statistics panel built later.
    Suggestions = new KeywordSuggester(*LE_KeywordsSearch, state_, currentMonth_, *services_.dialogs);
    new EngineHint(*LE_KeywordsSearch, tabs_);
    // A clicked suggestion searches just as the Search button does.
    boundary_.connect(Suggestions, &KeywordSuggester::suggestionClicked, this, &TForm1::Button_SearchClick);
    boundary_.connect(LE_KeywordsSearch, &QLineEdit::textChanged, this, &TForm1::LE_KeywordsSearchChange);
    boundary_.connect(Button_Search, &QPushButton::clicked, this, &TForm1::Button_SearchClick);
    boundary_.connect(CB_TabBarPosition, &QCheckBox::clicked, this, &TForm1::CB_TabBarPositionClick);
}

void TForm1::buildTabBar()
{
    TabBar = new SearchTabBar(tabs_);
    TabBar->setObjectName(QStringLiteral("TabBar"));
    TabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    TabBarDock = new TabBarStrip(*TabBar);
    TabBarDock->setObjectName(QStringLiteral("TabBarDock"));
    // The strip asks for a menu too, so a right click on the margin also opens the tab menu.
    TabBarDock->setContextMenuPolicy(Qt::CustomContextMenu);

    TabBar_Menu = new FlatMenu(this);
    TabBar_Menu->setObjectName(QStringLiteral("TabBar_Menu"));
    AddTab1 = TabBar_Menu->addAction(QIcon(QStringLiteral(":/menu/add.svg")), tr("Add Tab"));
    AddTab1->setObjectName(QStringLiteral("AddTab1"));
    DeleteTab1 = TabBar_Menu->addAction(QIcon(QStringLiteral(":/menu/delete.svg")), tr("Delete Tab"));
    DeleteTab1->setObjectName(QStringLiteral("DeleteTab1"));
    DeleteTab1->setVisible(false);

    for (QWidget* bar : {static_cast<QWidget*>(TabBarDock), static_cast<QWidget*>(TabBar)})
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) {
                    // A request from the strip names no tab, so -1; on the bar, tabAt gives the
                    // tab under the point, or -1 between tabs.
                    engineActions_->prepare(bar == TabBar ? TabBar->tabAt(at) : -1);
                    // The point is mapped from the widget that asked, since the bar and the strip
                    // have different origins.
                    TabBar_Menu->popup(bar->mapToGlobal(at));
                });
    boundary_.connect(TabBar, &SearchTabBar::pressed, this, &TForm1::TabBarClick);
    // The margin before the first tab is the bar's empty part too.
    boundary_.connect(TabBarDock, &TabBarStrip::emptyPartPressed, this, &TForm1::TabBarClick);
    boundary_.connect(AddTab1, &QAction::triggered, this, &TForm1::AddTab1Click);
    // Keeps the browser's page menu naming the selected engine; see currentTabChanged.
    boundary_.connect(TabBar, &QTabBar::currentChanged, this, &TForm1::currentTabChanged);
}

void TForm1::buildStatisticsPanel()
{
    History = new KeywordHistoryPanel(state_, services_.executablePath, currentMonth_, order_, *services_.dialogs);
    Panel2 = History;
    Label_Searched = &History->viewLabel();
    KeywordsSorted = &History->list();
    // The quick keywords each search for their own text through searchFor.
    QuickKeywords = History->quickKeywords();

    boundary_.connect(Label_Searched, &ClickableLabel::clicked, this, &TForm1::Label_SearchedClick);
    boundary_.connect(KeywordsSorted, &KeywordList::entryChosen, this, &TForm1::KeywordsSortedClick);
    for (QuickKeywordLabel* label : QuickKeywords)
        boundary_.connect(label, &QuickKeywordLabel::keywordClicked, this, &TForm1::searchFor);
    boundary_.connect(History, &KeywordHistoryPanel::monthChosen, this, &TForm1::ShowKeywordList);
    boundary_.connect(History, &KeywordHistoryPanel::keywordForgotten, this, &TForm1::keywordForgotten);
}

void TForm1::buildTray()
{
    // The tray control becomes a child of the window and uses the default check for whether a tray
    // is available.
    TrayIcon = new TrayIconControl(*this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));

    TrayMenu = new FlatMenu(this);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    NewApplication2 = TrayMenu->addAction(QIcon(QStringLiteral(":/toolbar/new.svg")),
                                          tr("New Application", "starts a second copy of the program"));
    NewApplication2->setObjectName(QStringLiteral("NewApplication2"));
    PauseHistory2 = History->addPauseItem(*TrayMenu);
    PauseHistory2->setObjectName(QStringLiteral("PauseHistory2"));
    auto* shortcuts = new GlobalShortcutRoom(*services_.globalShortcuts, *this, *TrayIcon, boundary_,
                                             [this] { return settingsPathIn(state_.DataDir, services_.executablePath); }, *this);
    connect(TrayMenu->addAction(tr("Global Shortcuts…")), &QAction::triggered, shortcuts, &GlobalShortcutRoom::openDialog);
    History->addHistoryFolderItem(*TrayMenu);
    new PrivateSessionRoom({state_, *Panes, *this, *TrayMenu, *History, *services_.dialogs}, services_.startPrivate, *this);
    TrayMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit2 = TrayMenu->addAction(QIcon(QStringLiteral(":/toolbar/exit.svg")), tr("Exit", "ends the program"));
    Exit2->setObjectName(QStringLiteral("Exit2"));
    // Exit comes last, after the separator, below the items that History and PrivateSessionRoom
    // add.
    TrayIcon->setContextMenu(TrayMenu);

    boundary_.connect(NewApplication2, &QAction::triggered, this, &TForm1::NewApplication2Click);
    boundary_.connect(Exit2, &QAction::triggered, this, &TForm1::Exit2Click);
}

void TForm1::bindBrowserKeys()
{
    auto* keys = new BrowserKeys(*this, {ToolButton1, ToolButton2, ToolButton3, ToolButton4}, *TabBar);
    boundary_.connect(keys, &BrowserKeys::keywordFieldRequested, this, &TForm1::focusKeywords);
    boundary_.connect(keys, &BrowserKeys::engineTabRequested, this, &TForm1::searchWithTab);
}

void TForm1::arrangeRegions()
{
    auto* client = new QWidget(this);
    // Kept so ApplyTabBarPosition can move the strip: the layout holds Panel1 at index 0,
    // TabBarDock at 1, and the body after them.
    regions_ = new QVBoxLayout(client);
    regions_->setContentsMargins(0, 0, 0, 0);
    regions_->setSpacing(0);
    regions_->addWidget(Panel1);
    regions_->addWidget(TabBarDock);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(Panel2);
    // Stretch 1 gives the panes all spare width, leaving the statistics panel at its own size.
    body->addWidget(Panes, 1);
    // The body takes all spare height, so the keyword panel and the tab strip keep their own
    // heights.
    regions_->addLayout(body, 1);
    setCentralWidget(client);
}

void TForm1::setKeyboardOrder()
{
    const QList<QWidget*> order{WebBrowser1,       LE_KeywordsSearch,     Button_Search,
                                CB_TabBarPosition, &History->monthBar(), KeywordsSorted};
    // Chains neighbouring pairs: six widgets give five setTabOrder calls, browser first.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The browser holds no page yet: typing goes straight to the keywords.
    LE_KeywordsSearch->setFocus();
}

void TForm1::FormCreate()
{
    // Startup gets state_, the window, the paths, the clock and order_, all of which it may change
    // before the first refresh in the constructor.
    boundary_.run([this] { runStartup(state_, *this, services_.executablePath, services_.userDataDir, services_.today, order_); });
}

void TForm1::FormClose()
{
    // Exceptions are not caught here; each caller runs it through boundary_ and acts on the
    // result.
    runShutdown(*this);
}

void TForm1::commitSession(QSessionManager& manager)
{
    // A failed save keeps the session from ending, as it keeps the window open.
    if (!boundary_.run([this] { FormClose(); }))
        manager.cancel();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A failed save keeps the window open, so the tabs are not lost.
    event->setAccepted(boundary_.run([this] { FormClose(); }));
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control leaves alone come up to the window.
    boundary_.run([this, event] { FormKeyDown(event->key()); });
    // The base class gets the event after FormKeyDown, whatever FormKeyDown did.
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormKeyDown(int key)
{
    // Enter typed into the page belongs to the page's own form.
    const bool inPage = WebBrowser1->isAncestorOf(QApplication::focusWidget());
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !inPage) {
        // A highlighted suggestion is what Enter searches.
        Suggestions->takeHighlighted();
        Button_SearchClick();
    }
    // Stop acts only when nothing else takes Esc first.
    if (key == Qt::Key_Escape && !Suggestions->isOpen() && !WebBrowser1->dismissOverlay()
        && WebBrowser1->isLoading())
        ToolButton4Click();
}

bool TForm1::appendTab(const TabEntry& tab)
{
    // The TabList calls pass through to TabBar and tabs_, so the dialogs and engine actions change
    // tabs only through the bar.
    return TabBar->appendEngine(tab);
}

QList<TabEntry> TForm1::tabEntries() const
{
    return tabs_.entries();
}

void TForm1::changeTab(int index, const TabEntry& tab)
{
    TabBar->changeEngine(index, tab);
}

bool TForm1::tabsBottom() const
{
    // The bar's position is read from the check box, not from the layout.
    return CB_TabBarPosition->isChecked();
}

void TForm1::SetCaption(const QString& text)
{
    setWindowTitle(text);
}

void TForm1::SetAppTitle(const QString& text)
{
    // The task bar's name; the application display name would end every title on X11.
    setWindowIconText(text);
}

void TForm1::setTrayHint(const QString& text)
{
    TrayIcon->setHint(text);
}

void TForm1::reportError(const QString& message)
{
    boundary_.report(message);
}

void TForm1::Button_SearchClick()
{
    // Closed first, so an open list does not stay over the page while it loads.
    Suggestions->close();
    // The choice is Nothing when the text is only an engine keyword, WithTab when a keyword picks
    // a tab and leaves terms to search, and otherwise the current tab searches the whole text.
    const EngineChoice choice = chooseEngine(LE_KeywordsSearch->text(), tabs_.keywords());
    if (choice.kind == EngineChoice::Kind::Nothing)
        return;  // a keyword alone names an engine but nothing to search
    if (choice.kind == EngineChoice::Kind::WithTab) {
        selectTab(choice.tab);
        // The field keeps only the terms, so the request and the record below leave out the engine
        // keyword.
        LE_KeywordsSearch->setText(choice.terms);
    }
    const QString keywords = LE_KeywordsSearch->text();
    if (keywords.isEmpty())
        return;
    // currentEntry comes after any selectTab above, so a keyword-chosen engine is the one that
    // searches.
    WebBrowser1->open(buildSearchRequest(tabs_.currentEntry(), keywords));
    state_.LastTitle = searchTitle(keywords);
    showTitle(*this, state_);
    // Empty when history is paused or the session is private; showListContent then leaves the list
    // as it was.
    const std::optional<KeywordListContent> content = RecordKeyword(keywords);
    // An earlier month stays shown; the search counts in this month all the same.
    if (History->showingCurrentMonth())
        showListContent(content);
    else
        ShowKeywordList();
    countSearch(state_);
    // The back and forward buttons follow the counters that countSearch has just changed.
    UpdateNavButtons();
}

void TForm1::LE_KeywordsSearchChange()
{
    Button_Search->setEnabled(!LE_KeywordsSearch->text().isEmpty());
}

void TForm1::TabBarClick()
{
    const int selected = TabBar->currentIndex();
    // The bar has no current tab only when it holds no tabs.
    if (selected < 0) {
        view_.keepCurrentView();
        return;  // an empty bar names no engine to search with
    }
    selectTab(selected);
    Button_SearchClick();
}

void TForm1::selectTab(int index)
{
    // What a press on the tab does before it searches.
    TabBar->setCurrentIndex(index);
    view_.keepCurrentView();
    tabs_.select(index);
}

void TForm1::Label_SearchedClick()
{
    // cycle moves to the next view and gives the label's new text, and the list is then redrawn in
    // that view.
    Label_Searched->setText(view_.cycle());
    ShowKeywordList();
}

void TForm1::ShowKeywordList()
{
    if (!History->showingCurrentMonth()) {
        const std::optional<KeywordListContent> content =
            view_.refreshFrom(mostSearchedFilePath(state_.DataDir, History->selectedMonth().stamp()));
        // An earlier month whose file went away shows nothing rather than another month.
        showListContent(content ? content : KeywordListContent{});
        return;
    }
    // Until this run has recorded a search there is no recorder, and refresh gets nullptr.
    showListContent(view_.refresh(recorder_ ? recorder_->writtenTally() : nullptr));
}

void TForm1::showListContent(const std::optional<KeywordListContent>& content)
{
    if (!content)
        return;
    KeywordsSorted->show();
    KeywordsSorted->showEntries(content->entries);
}

void TForm1::KeywordsSortedClick()
{
    view_.keepCurrentView();
    const std::optional<QString> chosen = KeywordsSorted->chosenText();
    if (!chosen)
        return;
    LE_KeywordsSearch->setText(*chosen);
    Button_SearchClick();
}

std::optional<KeywordListContent> TForm1::RecordKeyword(const QString& keyword)
{
    if (History->isPaused() || state_.PrivateSession)
        return std::nullopt;  // no file is touched
    // A new recorder is made when there is none or when state_.KeywordsFile names a different log
    // from the one it writes.
    if (!recorder_ || recorder_->ownLog() != state_.KeywordsFile)
        recorder_.emplace(keywordHistoryOf(state_), state_.MonthStamp, order_);
    recorder_->logSearch(keyword);  // a log that takes nothing leaves the list as it was
    try {
        recorder_->updateStatistics();
    } catch (const AppError&) {
        // The list waits hidden for a refresh that finds the statistics again.
        KeywordsSorted->hide();
        // Rethrown, so the boundary around the handler that started the search still sees the
        // error.
        throw;
    }
    // Only searches that were recorded are counted by the suggester.
    Suggestions->countSearch(keyword);
    return view_.refresh(recorder_->writtenTally());
}

void TForm1::UpdateNavButtons()
{
    const NavButtonsState buttons = navButtonsFor(state_);
    ToolButton1->setEnabled(buttons.backEnabled);
    // Only back and forward change here; refresh and stop stay as they are.
    ToolButton2->setEnabled(buttons.forwardEnabled);
}

void TForm1::ToolButton1Click()
{
    WebBrowser1->GoBack();
    // Counted after the browser is told to go back, and the buttons follow the counters.
    countBack(state_);
    UpdateNavButtons();
}

void TForm1::ToolButton2Click()
{
    WebBrowser1->GoForward();
    countForward(state_);
    UpdateNavButtons();
}

void TForm1::ToolButton3Click()
{
    WebBrowser1->Refresh();
}

void TForm1::ToolButton4Click()
{
    WebBrowser1->Stop();
}

void TForm1::ToolButton6Click()
{
    // Starts another copy of the program from the path that secondCopyPath derives from the
    // executable's own.
    services_.shell->startProgram(secondCopyPath(services_.executablePath));
}

void TForm1::NewApplication2Click()
{
    // The tray item does just what the tool bar button does.
    ToolButton6Click();
}

void TForm1::Exit2Click()
{
    exitProgram();
}

void TForm1::exitProgram()
{
    // Through the close, so the settings are saved; the explicit quit also
    // ends a program whose window is hidden in the tray.
    if (close())
        QCoreApplication::quit();
}

void TForm1::searchFor(const QString& keywords)
{
    // The text goes through the field, so engine keywords in it pick a tab just as typed ones do.
    LE_KeywordsSearch->setText(keywords);
    Button_SearchClick();
}

void TForm1::bringUp()
{
    TrayIcon->restoreFromTray();
    // Restored from the tray first, so the field that takes focus is on a visible window.
    focusKeywords();
}

void TForm1::searchFromOutside(const QString& keywords, int tab)
{
    boundary_.run([&] {
        // A tab index outside the bar is ignored, and the search uses the tab already selected.
        if (tab >= 0 && tab < TabBar->count())
            selectTab(tab);
        searchFor(keywords);
    });
}

void TForm1::focusKeywords()
{
    LE_KeywordsSearch->setFocus(Qt::ShortcutFocusReason);
    // Selecting all the text lets new typing replace the previous keywords.
    LE_KeywordsSearch->selectAll();
}

void TForm1::searchWithTab(int index)
{
    // As a press on the tab: select it, then the tab bar's own click.
    TabBar->setCurrentIndex(index);
    // TabBarClick reads currentIndex, which is why the index is set first.
    TabBarClick();
}

void TForm1::ToolButton12Click()
{
    services_.shell->openWebAddress(QString::fromUtf16(MakerSite));
}

void TForm1::CB_TabBarPositionClick()
{
    ApplyTabBarPosition();
}

void TForm1::ApplyTabBarPosition()
{
    const bool bottom = CB_TabBarPosition->isChecked();
    // Removed and put back in place: with the strip out, the layout holds Panel1 and the body, so
    // bottom inserts at index 2, after the body, and top at index 1, under Panel1.
    regions_->removeWidget(TabBarDock);
    // Bottom spans the full width under the statistics panel and the browser.
    regions_->insertWidget(bottom ? regions_->count() : 1, TabBarDock);
    TabBar->setDockedBottom(bottom);
}

void TForm1::LoadSettings()
{
    // Both reads use the same settings path, worked out from state_.DataDir at each call.
    History->showPaused(loadHistoryPaused(settingsPathIn(state_.DataDir, services_.executablePath)));
    const TabSettings settings = loadSettings(settingsPathIn(state_.DataDir, services_.executablePath));
    state_.SavedTabCount = settings.savedTabCount;
    CB_TabBarPosition->setChecked(settings.tabsBottom);
    // Applied before the tab check, so the bar's position holds even when no tabs are saved.
    ApplyTabBarPosition();
    if (settings.tabs.isEmpty()) {
        services_.dialogs->information(this, tr("You have no TABS configured !"));
        return;
    }
    // Added in saved order at the right end, one by one.
    for (const TabEntry& tab : settings.tabs)
        appendTab(tab);
}

void TForm1::SaveSettings()
{
    TabSettings settings;
    settings.tabs = tabEntries();
    settings.tabsBottom = tabsBottom();
    // The count is also copied into state_, so state_.SavedTabCount matches what has just been
    // written.
    settings.savedTabCount = tabs_.TabCount();
    state_.SavedTabCount = settings.savedTabCount;
    saveSettings(settingsPathIn(state_.DataDir, services_.executablePath), settings);
}

void TForm1::AddTab1Click()
{
    // Modal: the window waits until the Add Tab dialog closes.
    Form_AddTab->exec();
}

void TForm1::keywordForgotten()
{
    // The suggestions are marked stale, and the list is redrawn without the forgotten keyword.
    Suggestions->markStale();
    ShowKeywordList();
}

void TForm1::currentTabChanged(int index)
{
    // The page menu offers a search with the selected engine.
    WebBrowser1->setSearchEngineName(index < 0 ? QString() : TabBar->tabText(index));
}

}  // namespace sorvanta
