/*
 * Keeps the main window's two global shortcuts, show and search the selection. Keys are read from
 * the settings file once the event loop starts, then bound; a change from the dialog is saved
 * first and rebound only when saving succeeds. State reports from the shortcut service feed the
 * open dialog and a one-time tray notice for each taken key, and a press brings the window up and,
 * for the selection shortcut, searches the selected or copied text.
 */
#include "ui/GlobalShortcutRoom.h"

#include "ui/ErrorBoundary.h"
#include "ui/GlobalShortcutsDialog.h"
#include "ui/SearchTarget.h"
#include "ui/TrayIconControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace sorvanta {

namespace {

const QString kShowId = QStringLiteral("show");
const QString kSelectionId = QStringLiteral("selection");

}  // namespace

GlobalShortcutRoom::GlobalShortcutRoom(GlobalShortcuts& shortcuts, SearchTarget& target, TrayIconControl& tray,
                                       ErrorBoundary& boundary, SettingsPath settingsPath, QWidget& window)
    : QObject(&window),
      shortcuts_(shortcuts),
      target_(target),
      tray_(tray),
      boundary_(boundary),
      settingsPath_(std::move(settingsPath)),
      window_(window)
{
    connect(&shortcuts_, &GlobalShortcuts::statesChanged, this, &GlobalShortcutRoom::statesChanged);
    connect(&shortcuts_, &GlobalShortcuts::activated, this, &GlobalShortcutRoom::activated);
    QTimer::singleShot(0, this, &GlobalShortcutRoom::start);
}

void GlobalShortcutRoom::start()
{
    keys_ = loadShortcutKeys(settingsPath_());
    bind();
}

void GlobalShortcutRoom::bind()
{
    // Keys are kept in portable text form and turned back into sequences here.
    shortcuts_.bind({
        {kShowId, tr("Show Sorvanta"), QKeySequence(keys_.show, QKeySequence::PortableText)},
        {kSelectionId, tr("Search the Selected Text"),
         QKeySequence(keys_.selection, QKeySequence::PortableText)},
    });
}

void GlobalShortcutRoom::openDialog()
{
    if (!dialog_) {
        dialog_ = new GlobalShortcutsDialog(&window_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        dialog_->showKeys(keys_);
        dialog_->showStates(states_);
        // The dialog deletes itself on close and the QPointer then reads null, so the next opening
        // builds a fresh one from the current keys and states.
        connect(dialog_, &GlobalShortcutsDialog::keysChanged, this, &GlobalShortcutRoom::change);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void GlobalShortcutRoom::change(const ShortcutKeys& keys)
{
    // An unchanged set does nothing, so finishing an edit without a change does not rewrite the
    // file.
    if (keys == keys_)
        return;
    if (!boundary_.run([&] { saveShortcutKeys(settingsPath_(), keys); })) {
        // When saving fails the error has been shown, and the dialog goes back to the keys in
        // force.
        dialog_->showKeys(keys_);
        return;
    }
    keys_ = keys;
    bind();
}

void GlobalShortcutRoom::statesChanged(const ShortcutStates& states)
{
    states_ = states;
    if (dialog_)
        dialog_->showStates(states_);
    const QString show = QKeySequence(keys_.show, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    const QString selection =
        QKeySequence(keys_.selection, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    for (const auto& [id, keys, command] : {std::tuple{kShowId, show, QStringLiteral("Tamrin --show")},
                                            std::tuple{kSelectionId, selection, QStringLiteral("Tamrin --selection")}}) {
        // A key that could not be had is told once a run, not on every rebind.
        if (states_.value(id) != ShortcutState::Taken || reported_.contains(id + keys))
            continue;
        reported_.insert(id + keys);
        tray_.showNotice(GlobalShortcutsDialog::stateText(ShortcutState::Taken, keys, command));
    }
}

void GlobalShortcutRoom::activated(const QString& id)
{
    target_.bringUp();
    if (id != kSelectionId)
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The primary selection is tried first, then the clipboard; when neither holds text only the
    // window comes up.
    QString text = clipboard->text(QClipboard::Selection).trimmed();
    if (text.isEmpty())
        text = clipboard->text(QClipboard::Clipboard).trimmed();
    if (!text.isEmpty())
        target_.searchFromOutside(text, -1);
}

}  // namespace sorvanta
