#include "ui/Unit1.h"

#include "core/AppError.h"
#include "core/DataDir.h"
#include "core/KeywordForget.h"
#include "core/KeywordTrends.h"
#include "core/MonthStatistics.h"
#include "core/MonthlyFiles.h"
#include "core/NavCounters.h"
#include "core/SearchAddress.h"
#include "core/Settings.h"
#include "core/StatisticsCsv.h"
#include "platform/DesktopShell.h"
#include "platform/UserDialogs.h"
#include "platform/WebView.h"
#include "ui/AppIcon.h"
#include "ui/ClickableLabel.h"
#include "ui/EditLabel.h"
#include "ui/EngineListActions.h"
#include "ui/FlatMenu.h"
#include "ui/FlatToolBar.h"
#include "ui/GradientButton.h"
#include "ui/KeywordList.h"
#include "ui/MonthBar.h"
#include "ui/QuickKeywordLabel.h"
#include "ui/SearchTabBar.h"
#include "ui/SuggestionPopup.h"
#include "ui/SuggestionsLoader.h"
#include "ui/TrayIconControl.h"
#include "ui/TrendsWindow.h"
#include "ui/UiResources.h"
#include "ui/Unit2.h"
#include "ui/WindowFont.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace sorvanta {

namespace {

constexpr QSize ClientSize{797, 535};
constexpr int KeywordPanelHeight = 38;
constexpr int StatisticsPanelWidth = 161;
constexpr int TabBarMargin = 6;
const QColor KeywordColour(0, 89, 179);

// New Application starts this file from the program's own directory.
#ifdef Q_OS_WIN
constexpr char16_t SecondCopyName[] = u"Tamrin.exe";
#else
constexpr char16_t SecondCopyName[] = u"Tamrin";
#endif

constexpr char16_t MakerSite[] = u"http://www.example.com/";

QFrame* raisedPanel(const QString& name)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

}  // namespace

TForm1::TForm1(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      boundary_(*services.dialogs, *this),
      tabs_(state_),
      view_(state_, order_),
      currentMonth_(StatisticsMonth::of(services.today()))
{
    registerUiResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(kApplicationName));
    // The program's icon, for this window and every box and window it opens.
    QApplication::setWindowIcon(appIcon());
    setFont(windowFont());

    adoptBrowser();
    buildToolBar();
    buildKeywordPanel();
    buildTabBar();
    buildStatisticsPanel();
    buildQuickKeywords();
    arrangeRegions();
    setKeyboardOrder();
    resize(ClientSize);
    placeOnDesktop();
    // Key preview: Enter searches from whichever control has the focus.
    qApp->installEventFilter(this);
    // Ending the desktop session saves the settings as closing the window does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::commitSession);
    buildTray();
    bindBrowserKeys();
    buildHistoryMenu();

    FormCreate();
    refreshMonths();
    Form_AddTab = new TForm_AddTab(*this, *services_.dialogs, *services_.shell, TForm_AddTab::Purpose::Add, this);
    engineActions_ = new EngineListActions(*this, *TabBar_Menu, *WebBrowser1, *Form_AddTab, *services_.dialogs,
                                           *services_.shell);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::adoptBrowser()
{
    // Taken in first, so the browser leads the keyboard order.
    WebBrowser1 = services_.webView;
    WebBrowser1->setParent(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Web page"));
    connect(WebBrowser1, &WebView::searchRequested, this,
            [this](const QString& text) { boundary_.run([&] { pageSearchClick(text); }); });
    connect(WebBrowser1, &WebView::openLinkExternally, this,
            [this](const QString& address) { boundary_.run([&] { services_.shell->openWebAddress(address); }); });
}

void TForm1::buildToolBar()
{
    ToolBar1 = new FlatToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAccessibleName(QStringLiteral("Tool bar"));
    addToolBar(ToolBar1);

    ToolButton1 = ToolBar1->addButton(QStringLiteral(":/toolbar/back.svg"), QStringLiteral("Back"));
    ToolButton2 = ToolBar1->addButton(QStringLiteral(":/toolbar/forward.svg"), QStringLiteral("Forward"));
    ToolBar1->addSeparator();
    ToolButton3 = ToolBar1->addButton(QStringLiteral(":/toolbar/refresh.svg"), QStringLiteral("Refresh"));
    ToolButton4 = ToolBar1->addButton(QStringLiteral(":/toolbar/stop.svg"), QStringLiteral("Stop"));
    ToolBar1->addSeparator();
    ToolButton5 = ToolBar1->addButton(QStringLiteral(":/toolbar/search.svg"), QString());
    ToolButton6 = ToolBar1->addButton(QStringLiteral(":/toolbar/new.svg"), QStringLiteral("New Application"));
    ToolBar1->addSeparator();
    ToolButton12 = ToolBar1->addButton(QStringLiteral(":/toolbar/globe.svg"), QStringLiteral("Orvel CORP. - ONLINE"));

    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton4->setObjectName(QStringLiteral("ToolButton4"));
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));
    ToolButton12->setObjectName(QStringLiteral("ToolButton12"));

    // Back and Forward wait for the first searches.
    ToolButton1->setEnabled(false);
    ToolButton2->setEnabled(false);
    ToolButton5->setVisible(false);

    boundary_.connect(ToolButton1, &QAction::triggered, this, &TForm1::ToolButton1Click);
    boundary_.connect(ToolButton2, &QAction::triggered, this, &TForm1::ToolButton2Click);
    boundary_.connect(ToolButton3, &QAction::triggered, this, &TForm1::ToolButton3Click);
    boundary_.connect(ToolButton4, &QAction::triggered, this, &TForm1::ToolButton4Click);
    boundary_.connect(ToolButton6, &QAction::triggered, this, &TForm1::ToolButton6Click);
    boundary_.connect(ToolButton12, &QAction::triggered, this, &TForm1::ToolButton12Click);
}

