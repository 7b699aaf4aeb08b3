// The real browser behind the window's interface, on a private X display (the
// engine draws through OpenGL, which the offscreen platform lacks): its plugin
// is loaded and its engine started after the first paint, and what was asked
// of it before then is not lost.

#include "platform/DeferredWebView.h"
#include "platform/SharedGlContext.h"
#include "platform/WebEngineRuntime.h"
#include "ui/RecordingDialogs.h"

#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

using sorvanta::DeferredWebView;

namespace {

// A single place to look, set by the build; the view takes a list of places, which the
// missing-plugin test fills with several.
const QStringList builtPlugin{QStringLiteral(BUILT_BROWSER_PLUGIN)};

}  // namespace

class DeferredWebViewTest : public QObject {
    Q_OBJECT
private slots:
    void engineStartsAfterTheFirstPaintWithTheAddressAskedBefore()
    {
        RecordingDialogs dialogs;
        DeferredWebView view(dialogs, builtPlugin);
        // The shared GL context is installed before the view is shown, on each view these tests
        // make.
        glContext_.install(view);
        view.resize(400, 300);
        view.setSearchEngineName("Alpha");
        view.Navigate("data:text/html,<title>early</title>");
        // Before the first paint no engine child exists, yet the held address already counts as
        // loading and there is no overlay to dismiss.
        QVERIFY(view.findChild<QWebEngineView*>() == nullptr);
        QVERIFY(view.isLoading());
        QVERIFY(!view.dismissOverlay());

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The native window id is kept so the later check can tell whether the engine reused this
        // window or made a new one.
        const WId shownWindow = view.winId();
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        auto* engine = view.findChild<QWebEngineView*>();
        // Starting the engine and loading the held address can take a while, so up to 20 seconds
        // are allowed.
        QTRY_COMPARE_WITH_TIMEOUT(engine->title(), QStringLiteral("early"), 20000);
        QTRY_VERIFY(!view.isLoading());
        QVERIFY(dialogs.errors.isEmpty());
        // The engine drew into the window that was shown, not a remade one.
        QCOMPARE(view.winId(), shownWindow);
    }

    void postAskedBeforeTheEngineIsSentAsPost()
    {
        // One page on 127.0.0.1 that keeps what it was asked.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        // The lambdas capture `received` and `server` by reference, which holds because both live
        // until this test function returns.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                received += socket->readAll();
                // A request can come in several reads, so bytes are added up until the form body's
                // end has arrived; only then is the titled page sent and the socket closed.
                if (!received.endsWith("q=red+apple&lang=en"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
                              "<title>posted</title>");
                socket->disconnectFromHost();
            });
        });

        RecordingDialogs dialogs;
        DeferredWebView view(dialogs, builtPlugin);
        glContext_.install(view);
        view.resize(400, 300);
        const QString address = QStringLiteral("http://127.0.0.1:%1/find").arg(server.serverPort());
        // The form body and the POST method must both survive the wait for the engine.
        view.NavigatePost(address, "q=red+apple&lang=en");
        QVERIFY(view.isLoading());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view.findChild<QWebEngineView*>()->title(), QStringLiteral("posted"), 20000);
        // The start line shows the method and path that reached the server, and the header below
        // shows the form encoding kept.
        QVERIFY2(received.startsWith("POST /find HTTP/1.1\r\n"), received.constData());
        QVERIFY2(received.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), received.constData());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void privateAskedBeforeTheEngineRendersOffTheRecord()
    {
        RecordingDialogs dialogs;
        DeferredWebView view(dialogs, builtPlugin);
        glContext_.install(view);
        view.resize(400, 300);
        // Private mode is chosen before any engine exists and must still apply to the first page
        // the engine draws.
        view.setPrivate(true);
        view.Navigate("data:text/html,<title>private</title>");
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        auto* engine = view.findChild<QWebEngineView*>();
        QTRY_COMPARE_WITH_TIMEOUT(engine->title(), QStringLiteral("private"), 20000);
        QVERIFY(engine->page()->profile()->isOffTheRecord());

        // Back to the profile kept on disk, on a page of its own.
        view.setPrivate(false);
        // Switching back changes the profile of the same engine page at once, with no navigation
        // needed.
        QVERIFY(!engine->page()->profile()->isOffTheRecord());
        // The profile kept on disk is the named one, under the temporary home set in main.
        QCOMPARE(engine->page()->profile()->storageName(), QStringLiteral("Sorvanta"));
        view.Navigate("data:text/html,<title>normal</title>");
        QTRY_COMPARE_WITH_TIMEOUT(engine->title(), QStringLiteral("normal"), 20000);
        // Switching again works in both directions on a live engine.
        view.setPrivate(true);
        QVERIFY(engine->page()->profile()->isOffTheRecord());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void stopBeforeTheEngineForgetsTheAddress()
    {
        RecordingDialogs dialogs;
        DeferredWebView view(dialogs, builtPlugin);
        glContext_.install(view);
        view.resize(400, 300);
        view.Navigate("data:text/html,<title>never</title>");
        // Stop drops the held address, so the engine that starts later opens with no URL at all.
        view.Stop();
        QVERIFY(!view.isLoading());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        // 200 ms give a wrongly kept address time to start loading before the empty URL is
        // checked.
        QTest::qWait(200);
        QVERIFY(view.findChild<QWebEngineView*>()->url().isEmpty());
    }

    void aMissingPluginIsReportedWithEveryPlaceTried()
    {
        QTemporaryDir empty;
        // Both places are inside an empty temporary folder, so neither holds a plugin.
        const QStringList nowhere{empty.filePath("sorvanta_webengine"), empty.filePath("other/sorvanta_webengine")};
        RecordingDialogs dialogs;
        DeferredWebView view(dialogs, nowhere);
        glContext_.install(view);
        view.resize(400, 300);
        view.Navigate("data:text/html,<title>never</title>");
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // One error lists every place tried, not one error per place.
        QTRY_COMPARE(dialogs.errors.size(), 1);
        for (const QString& place : nowhere)
            QVERIFY2(dialogs.errors[0].contains(place), qPrintable(dialogs.errors[0]));
        QVERIFY(!view.isLoading());
        // A later address tries again and tells the user again.
        view.Navigate("data:text/html,<title>still never</title>");
        // The second Navigate retries at once, with no wait, and reports again; loading stays off
        // and no engine child is made.
        QCOMPARE(dialogs.errors.size(), 2);
        QVERIFY(!view.isLoading());
        QVERIFY(view.findChild<QWebEngineView*>() == nullptr);
    }

private:
    // Shared the way the program shares it.
    sorvanta::SharedGlContext glContext_;
};

int main(int argc, char* argv[])
{
    // Runs before the QApplication exists, as does the setting of the environment below.
    sorvanta::prepareWebEngineRuntime();
    // A profile of its own, away from the user's.
    QTemporaryDir home;
    // The temporary folder is made before the application and destroyed after it on return.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    QApplication app(argc, argv);
    DeferredWebViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DeferredWebViewTest.moc"
