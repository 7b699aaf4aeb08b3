/*
 * A WebView built on a QWebEngineView: the pane owns the current page and swaps it when switching
 * between the normal and off-the-record profiles. Page signals drive a load line, a status bubble,
 * a find bar, the zoom and a stopped-page notice. Each page comes from newPage, whose new-window
 * requests pass the PageGuard before opening as a PopupWindow or in this view. The pane's
 * shortcuts join a shared PaneKeys set and become active when focus enters the pane. On
 * destruction and on a profile switch, pages are deleted while their profile is still held.
 */
#include "platform/BrowserPane.h"

#include "core/ZoomSteps.h"
#include "platform/BrowserPage.h"
#include "platform/BrowserProfiles.h"
#include "platform/ContextSearch.h"
#include "platform/DownloadHandler.h"
#include "platform/DownloadNotice.h"
#include "platform/FindBar.h"
#include "platform/FullScreenWindow.h"
#include "platform/PageGuard.h"
#include "platform/PageSearchEngineProbe.h"
#include "platform/PageStoppedNotice.h"
#include "platform/PaneKeys.h"
#include "platform/PopupNotice.h"
#include "platform/PopupWindow.h"
#include "platform/SiteQuestions.h"
#include "platform/StatusBubble.h"
#include "platform/UserDialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace sorvanta {

namespace {
// Height of the load line in pixels; the constructor and resizeEvent both use it, keeping the line
// a thin strip across the top.
constexpr int LoadLineHeight = 3;

// Every status but a kill maps to Crashed, normal termination included, so callers filter out
// NormalTerminationStatus first.
PageStopCause stopCause(QWebEnginePage::RenderProcessTerminationStatus status)
{
    // Qt 6.4 names no out-of-memory end: the kernel's killer shows as a kill.
    return status == QWebEnginePage::KilledTerminationStatus ? PageStopCause::Killed : PageStopCause::Crashed;
}
}

// newPage reads profile_, and guard_ dereferences popupNotice_, so those members must be declared
// before page_ and guard_ for this list to work.
BrowserPane::BrowserPane(UserDialogs& dialogs, std::shared_ptr<BrowserProfiles> profiles,
                         std::shared_ptr<PaneKeys> keys, QWidget* parent)
    : WebView(parent),
      dialogs_(dialogs),
      certificates_(std::make_unique<SiteQuestions>(dialogs, *this)),
      permissions_(std::make_unique<SiteQuestions>(dialogs, *this)),
      profiles_(std::move(profiles)),
      profile_(profiles_->normal()),
      view_(new QWebEngineView(this)),
      page_(newPage(view_)),
      searchEngines_(nullptr),
      loadLine_(new QProgressBar(this)),
      bubble_(nullptr),
      findBar_(nullptr),
      notice_(new DownloadNotice(this)),
      popupNotice_(new PopupNotice(this)),
      stopped_(new PageStoppedNotice(this)),
      guard_(new PageGuard(dialogs, *popupNotice_, *this)),
      keys_(std::move(keys))
{
    // The elapsed time is passed to stops_.record in showStopped.
    clock_.start();
    view_->setPage(page_);
    // The view then emits customContextMenuRequested, which showMenu handles, instead of showing
    // its own menu.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Needed so eventFilter sees ChildAdded on the view and can filter each render widget for
    // Ctrl+wheel zoom.
    view_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    // view_ and stopped_ share the stretch; showStopped hides the view and shows the notice, and
    // mend reverses that, so one fills the pane.
    layout->addWidget(stopped_, 1);
    layout->addWidget(popupNotice_);
    layout->addWidget(notice_);
    setFocusProxy(view_);

    // Beside the view, not in it, so assistive technology reaches them.
    bubble_ = new StatusBubble(*view_, *this);
    findBar_ = new FindBar(*view_, *this);
    loadLine_->setObjectName(QStringLiteral("LoadLine"));
    loadLine_->setAccessibleName(tr("Page load"));
    loadLine_->setTextVisible(false);
    loadLine_->setRange(0, 100);
    // The load line is not in the layout: resizeEvent pins it to the top edge, and raise() on each
    // load start keeps it above the view.
    loadLine_->setFixedHeight(LoadLineHeight);
    loadLine_->hide();
    guard_->watch(*view_);
    // The handler for the normal profile is not stored; only a private profile's handler goes into
    // privateDownloads_, so setPrivate can delete it.
    takeDownloads();

    // Must run again for every new page, since both the probe and the connections belong to one
    // page.
    watchPage();
    connect(stopped_, &PageStoppedNotice::reloadRequested, this, &BrowserPane::Refresh);
    connect(findBar_, &FindBar::findRequested, this, &BrowserPane::find);
    connect(view_, &QWidget::customContextMenuRequested, this, &BrowserPane::showMenu);
    connect(notice_, &DownloadNotice::openFolderRequested, this,
            [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    addShortcuts();
}

// Leaving first stops the shared key set from activating a pane that is being destroyed.
BrowserPane::~BrowserPane()
{
    keys_->leave(*this);
    // Every page must go before the profile it renders with.
    closePageWindows();
    // page_ is a child of view_, so this deletes the page while profile_ is still held; the member
    // shared_ptrs are released only after this body.
    delete view_;
}

// The full-screen window and direct-child popups render with the current profile, so they must go
// before it changes or is released.
void BrowserPane::closePageWindows()
{
    delete fullScreen_;
    qDeleteAll(findChildren<PopupWindow*>(Qt::FindDirectChildrenOnly));
}

void BrowserPane::watchPage()
{
    searchEngines_ = new PageSearchEngineProbe(*page_);
    // loading_ marks the span between loadStarted and loadFinished; only inside it does progress
    // reach the bubble.
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        loading_ = true;
        loadLine_->setValue(0);
        loadLine_->show();
        loadLine_->raise();
        bubble_->setLoadProgress(0);
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int percent) {
        loadLine_->setValue(percent);
        // The load line always takes the percentage, but the bubble does so only during a started
        // load.
        if (loading_)
            bubble_->setLoadProgress(percent);
    });
    connect(page_, &QWebEnginePage::loadFinished, this, [this] {
        loading_ = false;
        loadLine_->hide();
        // -1 is the same value setPrivate sends when it cuts a load short.
        bubble_->setLoadProgress(-1);
    });
    connect(page_, &QWebEnginePage::linkHovered, bubble_, &StatusBubble::setLink);
    // Zoom is stored per host, so each address change reapplies the factor saved for the new host.
    connect(page_, &QWebEnginePage::urlChanged, this, &BrowserPane::applySiteZoom);
    // Every request is accepted; turning on creates a window only if none exists, so a repeated
    // request adds no second window, and turning off deletes it.
    connect(page_, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        if (request.toggleOn() && !fullScreen_) {
            fullScreen_ = new FullScreenWindow(*view_);
            guard_->watch(*fullScreen_);
        }
        else if (!request.toggleOn())
            delete fullScreen_;
    });
    // Gives the find bar the active match index and the match count of the last search.
    connect(page_, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult& result) {
        findBar_->showResult(result.activeMatch(), result.numberOfMatches());
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, &BrowserPane::showStopped);
}