void TForm1::buildKeywordPanel()
{
    Panel1 = raisedPanel(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("Keyword search"));
    Panel1->setFixedHeight(KeywordPanelHeight);

    LE_KeywordsSearch = new QLineEdit(Panel1);
    LE_KeywordsSearch->setObjectName(QStringLiteral("LE_KeywordsSearch"));
    LE_KeywordsSearch->setGeometry(112, 9, 285, 19);
    labelLeftOf(*LE_KeywordsSearch, QStringLiteral("Keyword(s) Search:"), 10, 92, 10);

    Button_Search = new GradientButton(QStringLiteral("Search Keyword(s)"),
                                       QIcon(QStringLiteral(":/buttons/search.svg")),
                                       GradientButton::green(), Panel1);
    Button_Search->setObjectName(QStringLiteral("Button_Search"));
    Button_Search->setGeometry(434, 7, 144, 22);
    // Enter is the window's, so a focused button must not take it a second time.
    Button_Search->setAutoDefault(false);
    Button_Search->setEnabled(false);

    CB_TabBarPosition = new QCheckBox(QStringLiteral("Tab Bar Position = Bottom"), Panel1);
    CB_TabBarPosition->setObjectName(QStringLiteral("CB_TabBarPosition"));
    // A wider desktop font widens the box leftward rather than cutting its caption.
    const QSize boxNeeds = CB_TabBarPosition->sizeHint();
    const int boxWidth = std::max(161, boxNeeds.width());
    const int boxHeight = std::max(17, boxNeeds.height());
    CB_TabBarPosition->setGeometry(std::min(616, 777 - boxWidth), 10 + (17 - boxHeight) / 2, boxWidth, boxHeight);

    // Typing, and only typing, offers the user's own earlier keywords.
    Suggestions = new SuggestionPopup(*LE_KeywordsSearch);
    boundary_.connect(LE_KeywordsSearch, &QLineEdit::textEdited, this, &TForm1::LE_KeywordsSearchEdited);
    boundary_.connect(Suggestions, &SuggestionPopup::suggestionClicked, this, &TForm1::Button_SearchClick);
    suggestionsLoader_ = new SuggestionsLoader(this);
    connect(suggestionsLoader_, &SuggestionsLoader::loaded, this, &TForm1::adoptSuggestions);
    connect(suggestionsLoader_, &SuggestionsLoader::failed, this,
            [this](const QString& message) { boundary_.report(message); });
    boundary_.connect(LE_KeywordsSearch, &QLineEdit::textChanged, this, &TForm1::LE_KeywordsSearchChange);
    boundary_.connect(Button_Search, &QPushButton::clicked, this, &TForm1::Button_SearchClick);
    boundary_.connect(CB_TabBarPosition, &QCheckBox::clicked, this, &TForm1::CB_TabBarPositionClick);
}

