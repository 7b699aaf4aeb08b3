/*
 * Feeds the user's gestures, watched in each browser window, into both the popup policy and the
 * download gesture record on one shared clock, then asks those to judge new windows and downloads.
 * A download counts as the user's when it comes from the address the user last opened, or when a
 * recent gesture can be taken for it.
 */
#include "platform/PageGuard.h"

#include "platform/GestureWatch.h"
#include "platform/PopupNotice.h"

#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>

namespace sorvanta {

PageGuard::PageGuard(UserDialogs& dialogs, PopupNotice& notice, QWidget& window)
    : QObject(&window), downloads_(dialogs, window), notice_(notice)
{
    clock_.start();
    connect(&notice_, &PopupNotice::allowRequested, this, [this](const QString& host) { popups_.allowSite(host); });
}

void PageGuard::watch(QWidget& browserWindow)
{
    new GestureWatch(browserWindow, [this] { noteGesture(); });
}

void PageGuard::noteGesture()
{
    popups_.noteGesture(clock_.elapsed());
    downloadGestures_.note(clock_.elapsed());
}

void PageGuard::noteUserAddress(const QUrl& address)
{
    userAddress_ = address;
    downloadGestures_.forget();
}

bool PageGuard::allowsNewWindow(const QString& host, bool userInitiated)
{
    if (popups_.allows(host, userInitiated, clock_.elapsed()))
        return true;
    notice_.showBlocked(host);
    return false;
}

bool PageGuard::allowsDownload(const QWebEngineDownloadRequest& download)
{
    // Until the next address: the engine may ask again for a download that broke off.
    const bool typedByUser = userAddress_.isValid() && download.url() == userAddress_;
    const bool userStarted = typedByUser || downloadGestures_.take(clock_.elapsed());
    // The host asked about is the page's, or the download's own when no page is attached.
    const QString host = download.page() ? download.page()->url().host() : download.url().host();
    return downloads_.allows(host, download.suggestedFileName(), userStarted);
}

}  // namespace sorvanta
