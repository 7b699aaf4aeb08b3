/*
 * Answers each bind at once, marking every shortcut Off when it has no keys and Unavailable
 * otherwise.
 */
#include "platform/NoGlobalShortcuts.h"

namespace sorvanta {

void NoGlobalShortcuts::bind(const QList<GlobalShortcut>& shortcuts)
{
    ShortcutStates states;
    for (const GlobalShortcut& shortcut : shortcuts)
        states.insert(shortcut.id, shortcut.keys.isEmpty() ? ShortcutState::Off : ShortcutState::Unavailable);
    emit statesChanged(states);
}

}  // namespace sorvanta
