#include "app/Launch.h"
#include "platform/BrowserPluginFiles.h"
#include "platform/DeferredWebView.h"
#include "platform/DesktopShortcuts.h"
#include "platform/EndSignals.h"
#include "platform/QtDesktopShell.h"
#include "platform/QtUserDialogs.h"
#include "platform/SharedGlContext.h"
#include "platform/WebEngineRuntime.h"
#include "ui/MainWindowServices.h"
#include "ui/Translators.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStandardPaths>

#include <optional>

int main(int argc, char* argv[])
{
    sorvanta::prepareWebEngineRuntime();

    // Read before Qt takes the start-up id out of the environment.
    QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN", qEnvironmentVariable("DESKTOP_STARTUP_ID"));

    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QStringLiteral(SORVANTA_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = sorvanta::Launch::answerAtOnce(arguments))
        return *status;

    const QString userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // What the arguments ask is read once, by the first application object that exists.
    std::optional<sorvanta::Launch> launch;
    if (sorvanta::Launch::asksRunningCopy(arguments)) {
        // A search for the copy already running needs no display: handed over before connecting to one.
        const QCoreApplication handOffOnly(argc, argv);
        launch.emplace(QCoreApplication::applicationFilePath(), userDataDir, activationToken);
        if (const std::optional<int> status = launch->handOffAtOnce(arguments))
            return *status;
    }

    QApplication app(argc, argv);
    // Ties the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("com.example.Sorvanta"));
    if (!launch)
        launch.emplace(QCoreApplication::applicationFilePath(), userDataDir, std::move(activationToken));
    if (const std::optional<int> status = launch->settle(QCoreApplication::arguments()))
        return *status;
    // Before any window: everything the user reads comes out in this language.
    const sorvanta::Translators translators(launch->chooseLanguage(sorvanta::Translators::shipped()));
    sorvanta::SharedGlContext glContext;

    // Declared before the window, so they outlive it.
    sorvanta::QtUserDialogs dialogs;
    sorvanta::QtDesktopShell shell;
    const auto globalShortcuts = sorvanta::createDesktopShortcuts();

    sorvanta::MainWindowServices services;
    services.webView = new sorvanta::DeferredWebView(dialogs, sorvanta::browserPluginFiles());
    services.newBrowser = [&dialogs] { return new sorvanta::DeferredWebView(dialogs, sorvanta::browserPluginFiles()); };
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.globalShortcuts = globalShortcuts.get();
    services.executablePath = QCoreApplication::applicationFilePath();
    services.userDataDir = userDataDir;
    services.startPrivate = launch->startsPrivate();

    sorvanta::TForm1 window(services);
    glContext.install(window);
    // A logout or `kill` ends the program as Exit does, saving the settings.
    sorvanta::EndSignals endSignals;
    QObject::connect(&endSignals, &sorvanta::EndSignals::endRequested, &window, &sorvanta::TForm1::exitProgram);
    launch->serve(window);
    window.show();
    return app.exec();
}
