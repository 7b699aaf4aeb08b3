/*
 * Tests TrayIconControl, which gives a QWidget a system tray icon with a tool tip cut from a hint,
 * and lets single clicks hide and restore the window. The callback passed at construction reports
 * whether a desktop tray exists. TrayFixture reads its trayPresent flag through that callback, so
 * a case can take the tray away after construction. The icon and the pending-click timer are found
 * as children of the control. Clicks are simulated by emitting the icon's activated signal
 * directly.
 */
#include "ui/TrayIconControl.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using sorvanta::TrayIconControl;

namespace {

// A shown main window with its tray icon; `trayPresent` plays the desktop's tray.
struct TrayFixture {
    // Read through the callback each time, and declared before tray; tray comes after window, so
    // it is destroyed before the window it refers to.
    bool trayPresent = true;
    QWidget window;
    std::unique_ptr<TrayIconControl> tray;

    TrayFixture()
    {
        QPixmap picture(32, 32);
        picture.fill(Qt::blue);
        window.setWindowIcon(QIcon(picture));
        window.setWindowTitle("Sorvanta v.3 - weather");
        window.resize(300, 200);
        tray = std::make_unique<TrayIconControl>(window, [this] { return trayPresent; });
        window.show();
    }

    QSystemTrayIcon* icon() { return tray->findChild<QSystemTrayIcon*>(); }
    // The single-click delay is the control's only direct QTimer child.
    QTimer* pendingClick() { return tray->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly); }
    void click(QSystemTrayIcon::ActivationReason reason) { emit icon()->activated(reason); }
};

}  // namespace

class TrayIconControlTest : public QObject {
    Q_OBJECT
private slots:
    // The window comes first; a window hidden to the tray always has its icon.
    void iconWaitsForTheWindowsFirstPaint_data()
    {
        QTest::addColumn<bool>("hideFirst");
        QTest::newRow("window shown") << false;
        QTest::newRow("hidden to the tray before any paint") << true;
    }
    void iconWaitsForTheWindowsFirstPaint()
    {
        QFETCH(bool, hideFirst);
        QWidget window;
        QPixmap picture(32, 32);
        picture.fill(Qt::blue);
        window.setWindowIcon(QIcon(picture));
        TrayIconControl tray(window, [] { return true; });
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        // The icon stays hidden until the window is first exposed, while hideToTray shows it at
        // once.
        QVERIFY(!icon->isVisible());

        if (hideFirst) {
            tray.hideToTray();
            QVERIFY(icon->isVisible());
            return;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(icon->isVisible());
    }

    // The tool tip is the text before the first '|', then cut to 127 characters; 200 k's followed
    // by "|tail" keep 127 k's.
    void tooltipIsTheHintUpToTheBarCutToTheTrayLimit_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("plain") << "Sorvanta v.3" << "Sorvanta v.3";
        QTest::newRow("cut at the first bar") << "Sorvanta v.3 - a|b|c" << "Sorvanta v.3 - a";
        QTest::newRow("bar first") << "|long part" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("exactly the limit") << QString(127, 'k') << QString(127, 'k');
        QTest::newRow("one past the limit") << QString(128, 'k') << QString(127, 'k');
        QTest::newRow("long before the bar")
            << QString(200, 'k') + "|tail" << QString(127, 'k');
    }
    void tooltipIsTheHintUpToTheBarCutToTheTrayLimit()
    {
        QFETCH(QString, hint);
        QFETCH(QString, tooltip);
        QCOMPARE(TrayIconControl::tooltipForHint(hint), tooltip);

        TrayFixture f;
        f.tray->setHint(hint);
        QCOMPARE(f.tray->hint(), hint);
        QCOMPARE(f.icon()->toolTip(), tooltip);
    }

    void iconShowsTheProgramIconAndStartsWithTheProgramName()
    {
        TrayFixture f;
        QVERIFY(!f.icon()->icon().isNull());
        // An equal cacheKey means the icon is the window's own icon.
        QCOMPARE(f.icon()->icon().cacheKey(), f.window.windowIcon().cacheKey());
        QCOMPARE(f.icon()->toolTip(), QString("Sorvanta"));
    }

    void singleClickHidesAfterTheDoubleClickIntervalAndTheNextOneRestores()
    {
        TrayFixture f;
        f.click(QSystemTrayIcon::Trigger);
        // Nothing yet: the click might still become a double click.
        QVERIFY(f.window.isVisible());
        // A single Trigger only starts a timer of the double-click interval; the window hides when
        // it fires.
        QVERIFY(f.pendingClick()->isActive());
        QCOMPARE(f.pendingClick()->interval(), QApplication::doubleClickInterval());
        QTRY_VERIFY(!f.window.isVisible());

        f.click(QSystemTrayIcon::Trigger);
        QVERIFY(!f.window.isVisible());
        // The next Trigger restores the window after the same delay, not minimised and with its
        // title unchanged.
        QTRY_VERIFY(f.window.isVisible());
        QVERIFY(!f.window.isMinimized());
        QCOMPARE(f.window.windowTitle(), QString("Sorvanta v.3 - weather"));
    }

    void doubleClickCancelsThePendingSingleClick_data()
    {
        QTest::addColumn<bool>("startHidden");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden") << true;
    }
    void doubleClickCancelsThePendingSingleClick()
    {
        QFETCH(bool, startHidden);
        TrayFixture f;
        if (startHidden)
            f.tray->hideToTray();
        f.click(QSystemTrayIcon::Trigger);
        // The DoubleClick stops the pending single click, so visibility stays as it was before.
        f.click(QSystemTrayIcon::DoubleClick);
        QVERIFY(!f.pendingClick()->isActive());
        QCOMPARE(f.window.isVisible(), !startHidden);
    }

    void contextClickLeavesTheWindowAlone()
    {
        TrayFixture f;
        // A context click starts no timer and leaves the window visible.
        f.click(QSystemTrayIcon::Context);
        QVERIFY(!f.pendingClick()->isActive());
        QVERIFY(f.window.isVisible());
    }

    void minimisingHidesToTheTrayAndAClickBringsItBack()
    {
        TrayFixture f;
        f.window.showMaximized();
        // Minimising hides the window to the tray, and a click brings it back maximised, as it was
        // before.
        f.window.showMinimized();
        QTRY_VERIFY(!f.window.isVisible());
        QVERIFY(!f.tray->windowShown());

        f.click(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(f.window.isVisible());
        QVERIFY(!f.window.isMinimized());
        // The window comes back as it was before minimising.
        QVERIFY(f.window.isMaximized());
    }

    void withoutATrayMinimisingLeavesANormalMinimisedWindow()
    {
        TrayFixture f;
        // Set after construction; the callback reads it when the window is minimised.
        f.trayPresent = false;
        f.window.showMinimized();
        // Two passes let the events posted for the minimise run before the checks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.isMinimized());
    }
};

QTEST_MAIN(TrayIconControlTest)
#include "TrayIconControlTest.moc"
