#include "platform/WebEngineWebView.h"

#include "platform/BrowserPane.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace sorvanta {

WebEngineWebView::WebEngineWebView(UserDialogs& dialogs, QWidget* parent) : WebView(parent), dialogs_(dialogs)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
    // The page draws through OpenGL. A window gets the surface for that only
    // when it is made; this hidden stand-in asks for it from the start, so the
    // engine's arrival does not remake the shown window. Only where OpenGL
    // runs: the shared context exists then.
    if (QOpenGLContext::globalShareContext() != nullptr)
        (new QOpenGLWidget(this))->hide();
}

void WebEngineWebView::paintEvent(QPaintEvent* event)
{
    WebView::paintEvent(event);
    if (startPlanned_)
        return;
    startPlanned_ = true;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, &WebEngineWebView::startEngine);
}

void WebEngineWebView::startEngine()
{
    const bool hadFocus = hasFocus();
    pane_ = new BrowserPane(dialogs_, this);
    pane_->setSearchEngineName(engineName_);
    connect(pane_, &BrowserPane::searchRequested, this, &WebView::searchRequested);
    connect(pane_, &BrowserPane::openLinkExternally, this, &WebView::openLinkExternally);
    connect(pane_, &BrowserPane::addSearchEngineRequested, this, &WebView::addSearchEngineRequested);
    layout()->addWidget(pane_);
    setFocusProxy(pane_);
    if (hadFocus)
        pane_->setFocus();
    if (!pendingAddress_.isEmpty())
        pane_->navigate(std::exchange(pendingAddress_, QString()));
}

void WebEngineWebView::Navigate(const QString& address)
{
    if (pane_)
        pane_->navigate(address);
    else
        pendingAddress_ = address;
}

// Before the engine is up there is no page, so nothing to go back to, reload or stop.
void WebEngineWebView::GoBack()
{
    if (pane_)
        pane_->back();
}

void WebEngineWebView::GoForward()
{
    if (pane_)
        pane_->forward();
}

void WebEngineWebView::Refresh()
{
    if (pane_)
        pane_->reload();
}

void WebEngineWebView::Stop()
{
    if (pane_)
        pane_->stop();
    pendingAddress_.clear();
}

void WebEngineWebView::setSearchEngineName(const QString& caption)
{
    engineName_ = caption;
    if (pane_)
        pane_->setSearchEngineName(caption);
}

bool WebEngineWebView::dismissOverlay()
{
    return pane_ && pane_->dismissOverlay();
}

bool WebEngineWebView::isLoading() const
{
    return !pendingAddress_.isEmpty() || (pane_ && pane_->isLoading());
}

QList<PageSearchEngine> WebEngineWebView::pageSearchEngines() const
{
    return pane_ ? pane_->searchEngines() : QList<PageSearchEngine>();
}

void WebEngineWebView::fetchDescription(const QUrl& address, DescriptionHandler done)
{
    if (pane_)
        pane_->fetchDescription(address, std::move(done));
    else
        done({}, QStringLiteral("The browser is still starting."));
}

}  // namespace sorvanta
