/*
 * Checks that on a desktop with neither an X display nor a portal, createDesktopShortcuts still
 * returns an object. Binding a shortcut there reports it as Unavailable through statesChanged.
 */
#include "platform/DesktopShortcuts.h"

#include <QSignalSpy>
#include <QTest>

using namespace sorvanta;

// Runs on the offscreen platform with no session bus and no X display.
class DesktopShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void aDesktopWithoutXOrPortalBindsNothing()
    {
        const std::unique_ptr<GlobalShortcuts> shortcuts = createDesktopShortcuts();
        QVERIFY(shortcuts);
        QSignalSpy states(shortcuts.get(), &GlobalShortcuts::statesChanged);
        shortcuts->bind({{QStringLiteral("show"), QStringLiteral("Show"), QKeySequence(QStringLiteral("Ctrl+Alt+K"))}});
        // The states may be sent during bind itself or later, so either an emission already seen
        // or one within a second is accepted.
        QVERIFY(states.count() == 1 || states.wait(1000));
        // The last emission's first argument carries the states, keyed by each shortcut's id.
        const auto reported = states.last().first().value<ShortcutStates>();
        QCOMPARE(reported.value(QStringLiteral("show")), ShortcutState::Unavailable);
    }
};

QTEST_MAIN(DesktopShortcutsTest)
#include "DesktopShortcutsTest.moc"
