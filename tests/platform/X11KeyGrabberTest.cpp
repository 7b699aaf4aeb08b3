/*
 * Checks the per-shortcut report of X11KeyGrabber on a live X display, with a second xcb
 * connection acting as another client on the same root window. The grabber binds three shortcuts
 * and must emit statesChanged once, with Bound, Taken or Off for each id. Where the other client
 * held Ctrl+Alt first, it afterwards grabs the same combination with CapsLock too, which only
 * succeeds if the grabber let go of the variants it had obtained.
 */
#include "platform/X11KeyGrabber.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvanta;

// Key grabs on a private X server, with a second client that may hold the keys first.
class X11KeyGrabberTest : public QObject {
    Q_OBJECT
private slots:
    void reportsEachKeyHowItWent_data();
    void reportsEachKeyHowItWent();
};

void X11KeyGrabberTest::reportsEachKeyHowItWent_data()
{
    QTest::addColumn<bool>("otherHoldsCtrlAlt");
    QTest::addColumn<int>("show");
    QTest::newRow("free keys") << false << int(ShortcutState::Bound);
    QTest::newRow("held by another client") << true << int(ShortcutState::Taken);
}

void X11KeyGrabberTest::reportsEachKeyHowItWent()
{
    QFETCH(bool, otherHoldsCtrlAlt);
    QFETCH(int, show);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 != nullptr);
    // The deleter disconnects the other client at the end of each row, which also drops its grabs
    // before the next row.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> other(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    QVERIFY(!xcb_connection_has_error(other.get()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other.get())).data->root;
    if (otherHoldsCtrlAlt) {
        // XCB_GRAB_ANY as the key grabs every key with exactly Ctrl+Alt on the root, so the
        // grabber's Ctrl+Alt+Space meets a conflict.
        const auto cookie = xcb_grab_key_checked(other.get(), 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                                 XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // xcb_request_check returns null when the grab raised no error.
        QVERIFY(xcb_request_check(other.get(), cookie) == nullptr);
    }

    X11KeyGrabber grabber(x11->connection(), root);
    QSignalSpy states(&grabber, &GlobalShortcuts::statesChanged);
    grabber.bind({{QStringLiteral("show"), QStringLiteral("Show"), QKeySequence(QStringLiteral("Ctrl+Alt+Space"))},
                  {QStringLiteral("selection"), QStringLiteral("Search"), QKeySequence(QStringLiteral("Meta+F9"))},
                  {QStringLiteral("none"), QStringLiteral("Nothing"), QKeySequence()}});
    // The whole bind yields a single signal carrying the state of all three shortcuts.
    QCOMPARE(states.size(), 1);
    const auto answer = states[0][0].value<ShortcutStates>();
    QCOMPARE(int(answer.value(QStringLiteral("show"))), show);
    QCOMPARE(answer.value(QStringLiteral("selection")), ShortcutState::Bound);
    QCOMPARE(answer.value(QStringLiteral("none")), ShortcutState::Off);

    // Half a shortcut is not kept: the variants with CapsLock that were free are let go again.
    if (otherHoldsCtrlAlt) {
        // Grabbing Ctrl+Alt+CapsLock on any key succeeds only if the grabber holds no such variant
        // of its shortcut.
        const auto cookie = xcb_grab_key_checked(other.get(), 1, root,
                                                 XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK,
                                                 XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        QVERIFY(xcb_request_check(other.get(), cookie) == nullptr);
    }
}

QTEST_MAIN(X11KeyGrabberTest)
#include "X11KeyGrabberTest.moc"
