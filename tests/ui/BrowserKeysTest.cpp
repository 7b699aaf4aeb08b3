/*
 * Drives the main window through its keyboard shortcuts and browser-view signals, and checks that
 * each one behaves like the matching button, tab press or search. KeysFixture wraps
 * MainWindowFixture with a shown, active window, three engines and text in the keyword field, and
 * adds helpers to press keys, click Search and read back what the user can see of the navigation.
 * The data-driven slots build a fresh fixture per row; in the key-versus-button test, two fixtures
 * run the same steps so their states can be compared.
 */
#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

using sorvanta::TForm1;

namespace {

// A shown, active window with the three engines and "red apple" typed in.
struct KeysFixture : MainWindowFixture {
    // Bound in the constructor to the window startActive returns, so it lives as long as the
    // fixture that owns that window.
    TForm1& form;

    // The comma operator writes the three engines first and only then starts the window, so the
    // engines are in place before it opens; form binds to startActive's result alone.
    KeysFixture() : form((writeThreeEngines(), startActive())) { field()->setText(QStringLiteral("red apple")); }

    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }

    // With no widget given, the key goes to the keyword field.
    void press(QKeyCombination keys, QWidget* at = nullptr) const
    {
        // Focus is given before the click so the key arrives as it would from a user working in
        // that widget.
        QWidget* target = at ? at : field();
        target->setFocus();
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }

    void search() const { QTest::mouseClick(find<QWidget>("Button_Search"), Qt::LeftButton); }

    // What a user can see of the navigation: the browser's requests, the
    // counters and whether Back and Forward are enabled.
    QString navigationState() const
    {
        // Produces one string of the form "requests | back N forward M | BF", with "-" in place of
        // B or F for a disabled button, so one QCOMPARE covers all four at once.
        return QStringLiteral("%1 | back %2 forward %3 | %4%5")
            .arg(browser->requests.join(QLatin1Char(',')))
            .arg(form.searchState().BackCount)
            .arg(form.searchState().ForwardCount)
            .arg(toolButton(1)->isEnabled() ? "B" : "-", toolButton(2)->isEnabled() ? "F" : "-");
    }
};

using Steps = std::function<void(KeysFixture&)>;

}  // namespace

class BrowserKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the steps run before the key, the key itself, and the tool button it should
    // match: 1 is Back, 2 Forward, 3 Refresh.
    void keysDoWhatTheirButtonsDo_data()
    {
        QTest::addColumn<Steps>("before");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<int>("button");
        // Two searches give one page to go back to; adding a Back gives one page to go forward to.
        const Steps twoSearches = [](KeysFixture& f) { f.search(); f.search(); };
        const Steps searchesAndBack = [](KeysFixture& f) { f.search(); f.search(); f.toolButton(1)->trigger(); };
        const Steps nothing = [](KeysFixture&) {};
        QTest::newRow("Alt+Left") << twoSearches << (Qt::ALT | Qt::Key_Left) << 1;
        QTest::newRow("Alt+Right") << searchesAndBack << (Qt::ALT | Qt::Key_Right) << 2;
        QTest::newRow("F5") << twoSearches << QKeyCombination(Qt::Key_F5) << 3;
        QTest::newRow("Ctrl+R") << twoSearches << (Qt::CTRL | Qt::Key_R) << 3;
        // Disabled Back and Forward keep their keys from acting too.
        QTest::newRow("Alt+Left at start") << nothing << (Qt::ALT | Qt::Key_Left) << 1;
        QTest::newRow("Alt+Right at start") << nothing << (Qt::ALT | Qt::Key_Right) << 2;
        QTest::newRow("Alt+Right with nothing ahead") << twoSearches << (Qt::ALT | Qt::Key_Right) << 2;
    }
    // Two separate fixtures run the same steps, one ending with the key and one with the button;
    // equal navigation states mean the key did exactly what the button does, and nothing at all
    // where the button is disabled.
    void keysDoWhatTheirButtonsDo()
    {
        QFETCH(Steps, before);
        QFETCH(QKeyCombination, keys);
        QFETCH(int, button);

        KeysFixture byKey;
        before(byKey);
        byKey.press(keys);
        KeysFixture byButton;
        before(byButton);
        // A click on a disabled button does nothing, as the user sees it.
        if (byButton.toolButton(button)->isEnabled())
            byButton.toolButton(button)->trigger();

        QCOMPARE(byKey.navigationState(), byButton.navigationState());
        QVERIFY(byKey.dialogs.errors.isEmpty());
    }

    // The key is pressed in the browser view, not the keyword field, and still goes back one page.
    void keysActFromThePageToo()
    {
        KeysFixture f;
        f.search();
        f.search();
        f.press(Qt::ALT | Qt::Key_Left, f.browser);
        QCOMPARE(f.browser->requests.last(), QStringLiteral("back"));
        QCOMPARE(f.form.searchState().BackCount, 1);
    }

    // Escape first closes an open find bar or full screen and stops loading only when nothing is
    // open; idle, it does neither.
    void escapeClosesWhatIsOpenBeforeItStops_data()
    {
        QTest::addColumn<bool>("overlayOpen");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("overlayAfter");
        QTest::newRow("find bar or full screen open while loading") << true << true << false << false;
        QTest::newRow("loading") << false << true << true << false;
        QTest::newRow("idle") << false << false << false << false;
    }
    void escapeClosesWhatIsOpenBeforeItStops()
    {
        QFETCH(bool, overlayOpen);
        QFETCH(bool, loading);
        QFETCH(bool, stops);
        QFETCH(bool, overlayAfter);
        KeysFixture f;
        f.browser->overlayOpen = overlayOpen;
        f.browser->loading = loading;
        f.press(QKeyCombination(Qt::Key_Escape), f.browser);
        QCOMPARE(f.browser->requests.contains(QStringLiteral("stop")), stops);
        QCOMPARE(f.browser->overlayOpen, overlayAfter);
    }

    void keysPickTheKeywordField_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Ctrl+L") << (Qt::CTRL | Qt::Key_L);
        QTest::newRow("Alt+D") << (Qt::ALT | Qt::Key_D);
        QTest::newRow("F6") << QKeyCombination(Qt::Key_F6);
    }
    // Pressed from the page, each key moves focus to the keyword field, selects all of its text
    // and sends nothing to the browser.
    void keysPickTheKeywordField()
    {
        QFETCH(QKeyCombination, keys);
        KeysFixture f;
        f.press(keys, f.browser);
        QVERIFY(f.field()->hasFocus());
        QCOMPARE(f.field()->selectedText(), QStringLiteral("red apple"));
        QVERIFY(f.browser->requests.isEmpty());
    }

    void engineKeysSearchAsAPressOnTheTab_data()
    {
        QTest::addColumn<int>("startTab");
        QTest::addColumn<QKeyCombination>("keys");
        // A row with an empty address expects no navigation at all.
        QTest::addColumn<QString>("address");  // empty: no search
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("Ctrl+1") << 1 << (Qt::CTRL | Qt::Key_1) << "http://127.0.0.1/a?q=red+apple" << 0;
        QTest::newRow("Ctrl+2") << 0 << (Qt::CTRL | Qt::Key_2) << "http://127.0.0.1/b?q=red+apple" << 1;
        QTest::newRow("Ctrl+3") << 0 << (Qt::CTRL | Qt::Key_3) << "http://127.0.0.1/c?q=red+apple" << 2;
        // With three engines, Ctrl+9 picks the last tab rather than a ninth one.
        QTest::newRow("Ctrl+9 is the last") << 0 << (Qt::CTRL | Qt::Key_9) << "http://127.0.0.1/c?q=red+apple" << 2;
        // Ctrl+4 names a tab that does not exist, so nothing is searched and the selection stays
        // where it was.
        QTest::newRow("Ctrl+4 past the last") << 0 << (Qt::CTRL | Qt::Key_4) << "" << 0;
        QTest::newRow("Ctrl+Tab") << 0 << (Qt::CTRL | Qt::Key_Tab) << "http://127.0.0.1/b?q=red+apple" << 1;
        QTest::newRow("Ctrl+Tab wraps") << 2 << (Qt::CTRL | Qt::Key_Tab) << "http://127.0.0.1/a?q=red+apple" << 0;
        // Qt reports Shift+Tab as Key_Backtab, so the row uses that key with the Shift modifier.
        QTest::newRow("Ctrl+Shift+Tab wraps")
            << 0 << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << "http://127.0.0.1/c?q=red+apple" << 2;
        QTest::newRow("Ctrl+Shift+Tab") << 2 << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
                                        << "http://127.0.0.1/b?q=red+apple" << 1;
    }
    // A key that picks an engine must also search, log the keywords and set the caption, just as a
    // press on that tab does.
    void engineKeysSearchAsAPressOnTheTab()
    {
        QFETCH(int, startTab);
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, address);
        QFETCH(int, selectedAfter);
        KeysFixture f;
        f.tabBar()->setCurrentIndex(startTab);
        f.press(keys);
        QCOMPARE(f.browser->navigations(), address.isEmpty() ? QStringList() : QStringList{address});
        QCOMPARE(f.tabBar()->currentIndex(), selectedAfter);
        if (!address.isEmpty()) {
            QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 - red apple"));
            QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("red apple\r\n"));
            // The next search goes to the same engine, as after a press on its tab.
            f.search();
            QCOMPARE(f.browser->navigations().last(), address);
        }
    }

    // Pressing tab 1 already searched "red apple", so requests are cleared to leave only the page
    // menu's navigation; that search also explains the first log line and the Back count of 2.
    void pageMenuSearchIsAnOrdinarySearch()
    {
        KeysFixture f;
        f.pressTab(1);
        QCOMPARE(f.browser->engineName, QStringLiteral("Beta"));
        f.browser->requests.clear();
        emit f.browser->searchRequested(QStringLiteral("green tea"));
        QCOMPARE(f.field()->text(), QStringLiteral("green tea"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/b?q=green+tea"});
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("red apple\r\ngreen tea\r\n"));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 - green tea"));
        QCOMPARE(f.form.searchState().BackCount, 2);
    }

    // A link from the page menu goes to the desktop shell, not to the view.
    void pageMenuOpensLinksInTheDesktopBrowser()
    {
        KeysFixture f;
        emit f.browser->openLinkExternally(QStringLiteral("http://127.0.0.1/x?y=1"));
        QCOMPARE(f.shell.webAddresses, QStringList{"http://127.0.0.1/x?y=1"});
        QVERIFY(f.browser->requests.isEmpty());
    }

    // The view's engine name follows the selected tab, whether chosen at start or by Ctrl+3.
    void viewKnowsTheSelectedEngine()
    {
        KeysFixture f;
        QCOMPARE(f.browser->engineName, QStringLiteral("Alpha"));
        f.press(Qt::CTRL | Qt::Key_3);
        QCOMPARE(f.browser->engineName, QStringLiteral("Gamma"));
    }
};

QTEST_MAIN(BrowserKeysTest)
#include "BrowserKeysTest.moc"
