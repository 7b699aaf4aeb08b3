#include "platform/WebEnginePlugin.h"

#include "platform/WebEngineWebView.h"

namespace sorvanta {

WebView* WebEnginePlugin::createBrowser(UserDialogs& dialogs, QWidget* parent)
{
    return new WebEngineWebView(dialogs, parent);
}

}  // namespace sorvanta
