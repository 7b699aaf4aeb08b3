#pragma once

#include "platform/GlobalShortcuts.h"

#include <QList>

// Keeps each bind's shortcuts and answers it at once with `answer` for every
// shortcut that has keys; tests press a key by emitting activated.
class RecordingShortcuts : public sorvanta::GlobalShortcuts {
public:
    QList<QList<sorvanta::GlobalShortcut>> binds;
    sorvanta::ShortcutState answer = sorvanta::ShortcutState::Bound;

    void bind(const QList<sorvanta::GlobalShortcut>& shortcuts) override
    {
        binds << shortcuts;
        sorvanta::ShortcutStates states;
        for (const sorvanta::GlobalShortcut& shortcut : shortcuts)
            states.insert(shortcut.id, shortcut.keys.isEmpty() ? sorvanta::ShortcutState::Off : answer);
        emit statesChanged(states);
    }
};
