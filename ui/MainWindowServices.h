#pragma once

#include "core/MonthlyFiles.h"
#include "ui/ComparePanes.h"

#include <QString>

namespace sorvanta {

class DesktopShell;
class GlobalShortcuts;
class UserDialogs;
class WebView;

// What the main window needs from outside: the real desktop in the program,
// recording stand-ins in tests.
struct MainWindowServices {
    WebView* webView = nullptr;        // the window takes ownership
    UserDialogs* dialogs = nullptr;    // outlives the window
    DesktopShell* shell = nullptr;     // outlives the window
    GlobalShortcuts* globalShortcuts = nullptr;  // outlives the window
    BrowserMaker newBrowser;           // the browsers of a compare's other panes
    QString executablePath;            // files go beside it while its directory can be written
    QString userDataDir;               // where they go otherwise
    DateSource today = systemDate();   // month of the log and statistics files
    bool startPrivate = false;         // the window opens in a private session
};

}  // namespace sorvanta
