/*
 * Ties a system tray icon to one window. The icon is shown after the window's first paint, and the
 * window is hidden to the tray on minimise, but only while trayAvailable_ answers true. A single
 * click toggles the window through a single-shot timer that runs for the double-click interval.
 * Notices wait in pendingNotices_ until the icon is visible, and the filter's work is done in
 * queued calls, after the event that triggered it.
 */
#include "ui/TrayIconControl.h"

#include "core/AppSequence.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace sorvanta {

TrayIconControl::TrayIconControl(QWidget& window, TrayAvailability trayAvailable)
    : QObject(&window), window_(window), trayAvailable_(std::move(trayAvailable)),
      icon_(window.windowIcon(), this), pendingSingleClick_(this)
{
    pendingSingleClick_.setSingleShot(true);
    connect(&pendingSingleClick_, &QTimer::timeout, this, &TrayIconControl::toggleWindow);
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIconControl::onActivated);
    window_.installEventFilter(this);
    // kApplicationName is the starting hint, so the tooltip names the program until setHint is
    // called again.
    setHint(QStringView(kApplicationName).toString());
}

QString TrayIconControl::tooltipForHint(const QString& hint)
{
    // Keeps the part before the first "|", or the whole hint when there is none, and cuts it to
    // 127 characters; for "Search|more" the tooltip is "Search".
    return hint.section(u'|', 0, 0).left(kMaxTooltipLength);
}

void TrayIconControl::setHint(const QString& hint)
{
    hint_ = hint;
    icon_.setToolTip(tooltipForHint(hint));
}

void TrayIconControl::setContextMenu(QMenu* menu)
{
    icon_.setContextMenu(menu);
}

bool TrayIconControl::windowShown() const
{
    return window_.isVisible() && !window_.isMinimized();
}

void TrayIconControl::hideToTray()
{
    // Never a hidden window without its way back.
    icon_.show();
    window_.hide();
}

void TrayIconControl::restoreFromTray()
{
    // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void TrayIconControl::showNotice(const QString& text)
{
    pendingNotices_ << text;
    if (icon_.isVisible())
        showPendingNotices();
}

void TrayIconControl::showPendingNotices()
{
    // std::exchange empties the list before the loop runs, so each notice is shown once even if
    // showNotice is called again meanwhile.
    for (const QString& text : std::exchange(pendingNotices_, {}))
        icon_.showMessage(window_.windowTitle(), text);
}

bool TrayIconControl::eventFilter(QObject* watched, QEvent* event)
{
    // The icon waits for the window's first paint: the window comes first.
    if (watched == &window_ && event->type() == QEvent::Paint && !iconPlanned_) {
        // Set before the call is queued, so later paints plan nothing more and the icon is shown
        // once by the filter.
        iconPlanned_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                icon_.show();
                // A notice told before the icon was there waits for it.
                showPendingNotices();
            },
            Qt::QueuedConnection);
    }
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()
        && trayAvailable_()) {
        // Hiding inside the state change confuses some window managers; do it
        // once the minimise has finished.
        QMetaObject::invokeMethod(this, &TrayIconControl::hideIfStillMinimised, Qt::QueuedConnection);
    }
    // The base answer is returned, so the window still receives every event this filter sees.
    return QObject::eventFilter(watched, event);
}

void TrayIconControl::hideIfStillMinimised()
{
    if (window_.isMinimized())
        hideToTray();
}

void TrayIconControl::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // start() on a running timer restarts it, so the toggle waits a full interval after the
        // latest single click.
        pendingSingleClick_.start(QApplication::doubleClickInterval());
        break;
    case QSystemTrayIcon::DoubleClick:
        pendingSingleClick_.stop();
        break;
    case QSystemTrayIcon::Context:  // QSystemTrayIcon opens the context menu itself
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void TrayIconControl::toggleWindow()
{
    // A minimised but visible window counts as not shown, so a click restores it rather than
    // hiding it.
    if (windowShown())
        hideToTray();
    else
        restoreFromTray();
}

}  // namespace sorvanta
