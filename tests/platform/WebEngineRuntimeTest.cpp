/*
 * Checks that prepareWebEngineRuntime turns the sandbox off only when the effective user is root,
 * and keeps any value the user already set. Which branch is checked depends on who runs the test.
 */
#include "platform/WebEngineRuntime.h"

#include <QTest>

#include <unistd.h>

class WebEngineRuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void sandboxIsTurnedOffOnlyForRoot();
    void aSandboxChoiceOfTheUserIsKept();
};

void WebEngineRuntimeTest::sandboxIsTurnedOffOnlyForRoot()
{
    // Clearing the variable first keeps the caller's environment out of the result.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    sorvanta::prepareWebEngineRuntime();
    if (geteuid() == 0)
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    else
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
}

void WebEngineRuntimeTest::aSandboxChoiceOfTheUserIsKept()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "0");
    sorvanta::prepareWebEngineRuntime();
    QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("0"));
}

QTEST_GUILESS_MAIN(WebEngineRuntimeTest)
#include "WebEngineRuntimeTest.moc"