// Profiles are compared by pointer, so asking for the profile already in use returns at once
// without rebuilding the page.
void BrowserPane::setPrivate(bool on)
{
    std::shared_ptr<QWebEngineProfile> next = on ? profiles_->offTheRecord() : profiles_->normal();
    if (next == profile_)
        return;
    // Popups and the full-screen window belong to the old page and profile, so they close first.
    closePageWindows();
    // The old page goes before its profile; a private profile goes with the last pane that used it.
    std::unique_ptr<BrowserPage> old(std::exchange(page_, nullptr));
    // The old profile is held to the end of this function, so old.reset() below deletes the page
    // while its profile is still alive.
    const std::shared_ptr<QWebEngineProfile> oldProfile = std::exchange(profile_, std::move(next));
    // newPage reads profile_, which is already the new profile here.
    page_ = newPage(view_);
    watchPage();
    view_->setPage(page_);
    // The old page is deleted only after the view shows the new one.
    old.reset();
    // Any previous private download handler is dropped; turning private on makes a new one for the
    // off-the-record profile.
    delete std::exchange(privateDownloads_, nullptr);
    if (on)
        privateDownloads_ = takeDownloads();
    // The old page's loadFinished will not arrive, so the load display is reset here.
    loading_ = false;
    loadLine_->hide();
    bubble_->setLoadProgress(-1);
    // Shows the view again in case the old page had stopped.
    mend();
}

QList<PageSearchEngine> BrowserPane::pageSearchEngines() const
{
    return searchEngines_->engines();
}

void BrowserPane::fetchDescription(const QUrl& address, DescriptionHandler done)
{
    searchEngines_->fetch(address, std::move(done));
}

// The filter passes only pages this pane owns, since other panes may share the profile.
DownloadHandler* BrowserPane::takeDownloads()
{
    // The profile may serve other panes too: this one takes only its own pages' downloads.
    return new DownloadHandler(*profile_, [this](const QWebEnginePage* page) { return owns(page); }, *bubble_, *notice_,
                               *guard_, dialogs_, *this);
}

// Walks from the page's view up through its parents; a null page, or one without a view, gives
// false.
bool BrowserPane::owns(const QWebEnginePage* page) const
{
    // The page's view, or the popup window around it, sits in this pane.
    for (const QObject* holder = page ? QWebEngineView::forPage(page) : nullptr; holder; holder = holder->parent())
        if (holder == this)
            return true;
    return false;
}

