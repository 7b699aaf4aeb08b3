#pragma once

#include "platform/WebView.h"

#include <QStringList>

#include <optional>

namespace sorvanta {

class UserDialogs;

// The browser's place in the window. The engine, from the browser plugin, is
// loaded and started only after this place has first been painted, so the
// window shows without waiting for it; an address asked for before then loads
// as soon as the engine is up.
class DeferredWebView : public WebView {
    Q_OBJECT
public:
    // pluginFiles: where the browser plugin may be, tried in order.
    DeferredWebView(UserDialogs& dialogs, QStringList pluginFiles, QWidget* parent = nullptr);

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
    void paintEvent(QPaintEvent* event) override;

private:
    void startEngine();
    // Now when the engine is up, else as soon as it is.
    void openLater(const SearchRequest& request);
    WebView* loadEngine();

    UserDialogs& dialogs_;
    QStringList pluginFiles_;
    WebView* engine_ = nullptr;
    bool startPlanned_ = false;
    bool startFailed_ = false;
    QString pendingAddress_;
    std::optional<QByteArray> pendingBody_;  // a POST asked for before the engine was up
    QString engineName_;
    bool private_ = false;  // asked for before the engine was up
};

}  // namespace sorvanta