void TForm1::buildTabBar()
{
    // The strip keeps a margin before the first tab and names the bar for screen
    // readers, which speak a tab bar by its selected tab alone.
    TabBarDock = new QWidget;
    TabBarDock->setObjectName(QStringLiteral("TabBarDock"));
    TabBarDock->setAccessibleName(QStringLiteral("Search engines"));
    TabBarDock->setAutoFillBackground(true);
    QPalette colours = TabBarDock->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    TabBarDock->setPalette(colours);
    TabBarDock->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* strip = new QHBoxLayout(TabBarDock);
    strip->setContentsMargins(TabBarMargin, 0, 0, 0);
    TabBar = new SearchTabBar(TabBarDock);
    TabBar->setObjectName(QStringLiteral("TabBar"));
    TabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    strip->addWidget(TabBar);

    TabBar_Menu = new FlatMenu(this);
    TabBar_Menu->setObjectName(QStringLiteral("TabBar_Menu"));
    AddTab1 = TabBar_Menu->addAction(QIcon(QStringLiteral(":/menu/add.svg")), QStringLiteral("Add Tab"));
    AddTab1->setObjectName(QStringLiteral("AddTab1"));
    DeleteTab1 = TabBar_Menu->addAction(QIcon(QStringLiteral(":/menu/delete.svg")), QStringLiteral("Delete Tab"));
    DeleteTab1->setObjectName(QStringLiteral("DeleteTab1"));
    DeleteTab1->setVisible(false);

    for (QWidget* bar : {TabBarDock, static_cast<QWidget*>(TabBar)})
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) {
                    engineActions_->prepare(bar == TabBar ? TabBar->tabAt(at) : -1);
                    TabBar_Menu->popup(bar->mapToGlobal(at));
                });
    boundary_.connect(TabBar, &SearchTabBar::pressed, this, &TForm1::TabBarClick);
    boundary_.connect(AddTab1, &QAction::triggered, this, &TForm1::AddTab1Click);
    // The address table follows the bar, so every tab keeps its own engine.
    connect(TabBar, &QTabBar::tabMoved, this,
            [this](int from, int to) { boundary_.run([&] { tabs_.move(from, to); }); });
    connect(TabBar, &SearchTabBar::tabClosed, this,
            [this](int index, int selectedAfter) { boundary_.run([&] { tabs_.close(index, selectedAfter); }); });
    // The page menu offers a search with the selected engine.
    connect(TabBar, &QTabBar::currentChanged, this,
            [this](int index) { WebBrowser1->setSearchEngineName(index < 0 ? QString() : TabBar->tabText(index)); });
}

