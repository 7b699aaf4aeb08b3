/*
 * Checks the main window's private session, which the fixture reaches through two checkable
 * actions it calls the tray item and the list item. Switching it on from either action checks
 * both, sends setPrivate to the browser, adds " (Private)" to the title, and makes searches
 * navigate without appending to the keyword log or statistics and without showing or counting
 * suggestions. Each test builds its own PrivateFixture, which writes settings and history before
 * the window starts, so the files can be compared before and after. The last test drives
 * ComparePanes on its own, checking that setPrivate reaches the main view, every open pane and
 * panes opened later.
 */
#include "MainWindowFixture.h"

#include "ui/ComparePanes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

// A window in March 2007 with one engine and a month's history already written.
struct PrivateFixture : MainWindowFixture {
    PrivateFixture()
    {
        writeSettings({{QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST")}});
        writeKeywordLog({QStringLiteral("apple"), QStringLiteral("pear")});
        // Statistics lines are "count|keyword" with a three-digit count, so apple and pear each
        // start with one search.
        writeStatistics({QStringLiteral("001|apple"), QStringLiteral("001|pear")});
    }

    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    QAction* trayItem() const { return find<QAction>("PrivateSession2"); }
    QAction* listItem() const { return find<QAction>("PrivateSession1"); }
    // Any string other than "tray" picks the list item, which lets the data rows name the action
    // by a word.
    QAction* item(const QString& which) const { return which == QLatin1String("tray") ? trayItem() : listItem(); }

    void search(const QString& keywords) const
    {
        field()->setText(keywords);
        // Return in the keyword field is what submits the keywords to the engine.
        QTest::keyClick(field(), Qt::Key_Return);
    }

    // Both files are joined into one value, so a write to either one changes it and a single
    // comparison covers the whole history.
    QByteArray history() const { return readFile(keywordLogPath()) + "|" + readFile(statisticsPath()); }
};

}  // namespace

class PrivateSessionTest : public QObject {
    Q_OBJECT
private slots:
    // The four rows cover every pairing of the action that turns the session on with the one that
    // turns it off.
    void theTwoItemsStayInStep_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("on and off from the tray") << "tray" << "tray";
        QTest::newRow("on and off from the list") << "list" << "list";
        QTest::newRow("on from the tray, off from the list") << "tray" << "list";
        QTest::newRow("on from the list, off from the tray") << "list" << "tray";
    }
    void theTwoItemsStayInStep()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        PrivateFixture f;
        f.startActive();
        QVERIFY(f.trayItem()->isCheckable());
        QVERIFY(f.listItem()->isCheckable());
        QCOMPARE(f.trayItem()->text(), QStringLiteral("Private Session"));
        QVERIFY(!f.trayItem()->isChecked());
        QVERIFY(!f.listItem()->isChecked());
        // No setPrivate is sent at a normal start, so each toggle below adds exactly one entry to
        // this record.
        QVERIFY(f.browser->privacy.isEmpty());

        f.item(on)->trigger();
        QVERIFY(f.trayItem()->isChecked());
        QVERIFY(f.listItem()->isChecked());
        // A single true shows that the browser is told once, even though both actions change their
        // checked state.
        QCOMPARE(f.browser->privacy, QList<bool>{true});
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 (Private)"));

        f.item(off)->trigger();
        QVERIFY(!f.trayItem()->isChecked());
        QVERIFY(!f.listItem()->isChecked());
        QCOMPARE(f.browser->privacy, (QList<bool>{true, false}));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3"));
    }

    void aPrivateSearchNavigatesAndWritesNothing()
    {
        PrivateFixture f;
        f.startActive();
        // Taken before the session turns private, so the comparison shows that the private search
        // wrote nothing.
        const QByteArray before = f.history();
        f.trayItem()->trigger();
        f.search(QStringLiteral("red apple"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=red+apple"});
        QCOMPARE(f.history(), before);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 - red apple (Private)"));
        QCOMPARE(f.window->windowIconText(), QStringLiteral("Sorvanta v.3 - red apple (Private)"));
        QVERIFY(f.dialogs.errors.isEmpty());

        // Leaving keeps the keywords in the title, and the next search counts again.
        f.listItem()->trigger();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 - red apple"));
        f.search(QStringLiteral("plum"));
        // After leaving, "plum" is appended with CRLF line ends, and "red apple" never reached the
        // log.
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\nplum\r\n"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 - plum"));
    }

