// The real browser behind the window's interface, on a private X display (the
// engine draws through OpenGL, which the offscreen platform lacks): its engine
// waits for the first paint, and what was asked of it before then is not lost.

#include "platform/WebEngineRuntime.h"
#include "platform/WebEngineWebView.h"
#include "ui/RecordingDialogs.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

using sorvanta::WebEngineWebView;

class WebEngineWebViewTest : public QObject {
    Q_OBJECT
private slots:
    void engineStartsAfterTheFirstPaintWithTheAddressAskedBefore()
    {
        RecordingDialogs dialogs;
        WebEngineWebView view(dialogs);
        view.resize(400, 300);
        view.setSearchEngineName("Alpha");
        view.Navigate("data:text/html,<title>early</title>");
        QVERIFY(view.findChild<QWebEngineView*>() == nullptr);
        QVERIFY(view.isLoading());
        QVERIFY(!view.dismissOverlay());

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        auto* engine = view.findChild<QWebEngineView*>();
        QTRY_COMPARE_WITH_TIMEOUT(engine->title(), QStringLiteral("early"), 20000);
        QTRY_VERIFY(!view.isLoading());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void stopBeforeTheEngineForgetsTheAddress()
    {
        RecordingDialogs dialogs;
        WebEngineWebView view(dialogs);
        view.resize(400, 300);
        view.Navigate("data:text/html,<title>never</title>");
        view.Stop();
        QVERIFY(!view.isLoading());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.findChild<QWebEngineView*>() != nullptr);
        QTest::qWait(200);
        QVERIFY(view.findChild<QWebEngineView*>()->url().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    sorvanta::prepareWebEngineRuntime();
    // A profile of its own, away from the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    QApplication app(argc, argv);
    WebEngineWebViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebEngineWebViewTest.moc"
