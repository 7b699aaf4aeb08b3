/*
 * Checks BrowserKeys on a real window holding a QTabBar and four navigation actions. Ctrl+digit,
 * Ctrl+Tab and Ctrl+Shift+Tab only ask for a tab through engineTabRequested; they are checked by
 * spying on that signal, not on the bar. The back, forward, refresh and stop keys act through
 * their actions, and Ctrl+L, Alt+D and F6 each emit keywordFieldRequested. The fixture waits for
 * the window to become active before any key is sent.
 */
#include "ui/BrowserKeys.h"

#include <QAction>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using sorvanta::BrowserKeys;

namespace {

// A window with a bar of `tabs` engine tabs, the `current` one selected, and
// the four navigation buttons.
struct KeysFixture {
    QWidget window;
    // The bar is owned by the window. The actions are declared before keys, so they already exist
    // when keys is built in the constructor's initialiser list.
    QTabBar* bar = new QTabBar(&window);
    QAction back{QStringLiteral("Back")};
    QAction forward{QStringLiteral("Forward")};
    QAction refresh{QStringLiteral("Refresh")};
    QAction stop{QStringLiteral("Stop")};
    BrowserKeys* keys;

    // Tabs are added after BrowserKeys is built, so it has to read the bar's tab count when a key
    // is pressed. The Ctrl+9 row with 12 tabs depends on this.
    KeysFixture(int tabs, int current)
        : keys(new BrowserKeys(window, {&back, &forward, &refresh, &stop}, *bar))
    {
        for (int i = 0; i < tabs; ++i)
            bar->addTab(QStringLiteral("Engine %1").arg(i + 1));
        bar->setCurrentIndex(current);
        // The actions are added to the window so their shortcuts work inside it.
        window.addActions({&back, &forward, &refresh, &stop});
        window.show();
        window.activateWindow();
        // Keys sent to a window that is not active would not reach its shortcuts, so the run stops
        // here.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }
};

}  // namespace

class EngineTabKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysPickAnExistingTab_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("current");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QList<int>>("requested");
        // Ctrl+digit asks for tab digit-1, but only if that tab exists, so Ctrl+5 on three tabs
        // asks for nothing.
        QTest::newRow("Ctrl+1") << 3 << 2 << QKeySequence(Qt::CTRL | Qt::Key_1) << QList<int>{0};
        QTest::newRow("Ctrl+3") << 3 << 0 << QKeySequence(Qt::CTRL | Qt::Key_3) << QList<int>{2};
        QTest::newRow("Ctrl+5 past the last tab") << 3 << 0 << QKeySequence(Qt::CTRL | Qt::Key_5) << QList<int>{};
        // Ctrl+9 asks for the last tab rather than the ninth: with 12 tabs that is index 11.
        QTest::newRow("Ctrl+9 is the last tab") << 12 << 0 << QKeySequence(Qt::CTRL | Qt::Key_9) << QList<int>{11};
        QTest::newRow("Ctrl+9 on an empty bar") << 0 << -1 << QKeySequence(Qt::CTRL | Qt::Key_9) << QList<int>{};
        // Ctrl+Tab from the last tab wraps to index 0, and Ctrl+Shift+Tab from the first wraps to
        // the last.
        QTest::newRow("Ctrl+Tab wraps to the first") << 3 << 2 << QKeySequence(Qt::CTRL | Qt::Key_Tab) << QList<int>{0};
        QTest::newRow("Ctrl+Shift+Tab wraps to the last")
            << 3 << 0 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << QList<int>{2};
        QTest::newRow("Ctrl+Tab on an empty bar") << 0 << -1 << QKeySequence(Qt::CTRL | Qt::Key_Tab) << QList<int>{};
    }

    void keysPickAnExistingTab()
    {
        QFETCH(int, tabs);
        QFETCH(int, current);
        QFETCH(QKeySequence, keys);
        QFETCH(QList<int>, requested);
        KeysFixture f(tabs, current);
        QSignalSpy spy(f.keys, &BrowserKeys::engineTabRequested);
        QTest::keySequence(&f.window, keys);
        QList<int> got;
        // Collects the tab index from each emission; an empty list means nothing was asked.
        for (const QList<QVariant>& call : spy)
            got << call.first().toInt();
        QCOMPARE(got, requested);
    }

    // A disabled button keeps its key from acting: the key is the button's own.
    void navigationKeysAreTheButtons()
    {
        KeysFixture f(1, 0);
        QSignalSpy backs(&f.back, &QAction::triggered);
        QTest::keySequence(&f.window, QKeySequence(Qt::ALT | Qt::Key_Left));
        QCOMPARE(backs.count(), 1);
        // With its action disabled, Alt+Left no longer triggers back, which shows the key belongs
        // to the action.
        f.back.setEnabled(false);
        QTest::keySequence(&f.window, QKeySequence(Qt::ALT | Qt::Key_Left));
        QCOMPARE(backs.count(), 1);
        // Each button's tooltip gives its key in brackets after the action's text.
        QCOMPARE(f.refresh.toolTip(), QStringLiteral("Refresh (F5)"));
        QCOMPARE(f.stop.toolTip(), QStringLiteral("Stop (Esc)"));
    }

    void fieldKeysAskForTheKeywordField()
    {
        KeysFixture f(1, 0);
        QSignalSpy field(f.keys, &BrowserKeys::keywordFieldRequested);
        // Each of the three keys must emit the request once, for three in all.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::Key_F6)})
            QTest::keySequence(&f.window, keys);
        QCOMPARE(field.count(), 3);
    }
};

QTEST_MAIN(EngineTabKeysTest)
#include "EngineTabKeysTest.moc"
