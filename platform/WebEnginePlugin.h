#pragma once

#include "platform/BrowserFactory.h"

#include <QObject>

#include <memory>

class QWebEngineProfile;

namespace sorvanta {

class PaneKeys;

// The plugin that carries the browser on Qt WebEngine. Every browser it makes
// shares one profile: one cookie store and network stack however many panes show.
class WebEnginePlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SORVANTA_BROWSER_FACTORY_IID)
    Q_INTERFACES(sorvanta::BrowserFactory)
public:
    WebView* createBrowser(UserDialogs& dialogs, QWidget* parent) override;

private:
    std::weak_ptr<QWebEngineProfile> profile_;
    std::weak_ptr<PaneKeys> keys_;
};

}  // namespace sorvanta
