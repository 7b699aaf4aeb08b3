#include "platform/BrowserPluginFiles.h"
#include "platform/DeferredWebView.h"
#include "platform/DesktopShortcuts.h"
#include "platform/EndSignals.h"
#include "platform/QtDesktopShell.h"
#include "platform/QtUserDialogs.h"
#include "platform/SharedGlContext.h"
#include "platform/WebEngineRuntime.h"
#include "ui/MainWindowServices.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    sorvanta::prepareWebEngineRuntime();

    QApplication app(argc, argv);
    sorvanta::SharedGlContext glContext;
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    // Ties the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("com.example.Sorvanta"));

    // Declared before the window, so they outlive it.
    sorvanta::QtUserDialogs dialogs;
    sorvanta::QtDesktopShell shell;
    const auto globalShortcuts = sorvanta::createDesktopShortcuts();

    sorvanta::MainWindowServices services;
    services.webView = new sorvanta::DeferredWebView(dialogs, sorvanta::browserPluginFiles());
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.globalShortcuts = globalShortcuts.get();
    services.executablePath = QCoreApplication::applicationFilePath();
    services.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    sorvanta::TForm1 window(services);
    glContext.install(window);
    // A logout or `kill` ends the program as Exit does, saving the settings.
    sorvanta::EndSignals endSignals;
    QObject::connect(&endSignals, &sorvanta::EndSignals::endRequested, &window, &sorvanta::TForm1::exitProgram);
    window.show();
    return app.exec();
}
