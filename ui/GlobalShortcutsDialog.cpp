/*
 * Builds the global-shortcuts dialog: one grid row per shortcut holding label, key field and Clear
 * button, with a wrapped state line below it. Finishing an edit or pressing Clear emits
 * keysChanged with both fields' keys in portable text; the dialog saves nothing itself. showKeys
 * fills the fields, and showStates describes each shortcut using the key text then in its field,
 * so keys should be shown before states.
 */
#include "ui/GlobalShortcutsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta {

namespace {

// The field holds one key combination: the first of what was typed.
QKeySequence firstCombination(const QKeySequence& keys)
{
    // A sequence may hold several combinations typed in a row; only the first is kept, and an
    // empty one stays empty.
    return keys.isEmpty() ? QKeySequence() : QKeySequence(keys[0]);
}

}  // namespace

GlobalShortcutsDialog::GlobalShortcutsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GlobalShortcutsDialog"));
    setWindowTitle(tr("Global Shortcuts"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Each shortcut takes two grid rows, its fields and its state line, so the second starts at
    // row 2.
    show_ = addRow(*grid, 0, tr("Show Sorvanta:"), QStringLiteral("Show"), QStringLiteral("Tamrin --show"));
    selection_ = addRow(*grid, 2, tr("Search the Selected Text:"), QStringLiteral("Selection"),
                        QStringLiteral("Tamrin --selection"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

GlobalShortcutsDialog::Row GlobalShortcutsDialog::addRow(QGridLayout& grid, int line, const QString& title,
                                                         const QString& name, const QString& command)
{
    Row row;
    row.command = command;
    row.edit = new QKeySequenceEdit(this);
    row.edit->setObjectName(QStringLiteral("Edit_Shortcut") + name);
    row.edit->setAccessibleName(title.chopped(1).trimmed());  // without the colon
    auto* label = new QLabel(title, this);
    label->setBuddy(row.edit);
    auto* clear = new QPushButton(tr("Clear", "removes the shortcut"), this);
    clear->setObjectName(QStringLiteral("Clear_Shortcut") + name);
    row.state = new QLabel(this);
    row.state->setObjectName(QStringLiteral("Label_Shortcut") + name + QStringLiteral("State"));
    row.state->setWordWrap(true);
    row.state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(label, line, 0);
    grid.addWidget(row.edit, line, 1);
    grid.addWidget(clear, line, 2);
    // The state line spans the key field's and the button's columns.
    grid.addWidget(row.state, line + 1, 1, 1, 2);

    QKeySequenceEdit* edit = row.edit;
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, edit] {
        // The trimmed sequence is written back so the field shows what is kept before the change
        // is sent.
        edit->setKeySequence(firstCombination(edit->keySequence()));
        emit keysChanged(keys());
    });
    connect(clear, &QPushButton::clicked, this, [this, edit] {
        // Clearing sends an empty key for this shortcut and the other one unchanged.
        edit->clear();
        emit keysChanged(keys());
    });
    return row;
}

void GlobalShortcutsDialog::showKeys(const ShortcutKeys& keys)
{
    show_.edit->setKeySequence(QKeySequence(keys.show, QKeySequence::PortableText));
    selection_.edit->setKeySequence(QKeySequence(keys.selection, QKeySequence::PortableText));
}

void GlobalShortcutsDialog::showStates(const ShortcutStates& states)
{
    // A shortcut with no reported state is described as Off.
    showState(show_, states.value(QStringLiteral("show"), ShortcutState::Off));
    showState(selection_, states.value(QStringLiteral("selection"), ShortcutState::Off));
}

void GlobalShortcutsDialog::showState(const Row& row, ShortcutState state)
{
    // The key text is the field's current sequence in the desktop's notation.
    row.state->setText(stateText(state, row.edit->keySequence().toString(QKeySequence::NativeText), row.command));
}

ShortcutKeys GlobalShortcutsDialog::keys() const
{
    // Portable text is the form kept in the settings; an empty field gives an empty string.
    return ShortcutKeys{show_.edit->keySequence().toString(QKeySequence::PortableText),
                        selection_.edit->keySequence().toString(QKeySequence::PortableText)};
}

QString GlobalShortcutsDialog::stateText(ShortcutState state, const QString& keys, const QString& command)
{
    switch (state) {
    case ShortcutState::Off:
        //: %1 is a command, as "Tamrin --show", which stays as it is.
        return tr("No shortcut. You can bind the command “%1” in your desktop's keyboard settings.").arg(command);
    case ShortcutState::Bound:
        //: %1 is the shortcut's keys, as "Ctrl+Alt+Space".
        return tr("%1 works in every program.").arg(keys);
    case ShortcutState::Taken:
        //: %1 is the shortcut's keys, as "Ctrl+Alt+Space"; %2 a command, as "Tamrin --show", which stays as it is.
        return tr("%1 is taken by another program or was refused by the desktop. Choose other keys, "
                  "or bind the command “%2” in your desktop's keyboard settings.")
            .arg(keys, command);
    // Unavailable, and any other value, fall through to the closing text.
    case ShortcutState::Unavailable:
        break;
    }
    //: %1 is a command, as "Tamrin --show", which stays as it is.
    return tr("This desktop does not let programs set global shortcuts. Bind the command “%1” "
              "in your desktop's keyboard settings.")
        .arg(command);
}

}  // namespace sorvanta
