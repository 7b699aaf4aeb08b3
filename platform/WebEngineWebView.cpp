/*
 * Wraps a BrowserPane as the WebView the main window drives. The pane is the view's only child,
 * and every command and query is forwarded to it unchanged. The pane's three page-menu signals are
 * relayed as the view's own.
 */
#include "platform/WebEngineWebView.h"

#include "platform/BrowserPane.h"

#include <QVBoxLayout>

#include <utility>

namespace sorvanta {

WebEngineWebView::WebEngineWebView(UserDialogs& dialogs, QWidget* parent)
    : WebView(parent), pane_(new BrowserPane(dialogs, this))
{
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the pane fill the whole view.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane_);
    // Focus given to the view passes on to the pane, so typed keys reach the page rather than the
    // wrapper.
    setFocusProxy(pane_);
    // These are signal-to-signal connections, so emissions from the pane leave the view with the
    // same arguments.
    connect(pane_, &BrowserPane::searchRequested, this, &WebView::searchRequested);
    connect(pane_, &BrowserPane::openLinkExternally, this, &WebView::openLinkExternally);
    connect(pane_, &BrowserPane::addSearchEngineRequested, this, &WebView::addSearchEngineRequested);
}

void WebEngineWebView::Navigate(const QString& address)
{
    pane_->navigate(address);
}

void WebEngineWebView::GoBack()
{
    pane_->back();
}

void WebEngineWebView::GoForward()
{
    pane_->forward();
}

void WebEngineWebView::Refresh()
{
    pane_->reload();
}

void WebEngineWebView::Stop()
{
    pane_->stop();
}

void WebEngineWebView::setSearchEngineName(const QString& caption)
{
    pane_->setSearchEngineName(caption);
}

bool WebEngineWebView::dismissOverlay()
{
    return pane_->dismissOverlay();
}

bool WebEngineWebView::isLoading() const
{
    return pane_->isLoading();
}

QList<PageSearchEngine> WebEngineWebView::pageSearchEngines() const
{
    return pane_->searchEngines();
}

void WebEngineWebView::fetchDescription(const QUrl& address, DescriptionHandler done)
{
    pane_->fetchDescription(address, std::move(done));
}

}  // namespace sorvanta
