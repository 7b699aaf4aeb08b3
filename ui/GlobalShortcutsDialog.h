#pragma once

#include "core/Settings.h"
#include "platform/GlobalShortcuts.h"

#include <QDialog>

class QGridLayout;
class QKeySequenceEdit;
class QLabel;
class QPushButton;

namespace sorvanta {

// "Global Shortcuts": a key field and a Clear button for each shortcut, and in
// words how each one stands. A change is handed on at once.
class GlobalShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GlobalShortcutsDialog(QWidget* parent = nullptr);

    void showKeys(const ShortcutKeys& keys);
    void showStates(const ShortcutStates& states);
    ShortcutKeys keys() const;

    // What a shortcut's state means to the user, naming the command to bind instead where it failed.
    static QString stateText(ShortcutState state, const QString& keys, const QString& command);

signals:
    void keysChanged(const sorvanta::ShortcutKeys& keys);

private:
    struct Row {
        QKeySequenceEdit* edit = nullptr;
        QLabel* state = nullptr;
        QString command;
    };
    Row addRow(QGridLayout& grid, int line, const QString& title, const QString& name, const QString& command);
    void showState(const Row& row, ShortcutState state);

    Row show_;
    Row selection_;
};

}  // namespace sorvanta
