/*
 * Binds global shortcuts as passive key grabs on the X root window and turns matching key presses
 * into activated signals. bind first drops every earlier grab, then grabs each shortcut anew and
 * reports all their states in one statesChanged. grab maps the sequence's first key to a keysym
 * and modifiers, then to every keycode that produces that keysym, and grabs each keycode in four
 * lock variants. Successful grabs accumulate in grabs_, which both ungrabAll and the native event
 * filter read; the filter reacts only to presses delivered to the root window.
 */
#include "platform/X11KeyGrabber.h"

#include "platform/X11KeySymbols.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>
#include <memory>

namespace sorvanta {

namespace {

// A grab holds for the key only with exactly these modifiers, so each lock state gets its own.
constexpr std::array<std::uint16_t, 4> kLockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                     XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// These are the modifiers that tell shortcuts apart; lock bits are left out, so a press with Caps
// Lock on still matches the grab made without it.
constexpr std::uint16_t kChosen = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// This is the X error code the header calls BadAccess; any other error on a grab makes the
// shortcut Unavailable.
constexpr std::uint8_t kBadAccess = 10;

// xcb hands out replies and errors allocated with malloc, so they must be released with free.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

X11KeyGrabber::X11KeyGrabber(xcb_connection_t* connection, xcb_window_t root, QObject* parent)
    : GlobalShortcuts(parent), connection_(connection), root_(root)
{
    // The filter stays registered for the object's whole lifetime; the destructor removes it
    // before it ungrabs.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrabber::~X11KeyGrabber()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrabAll();
    // Ungrab requests are only queued, so the flush sends them before the object goes.
    xcb_flush(connection_);
}

void X11KeyGrabber::bind(const QList<GlobalShortcut>& shortcuts)
{
    // Every earlier grab is released first, so grabs_ ends up holding only the shortcuts passed in
    // this time.
    ungrabAll();
    ShortcutStates states;
    for (const GlobalShortcut& shortcut : shortcuts)
        states.insert(shortcut.id, grab(shortcut.id, shortcut.keys));
    // The ungrabs from ungrabAll and from Taken shortcuts are unchecked requests, and this flush
    // sends them.
    xcb_flush(connection_);
    emit statesChanged(states);
}

ShortcutState X11KeyGrabber::grab(const QString& id, const QKeySequence& keys)
{
    // Only the sequence's first key combination is used; an empty sequence means the shortcut is
    // switched off.
    if (keys.isEmpty())
        return ShortcutState::Off;
    const auto key = x11KeyFor(keys[0]);
    const QList<xcb_keycode_t> keycodes = key ? keycodesFor(key->keysym) : QList<xcb_keycode_t>{};
    // Either the key has no keysym, or no keycode on this keyboard produces it.
    if (keycodes.isEmpty())
        return ShortcutState::Unavailable;
    QList<Grab> made;
    bool taken = false;
    for (const xcb_keycode_t keycode : keycodes) {
        for (const std::uint16_t locks : kLockVariants) {
            // For example, Ctrl+Alt+space is grabbed four times on each keycode: with no lock,
            // with Lock, with Mod2, and with both.
            const Grab grab{id, keycode, static_cast<std::uint16_t>(key->modifiers | locks)};
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection_, 1, root_, grab.modifiers, keycode,
                                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // Because the request is checked, each grab waits for the server's answer, so a
            // refusal is known right here.
            const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
            if (!error) {
                made << grab;
                continue;
            }
            if (error->error_code != kBadAccess)
                return ShortcutState::Unavailable;
            // The refusal is noted and the loop goes on; the variants grabbed so far are undone
            // after the loop.
            taken = true;
        }
    }
    if (taken) {
        // Half a shortcut would fire only in some lock states: let all of it go.
        for (const Grab& grab : made)
            ungrab(grab);
        return ShortcutState::Taken;
    }
    // Only a shortcut grabbed in full is kept, for ungrabAll and the event filter to use.
    grabs_ << made;
    return ShortcutState::Bound;
}

QList<xcb_keycode_t> X11KeyGrabber::keycodesFor(std::uint32_t keysym) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    // This fetches the keysyms of every keycode from min_keycode to max_keycode in one round trip,
    // keysyms_per_keycode entries per keycode.
    const XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    QList<xcb_keycode_t> keycodes;
    // With no reply there are no keycodes, and grab then reports Unavailable.
    if (!mapping)
        return keycodes;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    for (int index = 0; index < count; ++index) {
        // The first two levels: a keysym reached only through other groups is not this key.
        for (int level = 0; level < std::min(perKeycode, 2); ++level) {
            if (keysyms[index * perKeycode + level] == keysym) {
                // The index is relative to min_keycode; for example, min 8 and index 57 give
                // keycode 65.
                keycodes << static_cast<xcb_keycode_t>(setup->min_keycode + index);
                break;
            }
        }
    }
    return keycodes;
}

void X11KeyGrabber::ungrab(const Grab& grab)
{
    xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers);
}

void X11KeyGrabber::ungrabAll()
{
    for (const Grab& grab : grabs_)
        ungrab(grab);
    // Clearing the list means a later ungrabAll, such as the destructor's, releases nothing twice.
    grabs_.clear();
}

bool X11KeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Only xcb events are examined, and every path returns false, so Qt still processes each
    // event.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it lets such presses match too.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // Grabs live on the root window, so a press reported for any other window is no shortcut.
    if (press->event != root_)
        return false;
    for (const Grab& grab : grabs_) {
        // The comparison uses only the kChosen bits. For example, Ctrl+Alt pressed with Caps Lock
        // on has state Control|Mod1|Lock, which matches the no-lock grab.
        if (grab.keycode == press->detail && (grab.modifiers & kChosen) == (press->state & kChosen)) {
            // Later, so the window comes up outside the event dispatch; Qt still sees the press and its time.
            QMetaObject::invokeMethod(
                this, [this, id = grab.id] { emit activated(id); }, Qt::QueuedConnection);
            // All grabs of one shortcut share its id, so the first match is enough.
            break;
        }
    }
    return false;
}

}  // namespace sorvanta
