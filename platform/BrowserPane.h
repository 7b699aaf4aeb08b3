#pragma once

#include "platform/PageStops.h"
#include "platform/WebView.h"

#include <QElapsedTimer>
#include <QWebEnginePage>

#include <QHash>
#include <QPointer>

#include <memory>

class QProgressBar;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;
class QWebEngineView;

namespace sorvanta {

class BrowserPage;
class BrowserProfiles;
class DownloadHandler;
class PageGuard;
class PaneKeys;
class PageStoppedNotice;
class PopupNotice;
class DownloadNotice;
class FindBar;
class FullScreenWindow;
class PageSearchEngineProbe;
class SiteQuestions;
class StatusBubble;
class UserDialogs;

// The browser itself: the page with what a desktop browser shows around it
// (status bubble, load line, find bar, download notice) and handles for it
// (new windows, full screen, downloads, zoom, the page menu). Its profiles
// are shared by every pane of the program. Its engine starts with it.
class BrowserPane : public WebView {
    Q_OBJECT
public:
    // keys: shared by the panes of the program, like the profiles.
    BrowserPane(UserDialogs& dialogs, std::shared_ptr<BrowserProfiles> profiles, std::shared_ptr<PaneKeys> keys,
                QWidget* parent);
    ~BrowserPane() override;

    void Navigate(const QString& address) override;
    void NavigatePost(const QString& address, const QByteArray& formBody) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    void setPrivate(bool on) override;
    void setSearchEngineName(const QString& caption) override;
    bool dismissOverlay() override;
    bool isLoading() const override;
    QList<PageSearchEngine> pageSearchEngines() const override;
    void fetchDescription(const QUrl& address, DescriptionHandler done) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BrowserPage* newPage(QObject* parent);
    // Follows the page now shown: the load line, the bubble, the probe, full screen.
    void watchPage();
    void closePageWindows();
    void openNewWindow(const QWebEnginePage& opener, QWebEngineNewWindowRequest& request);
    void showMenu(const QPoint& at);
    void zoom(int direction);
    void applySiteZoom();
    void find(const QString& text, bool backward);
    void addShortcuts();
    void followFocus(QWidget* focused);
    void showStopped(QWebEnginePage::RenderProcessTerminationStatus status);
    void mend();
    // Downloads of the current profile that start in this pane.
    DownloadHandler* takeDownloads();
    bool owns(const QWebEnginePage* page) const;

    UserDialogs& dialogs_;
    std::unique_ptr<SiteQuestions> certificates_;
    std::unique_ptr<SiteQuestions> permissions_;
    std::shared_ptr<BrowserProfiles> profiles_;
    std::shared_ptr<QWebEngineProfile> profile_;  // the one rendering now, freed after its pages
    QWebEngineView* view_;
    BrowserPage* page_;
    PageSearchEngineProbe* searchEngines_;
    QProgressBar* loadLine_;
    StatusBubble* bubble_;
    FindBar* findBar_;
    DownloadNotice* notice_;
    PopupNotice* popupNotice_;
    PageStoppedNotice* stopped_;
    PageGuard* guard_;
    DownloadHandler* privateDownloads_ = nullptr;  // the private profile's, while this pane uses it
    PageStops stops_;
    QElapsedTimer clock_;  // for the deaths PageStops counts
    QPointer<FullScreenWindow> fullScreen_;
    QString engineName_;
    QHash<QString, double> siteZoom_;  // by host, until the program ends
    bool loading_ = false;
    std::shared_ptr<PaneKeys> keys_;  // the window-wide keys act on the pane of the window last worked in
};

}  // namespace sorvanta
