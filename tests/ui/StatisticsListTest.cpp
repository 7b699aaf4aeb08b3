/*
 * Tests the keyword statistics list: clicks on the Label_Searched caption cycle through four
 * views, and the list's contents follow the chosen view. Clicking an entry or moving to it with
 * the arrow keys searches that keyword, increments its tally in the statistics file and keeps the
 * current view. ListFixture writes the month's log and statistics before startActive, and
 * entries() reads the model instead of the screen. The last test puts a folder where the
 * statistics file should be, so reading fails, and checks that one error names it and the tabs
 * still load.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QTabBar>
#include <QTest>

using sorvanta::TForm1;

namespace {

// A shown window with one engine and a statistics file for the month.
struct ListFixture : MainWindowFixture {
    // Set by startActive in the constructor; points at the fixture's window.
    TForm1* form = nullptr;

    // `log` is the month's keyword log and `statistics` its tally.
    ListFixture(const QStringList& log, const QStringList& statistics)
    {
        writeSettings({{QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST")}});
        // An empty list writes no file at all, which the tests without statistics rely on.
        if (!log.isEmpty())
            writeKeywordLog(log);
        if (!statistics.isEmpty())
            writeStatistics(statistics);
        form = &startActive();
    }

    QLabel* label() const { return find<QLabel>("Label_Searched"); }
    QListView* list() const { return find<QListView>("KeywordsSorted"); }
    int count() const { return list()->model()->rowCount(); }

    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts << list()->model()->index(i, 0).data().toString();
        return texts;
    }

    void clickEntry(const QString& text) const
    {
        // Searches every row for an exact match and stops the test unless exactly one is found, so
        // a misspelt or repeated entry never leads to a click on the wrong row.
        const QModelIndexList found = list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, text, -1,
                                                             Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("no single entry %s", qPrintable(text));
        // The click goes to the viewport at the centre of the entry's rectangle, since the
        // viewport receives the list's mouse events.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(found[0]).center());
    }
};

// linux is searched three times, zebra twice and apple once, matching the tallies below.
const QStringList ThreeKeywordsLog{"linux", "zebra", "apple", "linux", "zebra", "linux"};
const QStringList ThreeKeywords{"001|apple", "002|zebra", "003|linux"};

}  // namespace

class StatisticsListTest : public QObject {
    Q_OBJECT
private slots:
    void labelClicksCycleTheViews_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        const QStringList byCount{"linux", "zebra", "apple"};
        const QStringList alphabetical{"apple", "linux", "zebra"};
        // The list starts in view 4, and the views wrap: five clicks land on view 1 again. The
        // trailing space in the alphabetical caption is part of the expected text.
        QTest::newRow("start") << 0 << "4. Keywords - Alphabetical " << alphabetical;
        QTest::newRow("one click") << 1 << "1. Keywords - Most Searched" << byCount;
        QTest::newRow("two clicks") << 2 << "2. Keywords - Top 20" << byCount;
        QTest::newRow("three clicks") << 3 << "3. Keywords - Top 10" << byCount;
        QTest::newRow("four clicks") << 4 << "4. Keywords - Alphabetical " << alphabetical;
        QTest::newRow("five clicks") << 5 << "1. Keywords - Most Searched" << byCount;
    }
    void labelClicksCycleTheViews()
    {
        QFETCH(int, clicks);
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);
        ListFixture f(ThreeKeywordsLog, ThreeKeywords);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(f.label(), Qt::LeftButton);
        QCOMPARE(f.label()->text(), caption);
        QCOMPARE(f.entries(), entries);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void topTenShowsTheTenMostSearched()
    {
        QStringList lines;
        // Gives k01 a count of 001 up to k12 with 012, so the Top 10 runs from k12 down to k03 and
        // leaves out k01 and k02.
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("%1|k%2").arg(i, 3, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0'));
        ListFixture f({}, lines);
        // Three clicks from the alphabetical start reach view 3.
        for (int view = 1; view <= 3; ++view)
            QTest::mouseClick(f.label(), Qt::LeftButton);
        QCOMPARE(f.label()->text(), QStringLiteral("3. Keywords - Top 10"));
        QCOMPARE(f.entries().size(), 10);
        QCOMPARE(f.entries().first(), QStringLiteral("k12"));
        QCOMPARE(f.entries().last(), QStringLiteral("k03"));
    }

    void withoutStatisticsTheLabelCyclesAndTheListStaysEmpty()
    {
        ListFixture f({}, {});
        QTest::mouseClick(f.label(), Qt::LeftButton);
        QCOMPARE(f.label()->text(), QStringLiteral("1. Keywords - Most Searched"));
        QCOMPARE(f.count(), 0);
        // The list stays shown even with no rows.
        QVERIFY(f.list()->isVisible());
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void clickOnAnEntrySearchesItInTheSameView()
    {
        ListFixture f(ThreeKeywordsLog, ThreeKeywords);
        f.clickEntry(QStringLiteral("zebra"));
        QCOMPARE(f.find<QLineEdit>("LE_KeywordsSearch")->text(), QStringLiteral("zebra"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=zebra"});
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Sorvanta v.3 - zebra"));
        QCOMPARE(f.label()->text(), QStringLiteral("4. Keywords - Alphabetical "));
        QCOMPARE(f.entries(), (QStringList{"apple", "linux", "zebra"}));
        // No selection is left after the search.
        QVERIFY(!f.list()->selectionModel()->hasSelection());
        QVERIFY(f.list()->isVisible());
        // zebra's tally goes from 002 to 003, still written with three digits and CRLF line ends.
        QCOMPARE(f.readFile(f.statisticsPath()), QByteArray("001|apple\r\n003|linux\r\n003|zebra\r\n"));
    }

    void keyboardSelectionSearchesTheChosenEntry()
    {
        ListFixture f(ThreeKeywordsLog, ThreeKeywords);
        // Down moves from no current row to the first one, linux, which is searched at once.
        QTest::mouseClick(f.label(), Qt::LeftButton);  // most searched first: linux
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=linux"});
        QVERIFY(f.list()->hasFocus());

        QTest::keyClick(f.list(), Qt::Key_Down);
        // A second Down reaches zebra and adds one more navigation, while the list keeps focus.
        QCOMPARE(f.browser->navigations().size(), 2);
    }

    void unreadableStatisticsAtStartAreReportedAndTheTabsStillLoad()
    {
        MainWindowFixture f;
        f.writeThreeEngines();
        // A folder at the statistics path cannot be read as a file; the check fails the test if
        // the folder could not be made.
        QVERIFY(QDir().mkdir(f.statisticsPath()));
        TForm1& form = f.start();
        // Exactly one error is expected, and it must name the path.
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].contains(f.statisticsPath()), qPrintable(f.dialogs.errors[0]));
        QVERIFY(f.dialogs.informations.isEmpty());
        QCOMPARE(form.TabCount(), 3);
        // The label still shows the alphabetical start view after the failed read.
        QCOMPARE(f.find<QLabel>("Label_Searched")->text(), QStringLiteral("4. Keywords - Alphabetical "));
    }
};

QTEST_MAIN(StatisticsListTest)
#include "StatisticsListTest.moc"
