#pragma once

#include "platform/WebView.h"

namespace sorvanta {

class BrowserPane;
class UserDialogs;

// The embedded browser on Qt WebEngine. The engine starts only after this
// place has first been painted, so the window shows without waiting for it;
// an address asked for before then loads as soon as the engine is up.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startEngine();

    UserDialogs& dialogs_;
    BrowserPane* pane_ = nullptr;
    bool startPlanned_ = false;
    QString pendingAddress_;
    QString engineName_;
};

}  // namespace sorvanta
