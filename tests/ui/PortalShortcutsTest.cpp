/*
 * Runs PortalShortcuts against a portal process on the session bus. The test starts that process
 * from the path in STAND_IN_PORTAL and queries it over its /control object. Each test starts the
 * process with the keys it should refuse and waits for the portal service name to appear.
 * cleanup() kills it and waits for the name to vanish, so every test begins with no portal on the
 * bus. askPortal reports what the portal recorded, such as the bound shortcuts, or makes it press
 * one.
 */
#include "RecordingDialogs.h"
#include "RecordingShell.h"
#include "RecordingWebView.h"
#include "platform/PortalShortcuts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvanta;

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");

// What the stand-in portal answers on its control path.
QString askPortal(const QString& member, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kPortal, QStringLiteral("/control"),
                                                          QStringLiteral("org.sorvanta.test.Portal"), member);
    message.setArguments(arguments);
    // Only the first reply argument is read, as a string; a reply with no arguments yields an
    // empty string.
    return QDBusConnection::sessionBus().call(message).arguments().value(0).toString();
}

}  // namespace

// The portal path against the stand-in portal of STAND_IN_PORTAL, on the private bus the test runs on.
class PortalShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void bindsTheChosenKeys_data();
    void bindsTheChosenKeys();
    void activatedShowsTheWindow();
    void availableOnlyWithThePortal();

private:
    void startPortal(const QStringList& refused);

    QProcess portal_;
};

void PortalShortcutsTest::startPortal(const QStringList& refused)
{
    // The refused key names go to the process as its command-line arguments.
    portal_.start(qEnvironmentVariable("STAND_IN_PORTAL"), refused);
    QVERIFY(portal_.waitForStarted());
    // This waits for the bus name, not just for the process to start, because registering the name
    // can come later.
    QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal));
}

void PortalShortcutsTest::cleanup()
{
    // Waiting for the name to disappear keeps the first check in availableOnlyWithThePortal from
    // seeing an earlier test's portal.
    portal_.kill();
    portal_.waitForFinished();
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal));
}

void PortalShortcutsTest::bindsTheChosenKeys_data()
{
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<int>("showState");
    QTest::newRow("granted") << QStringList() << "show=CTRL+ALT+space;selection=LOGO+s" << int(ShortcutState::Bound);
    QTest::newRow("refused") << QStringList{"CTRL+ALT+space"} << "selection=LOGO+s" << int(ShortcutState::Taken);
}

// Binding three shortcuts must bring exactly one statesChanged. A shortcut with an empty key
// sequence is Off and never reaches the portal. The others are sent as CTRL+ALT+space and LOGO+s.
// A key the portal refuses comes back as Taken instead of Bound.
void PortalShortcutsTest::bindsTheChosenKeys()
{
    QFETCH(QStringList, refused);
    QFETCH(QString, bound);
    QFETCH(int, showState);
    startPortal(refused);
    PortalShortcuts shortcuts(QDBusConnection::sessionBus());
    QSignalSpy states(&shortcuts, &GlobalShortcuts::statesChanged);
    shortcuts.bind({{QStringLiteral("show"), QStringLiteral("Show"), QKeySequence(QStringLiteral("Ctrl+Alt+Space"))},
                    {QStringLiteral("selection"), QStringLiteral("Search"), QKeySequence(QStringLiteral("Meta+S"))},
                    {QStringLiteral("none"), QStringLiteral("Nothing"), QKeySequence()}});
    QTRY_COMPARE(states.size(), 1);
    const auto answer = states[0][0].value<ShortcutStates>();
    QCOMPARE(int(answer.value(QStringLiteral("show"))), showState);
    QCOMPARE(answer.value(QStringLiteral("selection")), ShortcutState::Bound);
    QCOMPARE(answer.value(QStringLiteral("none")), ShortcutState::Off);
    QCOMPARE(askPortal(QStringLiteral("Bound")), bound);
}

// Building the window binds the show shortcut by itself but leaves the window hidden. A press of
// "show" at the portal must then show it and move focus to the keyword field.
void PortalShortcutsTest::activatedShowsTheWindow()
{
    startPortal({});
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    RecordingShell shell;
    PortalShortcuts shortcuts(QDBusConnection::sessionBus());
    QSignalSpy states(&shortcuts, &GlobalShortcuts::statesChanged);
    MainWindowServices services;
    services.webView = new RecordingWebView;
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.globalShortcuts = &shortcuts;
    services.executablePath = dir.filePath(QStringLiteral("Tamrin"));
    TForm1 window(services);
    QTRY_COMPARE(states.size(), 1);
    QCOMPARE(askPortal(QStringLiteral("Bound")), QStringLiteral("show=CTRL+ALT+space"));
    QVERIFY(!window.isVisible());

    askPortal(QStringLiteral("Press"), {QStringLiteral("show")});
    QTRY_VERIFY(window.isVisible());
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("LE_KeywordsSearch"));
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

// availableOn reports false while no portal owns the name, and true once one does.
void PortalShortcutsTest::availableOnlyWithThePortal()
{
    QVERIFY(!PortalShortcuts::availableOn(QDBusConnection::sessionBus()));
    startPortal({});
    QVERIFY(PortalShortcuts::availableOn(QDBusConnection::sessionBus()));
}

QTEST_MAIN(PortalShortcutsTest)
#include "PortalShortcutsTest.moc"
