#pragma once

#include "platform/BrowserFactory.h"

#include <QObject>

#include <memory>


namespace sorvanta {

class BrowserProfiles;
class PaneKeys;

// The plugin that carries the browser on Qt WebEngine. Every browser it makes
// shares its profiles: one cookie store and network stack however many panes
// show, and one more for the panes of a private session.
class WebEnginePlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SORVANTA_BROWSER_FACTORY_IID)
    Q_INTERFACES(sorvanta::BrowserFactory)
public:
    WebView* createBrowser(UserDialogs& dialogs, QWidget* parent) override;

private:
    std::weak_ptr<BrowserProfiles> profiles_;
    std::weak_ptr<PaneKeys> keys_;
};

}  // namespace sorvanta
