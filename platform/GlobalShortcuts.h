#pragma once

#include "platform/PlatformExport.h"

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace sorvanta {

// One shortcut the program asks the desktop for; empty keys ask for none.
struct GlobalShortcut {
    QString id;
    QString description;
    QKeySequence keys;
};

enum class ShortcutState {
    Off,          // no keys chosen
    Bound,        // the desktop delivers the keys to the program
    Taken,        // another program holds the keys, or the desktop refused them
    Unavailable,  // this desktop lets no program bind keys
};

using ShortcutStates = QMap<QString, ShortcutState>;

// Keys that reach the program wherever the focus is, from the desktop portal or the X server.
class SORVANTA_PLATFORM_EXPORT GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Out of line, so this library holds the type's one vtable and typeinfo.
    ~GlobalShortcuts() override;

    // Replaces every binding; statesChanged tells how each went, at once or when the desktop answers.
    virtual void bind(const QList<GlobalShortcut>& shortcuts) = 0;

signals:
    void statesChanged(const sorvanta::ShortcutStates& states);
    void activated(const QString& id);
};

}  // namespace sorvanta
