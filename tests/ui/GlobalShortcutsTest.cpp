/*
 * Checks GlobalShortcutRoom with its GlobalShortcutsDialog. The room reads shortcut_show and
 * shortcut_selection from the settings file and binds both through RecordingShortcuts, which
 * records each bind call as a list of id and keys. It saves and rebinds when a key is changed or
 * cleared in the dialog and shows a sentence for each state. Activations reach SearchTarget as
 * bringUp and searchFromOutside calls. Room::start sets the state that binds will report and
 * builds the room, so it must come before openDialog.
 */
#include "FileBytes.h"
#include "RecordingDialogs.h"
#include "RecordingShortcuts.h"
#include "ui/ErrorBoundary.h"
#include "ui/GlobalShortcutRoom.h"
#include "ui/GlobalShortcutsDialog.h"
#include "ui/SearchTarget.h"
#include "ui/TrayIconControl.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvanta;
using sorvanta::test::readBytes;
using sorvanta::test::writeBytes;

namespace {

// Counts what the shortcuts ask of the window.
class RecordingTarget : public SearchTarget {
public:
    int bringUps = 0;
    QStringList searches;
    // Each search is recorded as "keywords@tab" so that one string list can hold both values.
    void bringUp() override { ++bringUps; }
    void searchFromOutside(const QString& keywords, int tab) override
    {
        searches << QStringLiteral("%1@%2").arg(keywords).arg(tab);
    }
};

// A window with its tray icon, the room and the stand-ins it talks to.
struct Room {
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    RecordingShortcuts shortcuts;
    RecordingTarget target;
    QWidget window;
    TrayIconControl tray{window, [] { return false; }};
    ErrorBoundary boundary{dialogs, window};
    // Held by pointer so the room is built only in start, after the bind answer is set.
    std::unique_ptr<GlobalShortcutRoom> room;

    QString settingsPath() const { return dir.filePath(QStringLiteral("Tamrin.ini")); }
    void start(ShortcutState answer = ShortcutState::Bound)
    {
        shortcuts.answer = answer;
        // The settings path is passed as a function, so the room asks for it when it needs it
        // rather than keeping a copy.
        room = std::make_unique<GlobalShortcutRoom>(shortcuts, target, tray, boundary,
                                                    [this] { return settingsPath(); }, window);
    }
    QString boundKeys(int shortcut) const
    {
        // Reads the most recent bind call, where index 0 is show and 1 is selection. PortableText
        // gives strings such as "Ctrl+Alt+Space".
        return shortcuts.binds.last().at(shortcut).keys.toString(QKeySequence::PortableText);
    }
    GlobalShortcutsDialog* openDialog()
    {
        room->openDialog();
        return window.findChild<GlobalShortcutsDialog*>();
    }
};

}  // namespace

class GlobalShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void bindsTheKeysOfTheSettingsFile_data();
    void bindsTheKeysOfTheSettingsFile();
    void changedKeysAreSavedAndBound();
    void clearedKeysAreSavedAndUnbound();
    void dialogTellsHowEachShortcutStands_data();
    void dialogTellsHowEachShortcutStands();
    void pressesReachTheWindow_data();
    void pressesReachTheWindow();
};

void GlobalShortcutsTest::bindsTheKeysOfTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("selection");
    // Without a settings file, show gets Ctrl+Alt+Space and selection gets no keys. An empty
    // shortcut_show= value clears the keys rather than falling back to the default.
    QTest::newRow("no settings file") << QByteArray() << "Ctrl+Alt+Space" << "";
    QTest::newRow("chosen keys") << QByteArray("[Tamrin SETTINGS]\r\nshortcut_show=Meta+S\r\nshortcut_selection=Ctrl+F9\r\n")
                                 << "Meta+S" << "Ctrl+F9";
    QTest::newRow("cleared") << QByteArray("[Tamrin SETTINGS]\r\nshortcut_show=\r\n") << "" << "";
}

void GlobalShortcutsTest::bindsTheKeysOfTheSettingsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, show);
    QFETCH(QString, selection);
    Room room;
    if (!contents.isEmpty())
        writeBytes(room.settingsPath(), contents);
    room.start();
    // QTRY_COMPARE waits in the event loop, since the first bind may come only after start
    // returns.
    QTRY_COMPARE(room.shortcuts.binds.size(), 1);
    // A single bind call carries both shortcuts, show first, then selection.
    QCOMPARE(room.shortcuts.binds[0].size(), 2);
    QCOMPARE(room.shortcuts.binds[0][0].id, QStringLiteral("show"));
    QCOMPARE(room.boundKeys(0), show);
    QCOMPARE(room.shortcuts.binds[0][1].id, QStringLiteral("selection"));
    QCOMPARE(room.boundKeys(1), selection);
}