// Each page shares the pane's two SiteQuestions, and its new-window requests reach openNewWindow
// with that page as opener, so popups opened by popups are handled the same way.
BrowserPage* BrowserPane::newPage(QObject* parent)
{
    auto* page = new BrowserPage(profile_.get(), *certificates_, *permissions_, parent);
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this, page](QWebEngineNewWindowRequest& request) { openNewWindow(*page, request); });
    return page;
}

void BrowserPane::openNewWindow(const QWebEnginePage& opener, QWebEngineNewWindowRequest& request)
{
    // A refused request is never opened, so nothing loads.
    if (!guard_->allowsNewWindow(opener.url().host(), request.isUserInitiated()))
        return;
    // A popup with a size of its own keeps its opener, as sign-in flows need;
    // every other new tab or window loads here, so Back returns to the results.
    if (request.destination() == QWebEngineNewWindowRequest::InNewDialog) {
        BrowserPage* page = newPage(nullptr);
        auto* popup = new PopupWindow(page, this);
        guard_->watch(*popup);
        // With popup as the context, the connection ends when the popup is destroyed; a normal
        // termination leaves the popup alone.
        connect(page, &QWebEnginePage::renderProcessTerminated, popup,
                [this, popup](QWebEnginePage::RenderProcessTerminationStatus status) {
                    if (status == QWebEnginePage::NormalTerminationStatus)
                        return;
                    popup->close();
                    //: %1 says why, as "The page stopped: its process crashed".
                    dialogs_.information(this, tr("A popup closed. %1.").arg(PageStops::words(stopCause(status))));
                });
        request.openIn(page);
        // An empty requested geometry keeps the popup's default size; then it is centred: with the
        // window centred at (800, 450) and the popup's rect centred at (300, 200), it moves to
        // (500, 250).
        const QRect wanted = request.requestedGeometry();
        if (!wanted.isEmpty())
            popup->resize(wanted.size());
        // Over the window that opened it, where the user is looking.
        popup->move(window()->geometry().center() - popup->rect().center());
        popup->show();
        return;
    }
    // Every other destination loads the requested address in this view.
    view_->setUrl(request.requestedUrl());
}

void BrowserPane::showMenu(const QPoint& at)
{
    // May be null; then there is no selection and no link, so only the standard actions and the
    // page's engines appear.
    const QWebEngineContextMenuRequest* request = view_->lastContextMenuRequest();
    QMenu* menu = view_->createStandardContextMenu();
    // popup() returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString keywords = contextSearchKeywords(request ? request->selectedText() : QString());
    // The search item needs both keywords from the selection and an engine name set through
    // setSearchEngineName.
    if (!keywords.isEmpty() && !engineName_.isEmpty()) {
        menu->addSeparator();
        menu->addAction(contextSearchCaption(keywords, engineName_), this,
                        [this, keywords] { emit searchRequested(keywords); });
    }
    if (request && request->linkUrl().isValid()) {
        const QString address = request->linkUrl().toString();
        menu->addSeparator();
        menu->addAction(tr("Open Link in Desktop Browser"), this,
                        [this, address] { emit openLinkExternally(address); });
    }
    // Each search engine found on the page gets its own action to add it.
    const QList<PageSearchEngine>& engines = searchEngines_->engines();
    if (!engines.isEmpty())
        menu->addSeparator();
    for (const PageSearchEngine& engine : engines)
        menu->addAction(addSearchEngineCaption(engine), this, [this, engine] { emit addSearchEngineRequested(engine); });
    menu->popup(view_->mapToGlobal(at));
}

void BrowserPane::zoom(int direction)
{
    // Direction 0 resets to 100%; otherwise nextZoomStep moves one step up or down from the
    // current factor.
    const double factor = direction == 0 ? 1.0 : nextZoomStep(page_->zoomFactor(), direction);
    page_->setZoomFactor(factor);
    // Keyed by host, so every page of a site shares one zoom until the pane is destroyed.
    siteZoom_.insert(page_->url().host(), factor);
    //: The page's zoom, in percent.
    bubble_->flash(tr("Zoom %L1%").arg(std::lround(factor * 100)));
}

void BrowserPane::applySiteZoom()
{
    // Hosts without a saved zoom get 1.0; the 0.001 tolerance skips setting a factor that differs
    // only by rounding.
    const double factor = siteZoom_.value(page_->url().host(), 1.0);
    if (std::abs(page_->zoomFactor() - factor) > 0.001)
        page_->setZoomFactor(factor);
}

