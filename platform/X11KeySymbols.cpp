/*
 * Translates a Qt key combination into what the X server and the shortcuts portal understand.
 * keyNameFor finds a key's keysym and X name: from the table for special keys, and by arithmetic
 * for letters, digits and function keys. x11KeyFor adds the X modifier bits to that keysym.
 * portalTriggerFor builds a text trigger from the same name, and it refuses every combination that
 * x11KeyFor refuses.
 */
#include "platform/X11KeySymbols.h"

#include <array>

namespace sorvanta {

namespace {

// These are X modifier mask bits for Shift, Control, Mod1 and Mod4.
constexpr std::uint16_t kShift = 1 << 0;
constexpr std::uint16_t kControl = 1 << 2;
constexpr std::uint16_t kMod1 = 1 << 3;
constexpr std::uint16_t kMod4 = 1 << 6;

struct NamedKey {
    Qt::Key key;
    std::uint32_t keysym;
    const char* name;
};

// Keys whose keysym differs from their Qt code, with their X names.
constexpr std::array kNamedKeys{
    NamedKey{Qt::Key_Space, 0x20, "space"},           NamedKey{Qt::Key_Escape, 0xff1b, "Escape"},
    NamedKey{Qt::Key_Tab, 0xff09, "Tab"},             NamedKey{Qt::Key_Backspace, 0xff08, "BackSpace"},
    NamedKey{Qt::Key_Return, 0xff0d, "Return"},       NamedKey{Qt::Key_Enter, 0xff8d, "KP_Enter"},
    NamedKey{Qt::Key_Insert, 0xff63, "Insert"},       NamedKey{Qt::Key_Delete, 0xffff, "Delete"},
    NamedKey{Qt::Key_Pause, 0xff13, "Pause"},         NamedKey{Qt::Key_Print, 0xff61, "Print"},
    NamedKey{Qt::Key_Home, 0xff50, "Home"},           NamedKey{Qt::Key_End, 0xff57, "End"},
    NamedKey{Qt::Key_Left, 0xff51, "Left"},           NamedKey{Qt::Key_Up, 0xff52, "Up"},
    NamedKey{Qt::Key_Right, 0xff53, "Right"},         NamedKey{Qt::Key_Down, 0xff54, "Down"},
    NamedKey{Qt::Key_PageUp, 0xff55, "Page_Up"},      NamedKey{Qt::Key_PageDown, 0xff56, "Page_Down"},
    NamedKey{Qt::Key_Comma, 0x2c, "comma"},           NamedKey{Qt::Key_Period, 0x2e, "period"},
    NamedKey{Qt::Key_Minus, 0x2d, "minus"},           NamedKey{Qt::Key_Equal, 0x3d, "equal"},
    NamedKey{Qt::Key_Slash, 0x2f, "slash"},           NamedKey{Qt::Key_Backslash, 0x5c, "backslash"},
    NamedKey{Qt::Key_Semicolon, 0x3b, "semicolon"},   NamedKey{Qt::Key_Apostrophe, 0x27, "apostrophe"},
    NamedKey{Qt::Key_BracketLeft, 0x5b, "bracketleft"}, NamedKey{Qt::Key_BracketRight, 0x5d, "bracketright"},
    NamedKey{Qt::Key_QuoteLeft, 0x60, "grave"},
};

// Function-key keysyms are consecutive from kF1, so Fn is kF1 + n - 1.
constexpr std::uint32_t kF1 = 0xffbe;
// This covers the Qt keys F1 through F35.
constexpr int kFunctionKeys = 35;

// A key's keysym, together with the X name that ends a portal trigger.
struct KeyName {
    std::uint32_t keysym;
    QString name;
};

std::optional<KeyName> keyNameFor(Qt::Key key)
{
    // The table is searched before the range rules below.
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key)
            return KeyName{named.keysym, QString::fromLatin1(named.name)};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The unshifted keysym, the one the keyboard map lists first.
        const auto lower = static_cast<std::uint32_t>(key - Qt::Key_A + 'a');
        return KeyName{lower, QString(QChar(lower))};
    }
    // Digits use their Qt code as both keysym and name; for example, Key_5 gives '5' and "5".
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyName{static_cast<std::uint32_t>(key), QString(QChar(key))};
    // For example, Key_F5 gives keysym kF1 + 4 and the name "F5".
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return KeyName{kF1 + static_cast<std::uint32_t>(key - Qt::Key_F1), QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1)};
    // Any other key has no keysym here, so x11KeyFor and portalTriggerFor both refuse it.
    return std::nullopt;
}

}  // namespace

std::optional<X11Key> x11KeyFor(QKeyCombination keys)
{
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    const auto name = keyNameFor(keys.key());
    // The keypad and group-switch modifiers are refused as well, even when the key itself is
    // known.
    if (!name || modifiers.testFlag(Qt::KeypadModifier) || modifiers.testFlag(Qt::GroupSwitchModifier))
        return std::nullopt;
    // The mask starts empty and each Qt modifier adds its X bit; for example, Ctrl+Alt gives
    // kControl | kMod1.
    X11Key x11{name->keysym, 0};
    if (modifiers.testFlag(Qt::ShiftModifier))
        x11.modifiers |= kShift;
    if (modifiers.testFlag(Qt::ControlModifier))
        x11.modifiers |= kControl;
    if (modifiers.testFlag(Qt::AltModifier))
        x11.modifiers |= kMod1;
    if (modifiers.testFlag(Qt::MetaModifier))
        x11.modifiers |= kMod4;
    return x11;
}

QString portalTriggerFor(QKeyCombination keys)
{
    // This refuses exactly what x11KeyFor refuses, which also guarantees that the keyNameFor call
    // below finds a name.
    if (!x11KeyFor(keys))
        return {};
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    // Prefixes come in a fixed order whatever order they were written in; for example,
    // Shift+Ctrl+F5 gives "CTRL+SHIFT+F5".
    QString trigger;
    if (modifiers.testFlag(Qt::ControlModifier))
        trigger += QStringLiteral("CTRL+");
    if (modifiers.testFlag(Qt::AltModifier))
        trigger += QStringLiteral("ALT+");
    if (modifiers.testFlag(Qt::ShiftModifier))
        trigger += QStringLiteral("SHIFT+");
    if (modifiers.testFlag(Qt::MetaModifier))
        trigger += QStringLiteral("LOGO+");
    return trigger + keyNameFor(keys.key())->name;
}

}  // namespace sorvanta
