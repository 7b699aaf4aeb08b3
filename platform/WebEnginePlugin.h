#pragma once

#include "platform/BrowserFactory.h"

#include <QObject>

namespace sorvanta {

// The plugin that carries the browser on Qt WebEngine.
class WebEnginePlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SORVANTA_BROWSER_FACTORY_IID)
    Q_INTERFACES(sorvanta::BrowserFactory)
public:
    WebView* createBrowser(UserDialogs& dialogs, QWidget* parent) override;
};

}  // namespace sorvanta
