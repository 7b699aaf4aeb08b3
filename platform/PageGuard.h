#pragma once

#include "platform/DownloadConsent.h"
#include "platform/PopupPolicy.h"
#include "platform/UserGestures.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

class QWebEngineDownloadRequest;
class QWidget;

namespace sorvanta {

class PopupNotice;
class UserDialogs;

// Holds pages to what the user asked of them: a new window or popup needs a
// click or key on the page, one each, and a download the page starts by
// itself is asked about. The user's own gestures are watched in every window
// showing a page.
class PageGuard : public QObject {
    Q_OBJECT
public:
    PageGuard(UserDialogs& dialogs, PopupNotice& notice, QWidget& window);

    void watch(QWidget& browserWindow);
    // An address the user opened: a download from it is the user's, and
    // clicks on the page before it no longer are.
    void noteUserAddress(const QUrl& address);

    // False, with the notice shown, for a popup the user did not ask for.
    bool allowsNewWindow(const QString& host, bool userInitiated);
    bool allowsDownload(const QWebEngineDownloadRequest& download);

private:
    void noteGesture();

    QElapsedTimer clock_;
    PopupPolicy popups_;
    UserGestures downloadGestures_;
    DownloadConsent downloads_;
    PopupNotice& notice_;
    QUrl userAddress_;
};

}  // namespace sorvanta
