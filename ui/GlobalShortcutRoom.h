#pragma once

#include "core/Settings.h"
#include "platform/GlobalShortcuts.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QWidget;

namespace sorvanta {

class ErrorBoundary;
class GlobalShortcutsDialog;
class SearchTarget;
class TrayIconControl;

// The global shortcuts of the main window: binds the keys of the settings
// file, answers their presses, reports each failed key once and keeps the
// "Global Shortcuts" dialog.
class GlobalShortcutRoom : public QObject {
    Q_OBJECT
public:
    using SettingsPath = std::function<QString()>;

    // Binds once the event loop runs, when the window has found its settings file.
    GlobalShortcutRoom(GlobalShortcuts& shortcuts, SearchTarget& target, TrayIconControl& tray,
                       ErrorBoundary& boundary, SettingsPath settingsPath, QWidget& window);

    void openDialog();

private:
    void start();
    void bind();
    void change(const ShortcutKeys& keys);
    void statesChanged(const ShortcutStates& states);
    void activated(const QString& id);

    GlobalShortcuts& shortcuts_;
    SearchTarget& target_;
    TrayIconControl& tray_;
    ErrorBoundary& boundary_;
    SettingsPath settingsPath_;
    QWidget& window_;
    ShortcutKeys keys_;
    ShortcutStates states_;
    QSet<QString> reported_;
    QPointer<GlobalShortcutsDialog> dialog_;
};

}  // namespace sorvanta
