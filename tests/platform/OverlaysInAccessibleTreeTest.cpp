// What the real browser draws over its page (find bar, status bubble, load
// line, download notice) is in the accessibility tree that assistive
// technology walks, on a private X display as the engine needs OpenGL.

#include "AccessibleTree.h"
#include "platform/DeferredWebView.h"
#include "platform/DownloadNotice.h"
#include "platform/SharedGlContext.h"
#include "platform/WebEngineRuntime.h"
#include "ui/RecordingDialogs.h"

#include <QApplication>
#include <QShortcut>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <memory>

using sorvanta::DeferredWebView;
using sorvanta::test::SpokenControl;
using sorvanta::test::visibleControls;

namespace {

enum class Shown { ByLoading, ByFindKey, ByDownload };

}  // namespace

Q_DECLARE_METATYPE(Shown)

class OverlaysInAccessibleTreeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Takes each request and never answers it, so the page keeps loading.
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        view_ = std::make_unique<DeferredWebView>(dialogs_, QStringList{QStringLiteral(BUILT_BROWSER_PLUGIN)});
        glContext_.install(*view_);
        view_->resize(600, 400);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        QTRY_VERIFY_WITH_TIMEOUT(view_->findChild<QWebEngineView*>() != nullptr, 20000);
    }

    void cleanupTestCase() { view_.reset(); }

    void overlayIsInTheTree_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("load line") << Shown::ByLoading << "Page load" << QAccessible::ProgressBar;
        QTest::newRow("status bubble") << Shown::ByLoading << "Status" << QAccessible::StaticText;
        QTest::newRow("find field") << Shown::ByFindKey << "Find in page" << QAccessible::EditableText;
        QTest::newRow("find bar's close") << Shown::ByFindKey << "Close find bar" << QAccessible::Button;
        QTest::newRow("download notice") << Shown::ByDownload << "Download" << QAccessible::Border;
    }
    void overlayIsInTheTree()
    {
        QFETCH(Shown, shown);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        switch (shown) {
        case Shown::ByLoading:
            view_->Navigate(QStringLiteral("http://127.0.0.1:%1/never-answered").arg(server_.serverPort()));
            QTRY_VERIFY_WITH_TIMEOUT(server_.hasPendingConnections(), 20000);
            break;
        case Shown::ByFindKey:
            // Without a window manager the window never becomes active, so the key's shortcut is fired itself.
            emit findShortcut()->activated();
            break;
        case Shown::ByDownload:
            view_->findChild<sorvanta::DownloadNotice*>()->showProgress(QStringLiteral("report.bin: 10%"));
            break;
        }
        QTRY_VERIFY2(visibleControls(*view_).contains(SpokenControl(name, role)), qPrintable(spokenList()));
    }

private:
    QShortcut* findShortcut() const
    {
        for (QShortcut* shortcut : view_->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(QKeySequence::Find))
                return shortcut;
        qFatal("no Ctrl+F in the browser");
    }

    QString spokenList() const
    {
        QStringList lines;
        for (const SpokenControl& control : visibleControls(*view_))
            lines << QStringLiteral("%1 (role 0x%2)").arg(control.first).arg(int(control.second), 0, 16);
        return lines.join(QStringLiteral(", "));
    }

    RecordingDialogs dialogs_;
    QTcpServer server_;
    // Shared the way the program shares it.
    sorvanta::SharedGlContext glContext_;
    std::unique_ptr<DeferredWebView> view_;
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
    OverlaysInAccessibleTreeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OverlaysInAccessibleTreeTest.moc"