void BrowserPane::find(const QString& text, bool backward)
{
    page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void BrowserPane::addShortcuts()
{
    // Anywhere in the window, as a desktop browser takes them.
    QList<QShortcut*> shortcuts;
    // Each shortcut acts anywhere in the window; the list goes to keys_, which switches them among
    // the panes sharing that window.
    const auto add = [this, &shortcuts](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
        shortcuts.append(shortcut);
    };
    add(QKeySequence::Find, [this] { findBar_->open(); });
    add(QKeySequence(Qt::Key_F3), [this] { findBar_->findNext(false); });
    add(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findBar_->findNext(true); });
    // Three sequences, so zooming in works with Ctrl and the plus key whether or not the keyboard
    // layout needs Shift for plus.
    for (const QKeySequence& in : {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)})
        add(in, [this] { zoom(1); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoom(-1); });
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom(0); });
    keys_->join(*this, shortcuts);
    // Focus changes anywhere in the application pass through followFocus, which activates this
    // pane's keys only when focus lands inside it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

void BrowserPane::followFocus(QWidget* focused)
{
    // Focus outside every pane (the keyword field, say) leaves the keys where they were;
    // a popup window of this pane counts as this pane.
    for (const QObject* holder = focused; holder; holder = holder->parent())
        if (holder == this) {
            // The first ancestor that is this pane is enough; the loop ends here.
            keys_->activate(*this);
            return;
        }
}

bool BrowserPane::eventFilter(QObject* watched, QEvent* event)
{
    // The page's own widget comes and goes with the page: watch each as it appears.
    if (event->type() == QEvent::ChildAdded && watched == view_) {
        // Filtering each new child widget lets the wheel branch below see events aimed at the
        // page's render widget.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
    }
    // Only children of the view are checked, not the view itself.
    if (event->type() == QEvent::Wheel && watched != view_) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A Ctrl+wheel is consumed even when its vertical delta is zero, as in a horizontal
        // scroll, so the page never receives it.
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (const int delta = wheel->angleDelta().y(); delta != 0)
                zoom(delta > 0 ? 1 : -1);
            return true;
        }
    }
    return WebView::eventFilter(watched, event);
}

void BrowserPane::resizeEvent(QResizeEvent* event)
{
    WebView::resizeEvent(event);
    // Spans the full width at the top each time the pane resizes.
    loadLine_->setGeometry(0, 0, width(), LoadLineHeight);
}

// Nothing reloads by itself after a death: a page that kills its process on
// load would only die again, so the user decides with Reload.
void BrowserPane::showStopped(QWebEnginePage::RenderProcessTerminationStatus status)
{
    // A normal termination is not a stop and shows nothing.
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    // Records the current address, the cause and the elapsed time; the returned text is shown both
    // in the notice and in the full-screen message.
    const QString text = stops_.record(page_->url().toString(), stopCause(status), clock_.elapsed());
    view_->hide();
    stopped_->showStop(text);
    // The full-screen window would cover the notice, so it is closed and the user told why.
    if (fullScreen_) {
        delete fullScreen_;
        //: %1 says why, as "The page stopped: its process crashed".
        dialogs_.information(this, tr("Full screen ended. %1.").arg(text));
    }
}

// Undoes showStopped; each navigation, each reload and each profile switch calls this first.
void BrowserPane::mend()
{
    stopped_->hide();
    view_->show();
}

void BrowserPane::Navigate(const QString& address)
{
    mend();
    const QUrl url = QUrl::fromUserInput(address);
    guard_->noteUserAddress(url);
    view_->setUrl(url);
}

void BrowserPane::NavigatePost(const QString& address, const QByteArray& formBody)
{
    mend();
    const QUrl url = QUrl::fromUserInput(address);
    guard_->noteUserAddress(url);
    // Built from its parts: postRequest() would re-encode the fields as UTF-8
    // and sort them, while the body is already in the engine's own form.
    QWebEngineHttpRequest request(url, QWebEngineHttpRequest::Post);
    // The header is set explicitly because the body is passed through unchanged as a form.
    request.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setPostData(formBody);
    view_->load(request);
}

void BrowserPane::GoBack()
{
    view_->back();
}

void BrowserPane::GoForward()
{
    view_->forward();
}

void BrowserPane::Refresh()
{
    mend();
    view_->reload();
}

void BrowserPane::Stop()
{
    view_->stop();
}

void BrowserPane::setSearchEngineName(const QString& caption)
{
    engineName_ = caption;
}

bool BrowserPane::isLoading() const
{
    return loading_;
}

// Returns whether something was dismissed: leaving full screen goes through the page, whose
// fullScreenRequested handler then deletes the window.
bool BrowserPane::dismissOverlay()
{
    if (fullScreen_) {
        page_->triggerAction(QWebEnginePage::ExitFullScreen);
        return true;
    }
    // Without full screen, the find bar decides whether there was anything to close.
    return findBar_->dismiss();
}

}  // namespace sorvanta