    void noSuggestionShowsOrCountsWhilePrivate()
    {
        PrivateFixture f;
        f.startActive();
        f.field()->setFocus();
        QTest::keyClicks(f.field(), "a");
        const auto* suggestions = f.find<QListWidget>("KeywordSuggestions");
        // Loaded once in the normal session, so what follows shows or not at once.
        QTRY_VERIFY(suggestions->isVisible());
        QTest::keyClick(f.field(), Qt::Key_Escape);
        f.field()->clear();

        // While private, typing the same "a" that showed suggestions before must show nothing.
        f.trayItem()->trigger();
        f.field()->setFocus();
        QTest::keyClicks(f.field(), "a");
        QVERIFY(!suggestions->isVisible());
        f.search(QStringLiteral("zebra"));

        f.trayItem()->trigger();
        f.field()->clear();
        f.field()->setFocus();
        // "ze" matches only zebra, which was searched privately and so was never counted; "pe"
        // matches pear from the fixture's history, showing that suggestions work again.
        QTest::keyClicks(f.field(), "ze");
        QVERIFY(!suggestions->isVisible());
        f.field()->clear();
        QTest::keyClicks(f.field(), "pe");
        QVERIFY(suggestions->isVisible());
    }

    void theCommandLineStartsPrivate()
    {
        PrivateFixture f;
        // Set before the start, as the command-line option would be.
        f.startPrivate = true;
        f.startActive();
        QVERIFY(f.trayItem()->isChecked());
        QVERIFY(f.listItem()->isChecked());
        QCOMPARE(f.browser->privacy, QList<bool>{true});
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 (Private)"));
        const QByteArray before = f.history();
        f.search(QStringLiteral("secret"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=secret"});
        QCOMPARE(f.history(), before);

        // Not remembered: the next start is a normal one.
        f.window->close();
        // "rivate" matches both "Private" and "private", so no spelling of the mode was saved to
        // settings.
        QVERIFY(!f.readFile(f.settingsPath()).contains("rivate"));
        f.startPrivate = false;
        f.start();
        QVERIFY(!f.trayItem()->isChecked());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3"));
    }

    void comparePanesFollowTheSession()
    {
        auto* main = new RecordingWebView;
        QList<RecordingWebView*> others;
        // The factory is called once per pane opened, so others[0] belongs to the first open and
        // others[1] to the second.
        sorvanta::ComparePanes panes(*main, [&others] {
            others.append(new RecordingWebView);
            return others.constLast();
        });
        const QList<sorvanta::PaneEngine> engines{{QStringLiteral("B"), {QStringLiteral("http://127.0.0.1/b")}}};
        panes.open(QStringLiteral("A"), engines);
        // A pane opened in a normal session gets no setPrivate call.
        QVERIFY(others[0]->privacy.isEmpty());

        panes.setPrivate(true);
        QCOMPARE(main->privacy, QList<bool>{true});
        QCOMPARE(others[0]->privacy, QList<bool>{true});
        // Opened while private: private before it loads anything.
        panes.open(QStringLiteral("A"), engines);
        QCOMPARE(others[1]->privacy, QList<bool>{true});
        // The pane's only navigation comes after its single setPrivate(true), so nothing loads
        // before it is private.
        QCOMPARE(others[1]->navigations(), QStringList{"http://127.0.0.1/b"});

        panes.setPrivate(false);
        QCOMPARE(main->privacy, (QList<bool>{true, false}));
        QCOMPARE(others[1]->privacy, (QList<bool>{true, false}));
    }
};

QTEST_MAIN(PrivateSessionTest)
#include "PrivateSessionTest.moc"
