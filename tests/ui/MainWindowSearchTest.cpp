/*
 * Drives the main window through Qt Test to check how a keyword search starts, what it sends to
 * the recording browser, and what it leaves behind: the caption, the keyword log, the sorted
 * keyword list, the Back/Forward counters and the error dialogs. SearchFixture builds on
 * MainWindowFixture. It writes three engines to settings before the window starts, then fills the
 * keyword field. Trigger names four ways to start a search, so data-driven rows can share one test
 * body. Each slot builds its own fixture, so no state carries between rows; results are read from
 * the fixture's recorded browser requests, dialogs and files.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using sorvanta::TForm1;

namespace {

// Each value maps to one input path in trigger(). PressOnTab clicks the second tab, so its rows
// expect the second engine's address (path /b) instead of /a.
enum class Trigger { SearchButton, EnterInField, EnterOnFocusedButton, PressOnTab };

// A shown window with the three engines and a keyword field holding `keywords`.
struct SearchFixture : MainWindowFixture {
    TForm1& form;

    // The comma operator writes the three-engine settings before startActive() builds the window,
    // so the window reads them at start. The reference has to be bound in the initializer list,
    // which is why both calls share it. The empty default leaves the field blank, as several tests
    // need.
    explicit SearchFixture(const QString& keywords = QString()) : form((writeThreeEngines(), startActive()))
    {
        // setText fills the field without key events, so no search starts here.
        field()->setText(keywords);
    }

    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    QPushButton* searchButton() const { return find<QPushButton>("Button_Search"); }

    // Focus is given first so that any handling which depends on the focused widget sees the
    // target as focused.
    void pressEnterIn(QWidget* target) const
    {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }

    void trigger(Trigger how) const
    {
        switch (how) {
        case Trigger::SearchButton: QTest::mouseClick(searchButton(), Qt::LeftButton); break;
        case Trigger::EnterInField: pressEnterIn(field()); break;
        case Trigger::EnterOnFocusedButton: pressEnterIn(searchButton()); break;
        case Trigger::PressOnTab: pressTab(1); break;
        }
    }
};

}  // namespace

class MainWindowSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the idle state after start. The caption has no keywords, and Back, Forward and Search
    // are disabled. Tool buttons 3, 4, 6 and 12 are enabled and button 5 is hidden. Both counters
    // are zero, and nothing has been requested or reported.
    void startsWithTitleAndButtonsAsLaidOut()
    {
        SearchFixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3"));
        QCOMPARE(f.form.windowIconText(), QStringLiteral("Sorvanta v.3"));
        QVERIFY(!f.toolButton(1)->isEnabled());
        QVERIFY(!f.toolButton(2)->isEnabled());
        QVERIFY(!f.searchButton()->isEnabled());
        // QVERIFY2 prints the button number, so a failing check names the button.
        for (int number : {3, 4, 6, 12})
            QVERIFY2(f.toolButton(number)->isEnabled(), qPrintable(QString::number(number)));
        QVERIFY(!f.toolButton(5)->isVisible());
        QCOMPARE(f.form.searchState().BackCount, 0);
        QCOMPARE(f.form.searchState().ForwardCount, 0);
        QVERIFY(f.browser->requests.isEmpty());
        QVERIFY(f.dialogs.errors.isEmpty());
        QVERIFY(f.dialogs.informations.isEmpty());
    }

    void everyTriggerSearchesOnceWithItsEngine_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("address");
        QTest::newRow("Search button") << Trigger::SearchButton << "http://127.0.0.1/a?q=red+apple+pie";
        QTest::newRow("Enter in the field") << Trigger::EnterInField << "http://127.0.0.1/a?q=red+apple+pie";
        QTest::newRow("Enter on the focused button")
            << Trigger::EnterOnFocusedButton << "http://127.0.0.1/a?q=red+apple+pie";
        QTest::newRow("press on the second tab") << Trigger::PressOnTab << "http://127.0.0.1/b?q=red+apple+pie";
    }
    // Every trigger row must produce exactly one navigate request and the caption with the
    // keywords. It must also write one CRLF-terminated line to the keyword log, put the keywords
    // at row 0 of the sorted list, and leave both counters at 1.
    void everyTriggerSearchesOnceWithItsEngine()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QString, address);
        SearchFixture f(QStringLiteral("red apple pie"));

        f.trigger(trigger);

        // Comparing the whole list also proves that the search ran once, not once per key event.
        QCOMPARE(f.browser->requests, QStringList{"navigate " + address});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 - red apple pie"));
        QCOMPARE(f.form.windowIconText(), QStringLiteral("Sorvanta v.3 - red apple pie"));
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("red apple pie\r\n"));
        QCOMPARE(f.find<QListView>("KeywordsSorted")->model()->index(0, 0).data().toString(), QStringLiteral("red apple pie"));
        QCOMPARE(f.form.searchState().BackCount, 1);
        QCOMPARE(f.form.searchState().ForwardCount, 1);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    // Return inside the browser, or inside a focusable child standing for a form field in the
    // page, must reach the page only. No request is recorded, no keyword log file is created and
    // the caption stays bare.
    void enterInThePageGoesToThePageAlone()
    {
        SearchFixture f(QStringLiteral("red apple pie"));
        auto* pageField = new QWidget(f.browser);  // a form field inside the page
        pageField->setFocusPolicy(Qt::StrongFocus);
        pageField->show();

        for (QWidget* target : {static_cast<QWidget*>(f.browser), pageField})
            f.pressEnterIn(target);

        QVERIFY(f.browser->requests.isEmpty());
        QVERIFY(!QFile::exists(f.keywordLogPath()));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3"));
    }

    void emptyFieldSearchesNothing_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::newRow("Enter") << Trigger::EnterInField;
        QTest::newRow("press on a tab") << Trigger::PressOnTab;
    }
    // With an empty field, neither Return nor a tab press searches. The log file must not exist
    // and Back stays disabled.
    void emptyFieldSearchesNothing()
    {
        QFETCH(Trigger, trigger);
        SearchFixture f;

        f.trigger(trigger);

        QVERIFY(f.browser->requests.isEmpty());
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3"));
        QVERIFY(!QFile::exists(f.keywordLogPath()));
        QCOMPARE(f.form.searchState().BackCount, 0);
        QVERIFY(!f.toolButton(1)->isEnabled());
    }

    // Pressing the third tab (index 2) with an empty field still makes it the current engine, so a
    // later search goes to path /c.
    void pressOnATabWithEmptyFieldStillPicksTheEngine()
    {
        SearchFixture f;
        f.pressTab(2);
        f.field()->setText(QStringLiteral("x"));
        QTest::mouseClick(f.searchButton(), Qt::LeftButton);
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/c?q=x"});
    }

    void searchButtonIsEnabledWhileTheFieldHoldsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a letter") << "a" << 0 << true;
        QTest::newRow("blanks only") << "  " << 0 << true;
        QTest::newRow("typed and deleted again") << "ab" << 2 << false;
    }
    // The button follows whether the field is non-empty, not whether it holds visible text. Two
    // blanks enable it, while typing two letters and erasing both disables it again.
    void searchButtonIsEnabledWhileTheFieldHoldsText()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(bool, enabled);
        SearchFixture f;
        // keyClicks sends real key events, so the enabling must come from the field's reaction to
        // typed text, not from setText.
        f.field()->setFocus();
        QTest::keyClicks(f.field(), typed);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(f.field(), Qt::Key_Backspace);
        QCOMPARE(f.searchButton()->isEnabled(), enabled);
    }

    // Each blank becomes one plus sign in the query, including leading, trailing and doubled
    // blanks, so " a  b " becomes "+a++b+". The caption keeps the text unchanged after " - ".
    void blanksOnlySearchAsPlusSigns()
    {
        SearchFixture f(QStringLiteral(" a  b "));
        QTest::mouseClick(f.searchButton(), Qt::LeftButton);
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/a?q=+a++b+"});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 -  a  b "));
    }

    // s: search, b: Back, f: Forward, r: Refresh, t: Stop
    void countersDriveBackAndForward_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("backCount");
        QTest::addColumn<int>("forwardCount");
        QTest::addColumn<bool>("backEnabled");
        QTest::addColumn<bool>("forwardEnabled");
        QTest::newRow("one search") << "s" << 1 << 1 << false << false;
        QTest::newRow("two searches") << "ss" << 2 << 1 << true << false;
        QTest::newRow("two searches, Back") << "ssb" << 1 << 2 << false << true;
        QTest::newRow("two searches, Back, Forward") << "ssbf" << 2 << 1 << true << false;
        QTest::newRow("three searches, Back twice") << "sssbb" << 1 << 3 << false << true;
        QTest::newRow("then a new search") << "sssbbs" << 2 << 1 << true << false;
        QTest::newRow("Refresh and Stop change nothing") << "ssbrt" << 1 << 2 << false << true;
    }
    // Replays the step string, then checks the recorded calls and the counters. A search adds one
    // to BackCount and sets ForwardCount to 1. Back moves one from BackCount to ForwardCount, and
    // Forward does the reverse. In every row, a button is enabled exactly when its count is above
    // 1. For "sssbbs", three searches give 3/1, two Backs give 1/3, and the new search gives 2/1.
    void countersDriveBackAndForward()
    {
        QFETCH(QString, steps);
        QFETCH(int, backCount);
        QFETCH(int, forwardCount);
        QFETCH(bool, backEnabled);
        QFETCH(bool, forwardEnabled);
        SearchFixture f(QStringLiteral("k"));
        QStringList expected;
        for (QChar step : steps) {
            switch (step.unicode()) {
            // Each step appends the request string it is expected to cause, in step order.
            case 's': f.searchButton()->click(); expected << "navigate http://127.0.0.1/a?q=k"; break;
            case 'b': f.toolButton(1)->trigger(); expected << "back"; break;
            case 'f': f.toolButton(2)->trigger(); expected << "forward"; break;
            case 'r': f.toolButton(3)->trigger(); expected << "refresh"; break;
            case 't': f.toolButton(4)->trigger(); expected << "stop"; break;
            }
        }
        QCOMPARE(f.browser->requests, expected);
        QCOMPARE(f.form.searchState().BackCount, backCount);
        QCOMPARE(f.form.searchState().ForwardCount, forwardCount);
        QCOMPARE(f.toolButton(1)->isEnabled(), backEnabled);
        QCOMPARE(f.toolButton(2)->isEnabled(), forwardEnabled);
    }

    // A refused navigation shows one error naming the request and leaves the caption, the log and
    // the counters as they were. Later, a refused Back after two good searches keeps the counts at
    // 2 and 1, so Back stays enabled and Forward disabled.
    void failingBrowserIsReportedAndLeavesTheCounters()
    {
        SearchFixture f(QStringLiteral("k"));
        // The searches after this call succeed, as the final error count of 2 shows.
        f.browser->failNext = true;
        f.searchButton()->click();
        QCOMPARE(f.dialogs.errors, QStringList{"The browser refused: navigate http://127.0.0.1/a?q=k"});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3"));
        QVERIFY(!QFile::exists(f.keywordLogPath()));

        f.searchButton()->click();
        f.searchButton()->click();
        f.browser->failNext = true;
        f.toolButton(1)->trigger();
        QCOMPARE(f.dialogs.errors.size(), 2);
        QCOMPARE(f.form.searchState().BackCount, 2);
        QCOMPARE(f.form.searchState().ForwardCount, 1);
        QVERIFY(f.toolButton(1)->isEnabled());
        QVERIFY(!f.toolButton(2)->isEnabled());
    }

    // The page is still requested and the caption is updated. The failed log write is reported
    // with the log path, BackCount stays 0, and the window stays open.
    void unwritableKeywordLogIsReportedAfterThePageWasRequested()
    {
        SearchFixture f(QStringLiteral("k"));
        // A directory at the log path makes writing the log fail.
        QVERIFY(QDir().mkdir(f.keywordLogPath()));
        f.searchButton()->click();
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/a?q=k"});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 - k"));
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].contains(f.keywordLogPath()), qPrintable(f.dialogs.errors[0]));
        QCOMPARE(f.form.searchState().BackCount, 0);
        QVERIFY(f.form.isVisible());
    }

    // Button 6 starts the program beside the executable, with .exe added on Windows, and button 12
    // opens a web address. Both go through the recorded shell, and neither reaches the browser.
    void launchesGoThroughTheDesktop()
    {
        SearchFixture f;
        f.toolButton(6)->trigger();
        f.toolButton(12)->trigger();
#ifdef Q_OS_WIN
        QCOMPARE(f.shell.programs, QStringList{f.path("Tamrin.exe")});
#else
        QCOMPARE(f.shell.programs, QStringList{f.path("Tamrin")});
#endif
        QCOMPARE(f.shell.webAddresses, QStringList{"http://www.example.com/"});
        QVERIFY(f.browser->requests.isEmpty());
    }
};

QTEST_MAIN(MainWindowSearchTest)
#include "MainWindowSearchTest.moc"
