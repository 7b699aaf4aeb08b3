#pragma once

#include "platform/WebView.h"

class QWebEngineProfile;
class QWebEngineView;

namespace sorvanta {

class PageSearchEngineProbe;

// The embedded browser on Qt WebEngine. Its profile keeps cookies and site data
// on disk, so logins and consent choices survive a restart.
class WebEngineWebView : public WebView {
    Q_OBJECT
public:
    explicit WebEngineWebView(QWidget* parent = nullptr);
    ~WebEngineWebView() override;

    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    QList<PageSearchEngine> pageSearchEngines() const override;
    void fetchDescription(const QUrl& address, DescriptionHandler done) override;

private:
    QWebEngineProfile* profile_;
    QWebEngineView* view_;
    PageSearchEngineProbe* searchEngines_;
};

}  // namespace sorvanta
