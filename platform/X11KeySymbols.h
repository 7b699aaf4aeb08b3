#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>

namespace sorvanta {

// A key combination as the X server and the shortcuts portal name it.
struct X11Key {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;  // X modifier mask: Shift, Control, Mod1 (Alt), Mod4 (Super)
    bool operator==(const X11Key&) const = default;
};

// The X keysym and modifier mask of a Qt key combination; nullopt for keys without a keysym here.
std::optional<X11Key> x11KeyFor(QKeyCombination keys);

// The trigger text of the shortcuts portal ("CTRL+ALT+space"); empty when there is none.
QString portalTriggerFor(QKeyCombination keys);

}  // namespace sorvanta
