/*
 * Declares the WebEngine-backed WebView, which owns one BrowserPane and delegates navigation,
 * overlays, loading state and the page's search engines to it.
 */
#pragma once

#include "platform/WebView.h"

namespace sorvanta {

class BrowserPane;
class UserDialogs;

// The embedded browser on Qt WebEngine; its engine starts with it.
class WebEngineWebView : public WebView {
    Q_OBJECT
public:
    explicit WebEngineWebView(UserDialogs& dialogs, QWidget* parent = nullptr);

    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    void setSearchEngineName(const QString& caption) override;
    bool dismissOverlay() override;
    bool isLoading() const override;
    QList<PageSearchEngine> pageSearchEngines() const override;
    void fetchDescription(const QUrl& address, DescriptionHandler done) override;

private:
    // Created in the constructor with the view as its Qt parent, so it is deleted along with the
    // view.
    BrowserPane* pane_;
};

}  // namespace sorvanta
