#include "platform/DeferredWebView.h"

#include "platform/BrowserFactory.h"
#include "platform/UserDialogs.h"

#include <QDir>
#include <QPluginLoader>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace sorvanta {

DeferredWebView::DeferredWebView(UserDialogs& dialogs, QStringList pluginFiles, QWidget* parent)
    : WebView(parent), dialogs_(dialogs), pluginFiles_(std::move(pluginFiles))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
}

void DeferredWebView::paintEvent(QPaintEvent* event)
{
    WebView::paintEvent(event);
    if (startPlanned_)
        return;
    startPlanned_ = true;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, &DeferredWebView::startEngine);
}

void DeferredWebView::startEngine()
{
    const bool hadFocus = hasFocus();
    engine_ = loadEngine();
    startFailed_ = engine_ == nullptr;
    if (startFailed_) {
        pendingAddress_.clear();
        pendingBody_.reset();
        return;
    }
    engine_->setSearchEngineName(engineName_);
    if (private_)
        engine_->setPrivate(true);
    // The window connected to this view before the engine existed: one forward keeps those connections.
    connect(engine_, &WebView::searchRequested, this, &WebView::searchRequested);
    connect(engine_, &WebView::openLinkExternally, this, &WebView::openLinkExternally);
    connect(engine_, &WebView::addSearchEngineRequested, this, &WebView::addSearchEngineRequested);
    layout()->addWidget(engine_);
    setFocusProxy(engine_);
    if (hadFocus)
        engine_->setFocus();
    if (pendingAddress_.isEmpty())
        return;
    const SearchRequest pending{std::exchange(pendingAddress_, QString()), std::exchange(pendingBody_, std::nullopt)};
    engine_->open(pending);
}

WebView* DeferredWebView::loadEngine()
{
    QStringList failures;
    for (const QString& file : std::as_const(pluginFiles_)) {
        // The loader unloads nothing when it goes: the plugin stays for the program's life.
        QPluginLoader loader(file);
        if (auto* factory = qobject_cast<BrowserFactory*>(loader.instance()))
            return factory->createBrowser(dialogs_, this);
        //: Why a file could not serve as the browser, after its path.
        const QString reason = loader.isLoaded() ? tr("not the browser plugin") : loader.errorString();
        failures.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reason));
    }
    //: %1 lists the files tried, one a line, each with why it failed.
    dialogs_.error(window(), tr("The browser could not be started.\n%1").arg(failures.join(u'\n')));
    return nullptr;
}

void DeferredWebView::Navigate(const QString& address)
{
    openLater({address});
}

void DeferredWebView::NavigatePost(const QString& address, const QByteArray& formBody)
{
    openLater({address, formBody});
}

void DeferredWebView::openLater(const SearchRequest& request)
{
    if (engine_) {
        engine_->open(request);
        return;
    }
    pendingAddress_ = request.address;
    pendingBody_ = request.formBody;
    // The engine failed to load before: try again, so the user learns why again.
    if (startFailed_)
        startEngine();
}

// Before the engine is up there is no page, so nothing to go back to, reload or stop.
void DeferredWebView::GoBack()
{
    if (engine_)
        engine_->GoBack();
}

void DeferredWebView::GoForward()
{
    if (engine_)
        engine_->GoForward();
}

void DeferredWebView::Refresh()
{
    if (engine_)
        engine_->Refresh();
}

void DeferredWebView::Stop()
{
    if (engine_)
        engine_->Stop();
    pendingAddress_.clear();
    pendingBody_.reset();
}

void DeferredWebView::setPrivate(bool on)
{
    private_ = on;
    if (engine_)
        engine_->setPrivate(on);
}

void DeferredWebView::setSearchEngineName(const QString& caption)
{
    engineName_ = caption;
    if (engine_)
        engine_->setSearchEngineName(caption);
}

bool DeferredWebView::dismissOverlay()
{
    return engine_ && engine_->dismissOverlay();
}

bool DeferredWebView::isLoading() const
{
    return !pendingAddress_.isEmpty() || (engine_ && engine_->isLoading());
}

QList<PageSearchEngine> DeferredWebView::pageSearchEngines() const
{
    return engine_ ? engine_->pageSearchEngines() : QList<PageSearchEngine>();
}

void DeferredWebView::fetchDescription(const QUrl& address, DescriptionHandler done)
{
    if (engine_)
        engine_->fetchDescription(address, std::move(done));
    else
        done({}, tr("The browser is still starting."));
}

}  // namespace sorvanta