void TForm1::buildStatisticsPanel()
{
    Panel2 = raisedPanel(QStringLiteral("Panel2"));
    Panel2->setAccessibleName(QStringLiteral("Statistics"));
    Panel2->setFixedWidth(StatisticsPanelWidth);

    MonthSelector = new MonthBar(Panel2);
    MonthSelector->setObjectName(QStringLiteral("MonthSelector"));
    MonthSelector->setMonths({currentMonth_}, currentMonth_);

    Label_Searched = new ClickableLabel(QStringLiteral("Keywords - Most Searched"), Panel2);
    Label_Searched->setObjectName(QStringLiteral("Label_Searched"));
    Label_Searched->setFixedHeight(13);

    KeywordsSorted = new KeywordList(Panel2);
    KeywordsSorted->setObjectName(QStringLiteral("KeywordsSorted"));
    KeywordsSorted->setAccessibleName(QStringLiteral("Keyword statistics"));
    QPalette colours = KeywordsSorted->palette();
    colours.setColor(QPalette::Base, Panel2->palette().color(QPalette::Window));
    colours.setColor(QPalette::Text, KeywordColour);
    KeywordsSorted->setPalette(colours);

    Label_HistoryPaused = new QLabel(QStringLiteral("History paused"), Panel2);
    Label_HistoryPaused->setObjectName(QStringLiteral("Label_HistoryPaused"));
    Label_HistoryPaused->setAccessibleName(Label_HistoryPaused->text());
    Label_HistoryPaused->setStyleSheet(QStringLiteral("color: rgb(176, 0, 0); font-weight: bold;"));
    Label_HistoryPaused->hide();

    // Inside the 1 px bevel: the label at (6, 8), the month selector at (8, 24),
    // the list under it down to 12 px above the panel's bottom edge.
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(5, 7, 7, 11);
    column->setSpacing(3);
    column->addWidget(Label_Searched);
    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(2, 0, 0, 0);
    indented->setSpacing(3);
    indented->addWidget(MonthSelector);
    indented->addWidget(Label_HistoryPaused);
    indented->addWidget(KeywordsSorted, 1);
    column->addLayout(indented, 1);

    boundary_.connect(Label_Searched, &ClickableLabel::clicked, this, &TForm1::Label_SearchedClick);
    boundary_.connect(KeywordsSorted, &KeywordList::entryChosen, this, &TForm1::KeywordsSortedClick);
    boundary_.connect(MonthSelector, &MonthBar::monthChosen, this, &TForm1::CB_MonthChange);
    boundary_.connect(MonthSelector, &MonthBar::trendsClicked, this, &TForm1::Trends1Click);
}

void TForm1::buildQuickKeywords()
{
    QuickKeywords = QuickKeywordLabel::createColumn(*Panel2);
    for (QuickKeywordLabel* label : QuickKeywords) {
        // Above the list that covers them, so a label that is ever shown takes its clicks.
        label->raise();
        connect(label, &QuickKeywordLabel::keywordClicked, this,
                [this](const QString& caption) { boundary_.run([&] { quickKeywordClick(caption); }); });
    }
}

void TForm1::buildTray()
{
    TrayIcon = new TrayIconControl(*this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));

    TrayMenu = new FlatMenu(this);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    NewApplication2 = TrayMenu->addAction(QIcon(QStringLiteral(":/toolbar/new.svg")), QStringLiteral("New Application"));
    NewApplication2->setObjectName(QStringLiteral("NewApplication2"));
    PauseHistory2 = TrayMenu->addAction(QStringLiteral("Pause keyword history"));
    PauseHistory2->setObjectName(QStringLiteral("PauseHistory2"));
    PauseHistory2->setCheckable(true);
    TrayMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit2 = TrayMenu->addAction(QIcon(QStringLiteral(":/toolbar/exit.svg")), QStringLiteral("Exit"));
    Exit2->setObjectName(QStringLiteral("Exit2"));
    TrayIcon->setContextMenu(TrayMenu);

    boundary_.connect(NewApplication2, &QAction::triggered, this, &TForm1::NewApplication2Click);
    connect(PauseHistory2, &QAction::triggered, this,
            [this](bool paused) { boundary_.run([&] { PauseHistoryClick(paused); }); });
    boundary_.connect(Exit2, &QAction::triggered, this, &TForm1::Exit2Click);
}