void GlobalShortcutsTest::changedKeysAreSavedAndBound()
{
    Room room;
    room.start();
    QTRY_COMPARE(room.shortcuts.binds.size(), 1);
    GlobalShortcutsDialog* dialog = room.openDialog();
    QVERIFY(dialog);
    auto* edit = dialog->findChild<QKeySequenceEdit*>(QStringLiteral("Edit_ShortcutSelection"));
    // Two chords are set; the room keeps only the first and writes it back into the editor.
    edit->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+F, Ctrl+X"), QKeySequence::PortableText));
    // editingFinished is emitted by hand because it is what makes the room save and rebind.
    emit edit->editingFinished();
    // Only the first combination is a global shortcut.
    QCOMPARE(edit->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+F"), QKeySequence::PortableText));
    // The change makes a second bind call that again carries both shortcuts, with show unchanged.
    QCOMPARE(room.shortcuts.binds.size(), 2);
    QCOMPARE(room.boundKeys(0), QStringLiteral("Ctrl+Alt+Space"));
    QCOMPARE(room.boundKeys(1), QStringLiteral("Ctrl+Shift+F"));
    // The file is read back with loadShortcutKeys, so the saved keys are checked as well as the
    // bound ones.
    QCOMPARE(loadShortcutKeys(room.settingsPath()), (ShortcutKeys{"Ctrl+Alt+Space", "Ctrl+Shift+F"}));
    QVERIFY(room.dialogs.errors.isEmpty());
}

void GlobalShortcutsTest::clearedKeysAreSavedAndUnbound()
{
    Room room;
    room.start();
    QTRY_COMPARE(room.shortcuts.binds.size(), 1);
    GlobalShortcutsDialog* dialog = room.openDialog();
    // Clear binds show with empty keys and saves it as an empty value, which a later start reads
    // as cleared.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Clear_ShortcutShow")), Qt::LeftButton);
    QCOMPARE(room.shortcuts.binds.size(), 2);
    QCOMPARE(room.boundKeys(0), QString());
    QCOMPARE(loadShortcutKeys(room.settingsPath()), (ShortcutKeys{"", ""}));
    QVERIFY(readBytes(room.settingsPath()).contains("shortcut_show=\r\n"));
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("Label_ShortcutShowState"))->text().startsWith("No shortcut"));
}

void GlobalShortcutsTest::dialogTellsHowEachShortcutStands_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("words");
    // One row per ShortcutState. The words for Taken and Unavailable name the command that can be
    // bound in the desktop's keyboard settings instead.
    QTest::newRow("bound") << int(ShortcutState::Bound) << "Ctrl+Alt+Space works in every program.";
    QTest::newRow("taken") << int(ShortcutState::Taken)
                           << "Ctrl+Alt+Space is taken by another program or was refused by the desktop. Choose "
                              "other keys, or bind the command \u201cTamrin --show\u201d in your desktop's keyboard "
                              "settings.";
    QTest::newRow("unavailable") << int(ShortcutState::Unavailable)
                                 << "This desktop does not let programs set global shortcuts. Bind the command "
                                    "\u201cTamrin --show\u201d in your desktop's keyboard settings.";
}

void GlobalShortcutsTest::dialogTellsHowEachShortcutStands()
{
    QFETCH(int, answer);
    QFETCH(QString, words);
    Room room;
    // The column holds an int, so it is cast back to ShortcutState here.
    room.start(static_cast<ShortcutState>(answer));
    QTRY_COMPARE(room.shortcuts.binds.size(), 1);
    GlobalShortcutsDialog* dialog = room.openDialog();
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label_ShortcutShowState"))->text(), words);
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("Label_ShortcutSelectionState"))
                ->text()
                .contains(QStringLiteral("\u201cTamrin --selection\u201d")));
    // Another shortcut's change leaves this one's words as they were.
    auto* edit = dialog->findChild<QKeySequenceEdit*>(QStringLiteral("Edit_ShortcutSelection"));
    // Changing selection rebinds both shortcuts, but the show label must keep its words.
    edit->setKeySequence(QKeySequence(QStringLiteral("Ctrl+F9"), QKeySequence::PortableText));
    emit edit->editingFinished();
    QCOMPARE(room.shortcuts.binds.size(), 2);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label_ShortcutShowState"))->text(), words);
}

void GlobalShortcutsTest::pressesReachTheWindow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("searches");
    // show only brings the window up. selection also searches the clipboard text, trimmed, with -1
    // as the tab. Blank text brings the window up without searching.
    QTest::newRow("show") << "show" << "ignored" << QStringList();
    QTest::newRow("selection") << "selection" << "  rain boots \n" << QStringList{"rain boots@-1"};
    QTest::newRow("nothing selected") << "selection" << "" << QStringList();
}

void GlobalShortcutsTest::pressesReachTheWindow()
{
    QFETCH(QString, id);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, searches);
    Room room;
    room.start();
    QApplication::clipboard()->setText(clipboard);
    // The selection clipboard is filled too where the platform has one, so the test gives the same
    // text whichever source the room reads.
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(clipboard, QClipboard::Selection);
    // activated is emitted directly, as the shortcuts object does when a bound key is pressed.
    emit room.shortcuts.activated(id);
    // Every row, including the empty selection, brings the window up exactly once.
    QCOMPARE(room.target.bringUps, 1);
    QCOMPARE(room.target.searches, searches);
}

QTEST_MAIN(GlobalShortcutsTest)
#include "GlobalShortcutsTest.moc"
