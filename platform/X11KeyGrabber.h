#pragma once

#include "platform/GlobalShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <xcb/xcb.h>

namespace sorvanta {

// Global shortcuts as passive key grabs on the X root window. A key another
// client holds answers BadAccess, and that shortcut is reported Taken.
class X11KeyGrabber : public GlobalShortcuts, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11KeyGrabber(xcb_connection_t* connection, xcb_window_t root, QObject* parent = nullptr);
    ~X11KeyGrabber() override;

    void bind(const QList<GlobalShortcut>& shortcuts) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        QString id;
        xcb_keycode_t keycode;
        std::uint16_t modifiers;
    };
    ShortcutState grab(const QString& id, const QKeySequence& keys);
    QList<xcb_keycode_t> keycodesFor(std::uint32_t keysym) const;
    void ungrab(const Grab& grab);
    void ungrabAll();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    QList<Grab> grabs_;
};

}  // namespace sorvanta