void TForm1::bindBrowserKeys()
{
    // On the buttons' own actions, so a disabled button keeps its key from acting too.
    const auto keysFor = [](QAction* button, const QList<QKeySequence>& keys) {
        button->setShortcuts(keys);
        button->setShortcutContext(Qt::WindowShortcut);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keys.first().toString(QKeySequence::NativeText)));
    };
    keysFor(ToolButton1, {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    keysFor(ToolButton2, {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    keysFor(ToolButton3, {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    // Esc reaches Stop through the key preview, after full screen and the find bar.
    ToolButton4->setToolTip(QStringLiteral("Stop (Esc)"));

    const auto onKeys = [this](const QList<QKeySequence>& keys, auto handler) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, [this, handler] { boundary_.run(handler); });
        }
    };
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::Key_F6)},
           [this] { focusKeywords(); });
    for (int digit = 1; digit <= 9; ++digit)
        onKeys({QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit))},
               [this, digit] { searchWithTab(digit == 9 ? TabBar->count() - 1 : digit - 1); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)}, [this] { searchWithNextTab(1); });
    onKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
           [this] { searchWithNextTab(-1); });
}

void TForm1::arrangeRegions()
{
    auto* client = new QWidget(this);
    regions_ = new QVBoxLayout(client);
    regions_->setContentsMargins(0, 0, 0, 0);
    regions_->setSpacing(0);
    regions_->addWidget(Panel1);
    regions_->addWidget(TabBarDock);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(Panel2);
    body->addWidget(WebBrowser1, 1);
    regions_->addLayout(body, 1);
    setCentralWidget(client);
}

void TForm1::setKeyboardOrder()
{
    setTabOrder(WebBrowser1, LE_KeywordsSearch);
    setTabOrder(LE_KeywordsSearch, Button_Search);
    setTabOrder(Button_Search, CB_TabBarPosition);
    setTabOrder(CB_TabBarPosition, MonthSelector);
    setTabOrder(MonthSelector, KeywordsSorted);
    // The browser holds no page yet: typing goes straight to the keywords.
    LE_KeywordsSearch->setFocus();
}

