/*
 * Picks one global-shortcut backend in falling preference: the portal when the session bus offers
 * it, else X11 key grabs when an X connection exists, else NoGlobalShortcuts.
 */
#include "platform/DesktopShortcuts.h"

#include "platform/NoGlobalShortcuts.h"
#include "platform/PortalShortcuts.h"
#include "platform/X11KeyGrabber.h"

#include <QGuiApplication>

namespace sorvanta {

std::unique_ptr<GlobalShortcuts> createDesktopShortcuts()
{
    if (PortalShortcuts::availableOn(QDBusConnection::sessionBus()))
        return std::make_unique<PortalShortcuts>(QDBusConnection::sessionBus());
    // Other platform plugins (offscreen among them) may answer for X11 without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        // Grabs go on the first screen's root window, so they are not tied to any window of the
        // program.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        return std::make_unique<X11KeyGrabber>(connection, screen->root);
    }
    return std::make_unique<NoGlobalShortcuts>();
}

}  // namespace sorvanta
