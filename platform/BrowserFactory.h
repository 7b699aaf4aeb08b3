#pragma once

#include "platform/PlatformExport.h"

#include <QtPlugin>

class QWidget;

namespace sorvanta {

class UserDialogs;
class WebView;

// Makes the real browser. It lives in a plugin, so the program shows its window
// before the web engine's libraries are loaded.
class SORVANTA_PLATFORM_EXPORT BrowserFactory {
public:
    // Out of line, so this library holds the type's one vtable and typeinfo.
    virtual ~BrowserFactory();

    // A browser whose engine starts at once, inside the parent.
    virtual WebView* createBrowser(UserDialogs& dialogs, QWidget* parent) = 0;
};

}  // namespace sorvanta

#define SORVANTA_BROWSER_FACTORY_IID "com.example.Sorvanta.BrowserFactory/1"
Q_DECLARE_INTERFACE(sorvanta::BrowserFactory, SORVANTA_BROWSER_FACTORY_IID)
