#pragma once

#include <QObject>
#include <QPointer>
#include <QWebEngineDownloadRequest>

#include <functional>

class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

namespace sorvanta {

class DownloadNotice;
class PageGuard;
class StatusBubble;
class UserDialogs;

// Saves what pages download into the desktop's download folder, under a name
// no file has yet. It is written under a ".part" name and renamed when
// complete, so a failed or cancelled download leaves nothing under the final
// name. Progress shows in the status bubble and the notice, which can cancel
// the latest download; the end shows in the notice. A download the guard
// refuses is cancelled before anything is written. The profile is shared by
// every browser pane; a handler takes the downloads of its own pane's pages.
class DownloadHandler : public QObject {
    Q_OBJECT
public:
    using PageOwner = std::function<bool(const QWebEnginePage* page)>;
    DownloadHandler(QWebEngineProfile& profile, PageOwner ownsPage, StatusBubble& bubble, DownloadNotice& notice, PageGuard& guard,
                    UserDialogs& dialogs, QWidget& window);

private:
    void start(QWebEngineDownloadRequest* download);
    void finish(QWebEngineDownloadRequest* download, const QString& finalName);

    PageOwner ownsPage_;
    StatusBubble& bubble_;
    DownloadNotice& notice_;
    PageGuard& guard_;
    UserDialogs& dialogs_;
    QWidget& window_;
    QPointer<QWebEngineDownloadRequest> latest_;  // the one the notice's Cancel stops
};

}  // namespace sorvanta
