/*
 * Checks StatisticsView, which turns the statistics file into a keyword list for one of four views
 * and cycles between them. The view works on a shared SearchState. cycle() moves ViewMode round 1
 * to 4 and sets ListStart from the StatsCount left by the last refresh(). refresh() reads
 * MostSearchedFile, records the line count and returns the entries, or nothing when the file is
 * absent. Each test gets a fresh temporary folder and a reset state through init().
 */
#include "FileBytes.h"
#include "EntryTexts.h"
#include "core/AppError.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/StatisticsView.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// A statistics file with `lines` keywords k01, k02, ... counted 1, 2, ...
QByteArray statisticsOf(int lines)
{
    // Counts rise with the line number, so the first line has the lowest count: for 3 lines,
    // "001|k01", "002|k02", "003|k03".
    QByteArray contents;
    for (int i = 1; i <= lines; ++i)
        contents += QByteArray::number(i).rightJustified(3, '0') + "|k" + QByteArray::number(i).rightJustified(2, '0') + "\r\n";
    return contents;
}

}  // namespace

class StatisticsViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // emplace destroys the previous test's folder and makes a new one, so no statistics file
        // carries over.
        dir_.emplace();
        state_ = SearchState{};
        // Only the path is set; the file is written by each test that needs it.
        state_.MostSearchedFile = dir_->filePath(u"most_searched_May_2008.txt"_s);
    }

    void cycleGoesRoundTheFourViews()
    {
        StatisticsView view(state_, order_);
        state_.ViewMode = 3;  // as start-up leaves it before its one cycle
        // The fourth title ends with a space, and the expected text keeps it.
        QCOMPARE(view.cycle(), u"4. Keywords - Alphabetical "_s);
        QCOMPARE(view.cycle(), u"1. Keywords - Most Searched"_s);
        QCOMPARE(view.cycle(), u"2. Keywords - Top 20"_s);
        QCOMPARE(view.cycle(), u"3. Keywords - Top 10"_s);
        QCOMPARE(view.cycle(), u"4. Keywords - Alphabetical "_s);
        QCOMPARE(state_.ViewMode, 4);
        QCOMPARE(view.cycle(), u"1. Keywords - Most Searched"_s);
        QCOMPARE(state_.ViewMode, 1);
        // Landing on view 1 also leaves ViewSelector at 1.
        QCOMPARE(state_.ViewSelector, 1);
    }

    void listStart_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("listStart");
        QTest::addColumn<QStringList>("entries");
        const auto topDown = [](int from, int to) {
            QStringList keywords;
            for (int i = from; i >= to; --i)
                keywords.append(u"k%1"_s.arg(i, 2, 10, QChar(u'0')));
            return keywords;
        };
        // ListStart is the number of lowest-count lines skipped: zero up to the view's size, and
        // lines minus 10 or 20 above it, so 11 lines in the top 10 view skip k01.
        QTest::newRow("top 10 of 9") << 3 << 9 << 0 << topDown(9, 1);
        QTest::newRow("top 10 of 10") << 3 << 10 << 0 << topDown(10, 1);
        QTest::newRow("top 10 of 11") << 3 << 11 << 1 << topDown(11, 2);
        QTest::newRow("top 20 of 19") << 2 << 19 << 0 << topDown(19, 1);
        QTest::newRow("top 20 of 20") << 2 << 20 << 0 << topDown(20, 1);
        QTest::newRow("top 20 of 21") << 2 << 21 << 1 << topDown(21, 2);
        // The full views skip nothing whatever the line count.
        QTest::newRow("most searched") << 1 << 21 << 0 << topDown(21, 1);
        QStringList alphabetical = topDown(21, 1);
        std::sort(alphabetical.begin(), alphabetical.end());
        QTest::newRow("alphabetical") << 4 << 21 << 0 << alphabetical;
    }

    // ListStart comes from the line count of the refresh before the choice.
    void listStart()
    {
        QFETCH(int, view);
        QFETCH(int, lines);
        QFETCH(int, listStart);
        QFETCH(QStringList, entries);
        writeStatistics(statisticsOf(lines));
        StatisticsView statistics(state_, order_);
        // This first refresh records the line count that the following cycle uses for ListStart.
        QVERIFY(statistics.refresh());
        // Setting the mode one below the wanted view lets one cycle land on it.
        state_.ViewMode = view - 1;
        statistics.cycle();
        QCOMPARE(state_.ListStart, listStart);
        const std::optional<KeywordListContent> content = statistics.refresh();
        QVERIFY(content);
        // Entries run from highest count down, the reverse of the file order.
        QCOMPARE(test::textsOf(content->entries), entries);
        // Only the alphabetical view reports its entries as sorted.
        QCOMPARE(content->sorted, view == 4);
        QCOMPARE(state_.StatsCount, lines);
    }

    // Searches of new keywords add entries below a kept ListStart until the
    // view is chosen again.
    void listStartKeptUntilTheViewIsChosenAgain()
    {
        StatisticsView view(state_, order_);
        writeStatistics(statisticsOf(12));
        QVERIFY(view.refresh());
        state_.ViewMode = 2;
        // From mode 2 the cycle lands on the top 10 view and, with 12 lines, sets ListStart to 2.
        view.cycle();
        QCOMPARE(view.refresh()->entries.size(), 10);
        writeStatistics(statisticsOf(14));
        // With 14 lines and ListStart still 2, twelve entries show.
        QCOMPARE(view.refresh()->entries.size(), 12);
        for (int i = 0; i < 4; ++i)
            view.cycle();
        QCOMPARE(state_.ViewMode, 3);
        QCOMPARE(view.refresh()->entries.size(), 10);
    }

    void alphabeticalView()
    {
        writeStatistics("001|apple\r\n002|zebra\r\n003|linux\r\n");
        StatisticsView view(state_, order_);
        state_.ViewMode = 3;
        view.cycle();
        QCOMPARE(test::textsOf(view.refresh()->entries), (QStringList{u"apple"_s, u"linux"_s, u"zebra"_s}));
        view.cycle();
        // The most searched view lists the lines in reverse file order.
        QCOMPARE(test::textsOf(view.refresh()->entries), (QStringList{u"linux"_s, u"zebra"_s, u"apple"_s}));
    }

    void entryText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("keyword") << QByteArray("001|linux") << u"linux"_s;
        QTest::newRow("bar in the keyword") << QByteArray("001|a|b") << u"a|b"_s;
        // A line with no bar is the keyword as a whole.
        QTest::newRow("no bar") << QByteArray("linux") << u"linux"_s;
        QTest::newRow("empty keyword") << QByteArray("003|") << QString();
        QTest::newRow("four-digit count") << QByteArray("1000|zebra") << u"zebra"_s;
        // Line bytes are read as UTF-8.
        QTest::newRow("non-ASCII") << QByteArray("002|caf\xc3\xa9") << u"café"_s;
    }

    void entryText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QCOMPARE(StatisticsView::entryText(line), text);
    }

    void missingFileLeavesTheListAlone()
    {
        StatisticsView view(state_, order_);
        state_.StatsCount = 7;
        // An absent file gives no content, and the count from before stays as it was.
        QVERIFY(!view.refresh());
        QCOMPARE(state_.StatsCount, 7);
    }

    void unreadableFileRaises()
    {
        // A folder at the file's path makes the read fail, as opposed to being missing.
        QVERIFY(QDir().mkdir(state_.MostSearchedFile));
        StatisticsView view(state_, order_);
        try {
            view.refresh();
            QFAIL("no error raised");
        } catch (const AppError& error) {
            // The message names the path in the platform's native separators.
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(state_.MostSearchedFile)),
                     qPrintable(error.message()));
        }
    }

private:
    void writeStatistics(const QByteArray& contents) { test::writeBytes(state_.MostSearchedFile, contents); }

    std::optional<QTemporaryDir> dir_;
    SearchState state_;
    // A fixed English (US) locale keeps the alphabetical order independent of the system locale.
    const ListOrder order_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

QTEST_GUILESS_MAIN(StatisticsViewTest)
#include "StatisticsViewTest.moc"