void TForm1::placeOnDesktop()
{
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate()
{
    boundary_.run([this] { runStartup(state_, *this, services_.executablePath, services_.userDataDir, services_.today); });
}

void TForm1::FormClose()
{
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

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The statistics list's menu: on an entry, on its empty part, or by the menu key.
    if (event->type() == QEvent::ContextMenu && (watched == KeywordsSorted || watched == KeywordsSorted->viewport())) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        const bool byKey = request->reason() == QContextMenuEvent::Keyboard;
        const QModelIndex entry = byKey ? KeywordsSorted->currentIndex()
                                        : KeywordsSorted->indexAt(KeywordsSorted->viewport()->mapFrom(
                                              static_cast<QWidget*>(watched), request->pos()));
        const QPoint at = byKey ? KeywordsSorted->viewport()->mapToGlobal(
                                      entry.isValid() ? KeywordsSorted->visualRect(entry).center()
                                                      : KeywordsSorted->viewport()->rect().center())
                                : request->globalPos();
        showKeywordsMenu(at, entry.isValid() ? std::optional(entry.data().toString()) : std::nullopt);
        return true;
    }
    // The margin before the first tab is the bar's empty part too.
    if (watched == TabBarDock && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        boundary_.run([this] { TabBarClick(); });
    if (event->type() == QEvent::KeyPress) {
        // A key the focused control ignores travels up through its parents;
        // only its first stop counts.
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (widget != nullptr && widget->window() == this && widget == (focus ? focus : this)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            boundary_.run([this, key] { FormKeyDown(key); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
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
    // The page still sees the key; Stop acts only when nothing else took it,
    // such as the suggestions, which Esc closes.
    if (key == Qt::Key_Escape && !Suggestions->isVisible() && !WebBrowser1->dismissOverlay()
        && WebBrowser1->isLoading())
        ToolButton4Click();
}

bool TForm1::appendTab(const QString& caption, const QString& address)
{
    if (tabs_.append(caption, address) < 0)
        return false;
    TabBar->appendTab(caption);
    return true;
}

QList<TabEntry> TForm1::tabEntries() const
{
    QList<TabEntry> entries;
    for (int i = 0; i < tabs_.TabCount(); ++i)
        entries.append({tabs_.caption(i), tabs_.address(i)});
    return entries;
}

void TForm1::changeTab(int index, const TabEntry& tab)
{
    tabs_.change(index, tab.caption, tab.address);
    TabBar->setCaption(index, tab.caption);
}

bool TForm1::tabsBottom() const
{
    return CB_TabBarPosition->isChecked();
}

void TForm1::SetCaption(const QString& text)
{
    setWindowTitle(text);
}

void TForm1::SetAppTitle(const QString& text)
{
    // The task bar's name for the program; the application display name would
    // also be appended to every window title on X11.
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
    Suggestions->hide();
    const QString keywords = LE_KeywordsSearch->text();
    if (keywords.isEmpty())
        return;
    const QString address = BuildSearchAddress(tabs_.currentAddress(), keywords);
    WebBrowser1->Navigate(address);
    state_.LastTitle = searchTitle(keywords);
    showTitle(*this, state_.LastTitle);
    const std::optional<KeywordListContent> content = RecordKeyword(keywords);
    // An earlier month stays shown; the search counts in this month all the same.
    if (showingCurrentMonth())
        showListContent(content);
    else
        ShowKeywordList();
    countSearch(state_);
    UpdateNavButtons();
}

void TForm1::LE_KeywordsSearchChange()
{
    Button_Search->setEnabled(!LE_KeywordsSearch->text().isEmpty());
}

void TForm1::TabBarClick()
{
    view_.keepCurrentView();
    const int selected = TabBar->currentIndex();
    if (selected < 0)
        return;  // an empty bar names no engine to search with
    tabs_.select(selected);
    Button_SearchClick();
}

void TForm1::Label_SearchedClick()
{
    Label_Searched->setText(view_.cycle());
    ShowKeywordList();
}

void TForm1::ShowKeywordList()
{
    if (!showingCurrentMonth()) {
        const std::optional<KeywordListContent> content =
            view_.refreshFrom(mostSearchedFilePath(state_.DataDir, MonthSelector->selectedMonth().stamp()));
        // An earlier month whose file went away shows nothing rather than another month.
        showListContent(content ? content : KeywordListContent{});
        return;
    }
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
    if (historyPaused_)
        return std::nullopt;  // no file is touched
    if (!recorder_)
        recorder_.emplace(state_.KeywordsFile, state_.MostSearchedFile, order_);
    recorder_->logSearch(keyword);  // a log that takes nothing leaves the list as it was
    try {
        recorder_->updateStatistics();
    } catch (const AppError&) {
        // The list waits hidden for a refresh that finds the statistics again.
        KeywordsSorted->hide();
        throw;
    }
    // Counted in place: building the suggestions anew costs seconds on years of history.
    if (suggestions_)
        suggestions_->suggestions.add(keyword);
    if (suggestionsLoader_->isLoading())
        searchedWhileLoading_.append(keyword);
    return view_.refresh(recorder_->writtenTally());
}

void TForm1::UpdateNavButtons()
{
    const NavButtonsState buttons = navButtonsFor(state_);
    ToolButton1->setEnabled(buttons.backEnabled);
    ToolButton2->setEnabled(buttons.forwardEnabled);
}

void TForm1::ToolButton1Click()
{
    WebBrowser1->GoBack();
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
    services_.shell->startProgram(QDir(appDirOf(services_.executablePath)).filePath(QString::fromUtf16(SecondCopyName)));
}

void TForm1::NewApplication2Click()
{
    ToolButton6Click();
}

void TForm1::Exit2Click()
{
    // Through the close, so the settings are saved; a failed save keeps the program running.
    // The explicit quit also ends a program whose window is hidden in the tray.
    if (close())
        QCoreApplication::quit();
}

void TForm1::quickKeywordClick(const QString& caption)
{
    LE_KeywordsSearch->setText(caption);
    Button_SearchClick();
}

void TForm1::pageSearchClick(const QString& text)
{
    LE_KeywordsSearch->setText(text);
    Button_SearchClick();
}

void TForm1::focusKeywords()
{
    LE_KeywordsSearch->setFocus(Qt::ShortcutFocusReason);
    LE_KeywordsSearch->selectAll();
}

void TForm1::searchWithTab(int index)
{
    if (index < 0 || index >= TabBar->count())
        return;
    // As a press on the tab: select it, then the tab bar's own click.
    TabBar->setCurrentIndex(index);
    TabBarClick();
}

void TForm1::searchWithNextTab(int step)
{
    const int count = TabBar->count();
    if (count == 0)
        return;
    const int from = TabBar->currentIndex() < 0 ? (step > 0 ? count - 1 : 0) : TabBar->currentIndex();
    searchWithTab((from + step + count) % count);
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
    regions_->removeWidget(TabBarDock);
    // Bottom spans the full width under the statistics panel and the browser.
    regions_->insertWidget(bottom ? regions_->count() : 1, TabBarDock);
    TabBar->setDockedBottom(bottom);
}

void TForm1::LoadSettings()
{
    applyHistoryPaused(loadHistoryPaused(settingsPathIn(state_.DataDir, services_.executablePath)));
    const TabSettings settings = loadSettings(settingsPathIn(state_.DataDir, services_.executablePath));
    state_.SavedTabCount = settings.savedTabCount;
    CB_TabBarPosition->setChecked(settings.tabsBottom);
    ApplyTabBarPosition();
    if (settings.tabs.isEmpty()) {
        services_.dialogs->information(this, QStringLiteral("You have no TABS configured !"));
        return;
    }
    for (const TabEntry& tab : settings.tabs)
        appendTab(tab.caption, tab.address);
}

void TForm1::SaveSettings()
{
    TabSettings settings;
    settings.tabs = tabEntries();
    settings.tabsBottom = tabsBottom();
    settings.savedTabCount = tabs_.TabCount();
    state_.SavedTabCount = settings.savedTabCount;
    saveSettings(settingsPathIn(state_.DataDir, services_.executablePath), settings);
}

void TForm1::AddTab1Click()
{
    Form_AddTab->exec();
}

void TForm1::buildHistoryMenu()
{
    KeywordsSorted_Menu = new FlatMenu(this);
    KeywordsSorted_Menu->setObjectName(QStringLiteral("KeywordsSorted_Menu"));
    Forget1 = KeywordsSorted_Menu->addAction(QString());
    Forget1->setObjectName(QStringLiteral("Forget1"));
    PauseHistory1 = KeywordsSorted_Menu->addAction(QStringLiteral("Pause keyword history"));
    PauseHistory1->setObjectName(QStringLiteral("PauseHistory1"));
    PauseHistory1->setCheckable(true);
    KeywordsSorted_Menu->addSeparator();
    ExportStatistics1 = KeywordsSorted_Menu->addAction(QStringLiteral("Export Statistics\u2026"));
    ExportStatistics1->setObjectName(QStringLiteral("ExportStatistics1"));
    Trends1 = KeywordsSorted_Menu->addAction(QStringLiteral("Trends\u2026"));
    Trends1->setObjectName(QStringLiteral("Trends1"));

    boundary_.connect(Forget1, &QAction::triggered, this, &TForm1::Forget1Click);
    connect(PauseHistory1, &QAction::triggered, this,
            [this](bool paused) { boundary_.run([&] { PauseHistoryClick(paused); }); });
    boundary_.connect(ExportStatistics1, &QAction::triggered, this, &TForm1::ExportStatistics1Click);
    boundary_.connect(Trends1, &QAction::triggered, this, &TForm1::Trends1Click);
}

bool TForm1::showingCurrentMonth() const
{
    return MonthSelector->selectedMonth() == currentMonth_;
}

void TForm1::refreshMonths()
{
    boundary_.run([this] {
        MonthSelector->setMonths(availableMonths(state_.DataDir, currentMonth_), MonthSelector->selectedMonth());
    });
}

void TForm1::CB_MonthChange()
{
    ShowKeywordList();
}

void TForm1::LE_KeywordsSearchEdited()
{
    if (suggestionsStale_) {
        // Cleared first: a file that cannot be read is reported once, not at every keystroke.
        suggestionsStale_ = false;
        searchedWhileLoading_.clear();
        suggestionsLoader_->load(state_.DataDir, availableMonths(state_.DataDir, currentMonth_));
    }
    if (suggestions_)
        Suggestions->showSuggestions(suggestions_->suggestions.suggest(LE_KeywordsSearch->text()));
}

void TForm1::adoptSuggestions(std::shared_ptr<LoadedSuggestions> loaded)
{
    suggestions_ = std::move(loaded);
    // Searches made while the files were read may or may not be in them: they
    // count now, and the next keystroke builds again to count them exactly.
    const QStringList searched = std::exchange(searchedWhileLoading_, {});
    for (const QString& keyword : searched)
        suggestions_->suggestions.add(keyword);
    suggestionsStale_ = suggestionsStale_ || !searched.isEmpty();
    // What was typed while the history loaded gets its suggestions now.
    if (focusWidget() == LE_KeywordsSearch && !LE_KeywordsSearch->text().isEmpty())
        Suggestions->showSuggestions(suggestions_->suggestions.suggest(LE_KeywordsSearch->text()));
}

void TForm1::showKeywordsMenu(const QPoint& globalPos, const std::optional<QString>& keyword)
{
    menuKeyword_ = keyword;
    Forget1->setVisible(keyword.has_value());
    if (keyword)
        // An ampersand in the keyword is text, not a shortcut mark.
        Forget1->setText(QStringLiteral("Forget \"%1\"\u2026").arg(QString(*keyword).replace(QLatin1Char('&'), QLatin1String("&&"))));
    KeywordsSorted_Menu->popup(globalPos);
}

void TForm1::Forget1Click()
{
    if (!menuKeyword_)
        return;
    const QString keyword = *menuKeyword_;
    const StatisticsMonth month = MonthSelector->selectedMonth();
    if (!services_.dialogs->question(
            this, QStringLiteral("Remove every search of \"%1\" from %2? This cannot be undone.")
                      .arg(keyword, month.title())))
        return;
    forgetKeywordInMonth(keywordsFilePath(state_.DataDir, month.stamp()),
                         mostSearchedFilePath(state_.DataDir, month.stamp()), keyword, order_);
    suggestionsStale_ = true;
    ShowKeywordList();
}

void TForm1::PauseHistoryClick(bool paused)
{
    // The check marks follow what the settings file holds.
    applyHistoryPaused(historyPaused_);
    saveHistoryPaused(settingsPathIn(state_.DataDir, services_.executablePath), paused);
    applyHistoryPaused(paused);
}

void TForm1::applyHistoryPaused(bool paused)
{
    historyPaused_ = paused;
    PauseHistory1->setChecked(paused);
    PauseHistory2->setChecked(paused);
    Label_HistoryPaused->setVisible(paused);
}

void TForm1::ExportStatistics1Click()
{
    const StatisticsMonth shown = MonthSelector->selectedMonth();
    const bool allMonths = services_.dialogs->question(
        this, QStringLiteral("Export the statistics of every month? No exports %1 alone.").arg(shown.title()));
    const QString path = services_.dialogs->saveFileName(
        this, QStringLiteral("Export Statistics"),
        QStringLiteral("keyword statistics %1.csv").arg(allMonths ? QStringLiteral("all months") : shown.isoMonth()),
        QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const QList<StatisticsMonth> months =
        allMonths ? availableMonths(state_.DataDir, currentMonth_) : QList<StatisticsMonth>{shown};
    exportStatisticsCsv(path, readAllMonthStatistics(state_.DataDir, months));
}

void TForm1::Trends1Click()
{
    if (Form_Trends == nullptr) {
        Form_Trends = new TrendsWindow(
            [this] {
                return keywordTrends(readAllMonthStatistics(state_.DataDir, availableMonths(state_.DataDir, currentMonth_)),
                                     MonthSelector->selectedMonth());
            },
            *services_.dialogs, this);
        Form_Trends->setObjectName(QStringLiteral("Form_Trends"));
    }
    if (Form_Trends->isVisible())
        Form_Trends->reload();
    Form_Trends->show();
    Form_Trends->raise();
    Form_Trends->activateWindow();
}

}  // namespace sorvanta
