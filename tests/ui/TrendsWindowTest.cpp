/*
 * Checks TrendsWindow against three monthly most-searched files written to a temporary folder. It
 * covers the bar chart of monthly totals, one line per keyword, the table and its clipboard copy,
 * and the figure shown on hover. The window gets its figures from a lambda that reads the folder,
 * and the last step checks that showing the window again picks up a rewritten file.
 */
#include "FileBytes.h"
#include "RecordingDialogs.h"
#include "core/KeywordTrends.h"
#include "core/MonthStatistics.h"
#include "core/MonthlyFiles.h"
#include "ui/TrendsWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace sorvanta;
using namespace sorvanta::test;
using namespace Qt::StringLiterals;

namespace {

// December is the month whose keywords get lines; kMonths lists the months newest first, yet the
// charts and the table run oldest first.
const StatisticsMonth kShown{2026, 12};
const QList<StatisticsMonth> kMonths = {{2026, 12}, {2026, 11}, {2026, 10}};

// Gathers the chart of every chart view inside the window, in findChildren order.
QList<QChart*> chartsOf(const QWidget& window)
{
    QList<QChart*> charts;
    for (const QChartView* view : window.findChildren<QChartView*>())
        charts.append(view->chart());
    return charts;
}

// Keeps only the series of the asked type, picked out with qobject_cast, across all of the
// window's charts.
template <typename Series>
QList<Series*> seriesOf(const QWidget& window)
{
    QList<Series*> found;
    for (QChart* chart : chartsOf(window)) {
        for (QAbstractSeries* series : chart->series()) {
            if (auto* typed = qobject_cast<Series*>(series))
                found.append(typed);
        }
    }
    return found;
}

}  // namespace

class TrendsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsThreeMonths()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each line is a count and a keyword; November's "Apple" is expected to count towards
        // December's "apple".
        writeBytes(mostSearchedFilePath(dir.path(), u"October_2026"_s), "002|pear\r\n005|linux\r\n");
        writeBytes(mostSearchedFilePath(dir.path(), u"November_2026"_s), "001|Apple\r\n");
        writeBytes(mostSearchedFilePath(dir.path(), u"December_2026"_s), "001|zebra\r\n002|linux\r\n003|apple\r\n");
        RecordingDialogs dialogs;
        TrendsWindow window([&dir] { return keywordTrends(readAllMonthStatistics(dir.path(), kMonths), kShown); },
                            dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.accessibleName(), u"Trends"_s);

        const QList<QBarSeries*> bars = seriesOf<QBarSeries>(window);
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->count(), 1);
        const QBarSet* searches = bars.first()->barSets().first();
        QCOMPARE(searches->count(), 3);
        // Monthly totals, oldest first: October 2+5=7, November 1, December 1+2+3=6.
        QCOMPARE((QList<double>{searches->at(0), searches->at(1), searches->at(2)}), (QList<double>{7, 1, 6}));

        const QList<QLineSeries*> lines = seriesOf<QLineSeries>(window);
        // Only December's keywords get lines, so pear, searched in October alone, has none; the
        // lines come in alphabetical order.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0]->name(), u"apple"_s);
        // apple is 0 in October, 1 from "Apple" in November and 3 in December.
        QCOMPARE(lines[0]->points(), (QList<QPointF>{{0, 0}, {1, 1}, {2, 3}}));
        QCOMPARE(lines[1]->points(), (QList<QPointF>{{0, 5}, {1, 0}, {2, 2}}));
        QCOMPARE(lines[2]->name(), u"zebra"_s);

        auto* table = window.findChild<QTableView*>();
        QVERIFY(table);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 3);
        // A month column, a total column and one column per keyword: 1+1+3.
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), u"apple"_s);
        QCOMPARE(model->index(0, 0).data().toString(), u"October 2026"_s);
        // Row 2 is December and column 1 is its total.
        QCOMPARE(model->index(2, 1).data().toString(), u"6"_s);

        // Copied as tab-separated rows.
        table->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 2)),
                                        QItemSelectionModel::Select);
        table->setFocus();
        QTest::keySequence(table, QKeySequence(QKeySequence::Copy));
        // Rows 1 to 2, columns 0 to 2: the month, its total and apple.
        QCOMPARE(QApplication::clipboard()->text(), u"November 2026\t1\t1\nDecember 2026\t6\t3\n"_s);

        // Hovering a bar tells its month and figure.
        QChartView* searchesView = nullptr;
        for (QChartView* view : window.findChildren<QChartView*>()) {
            if (view->chart()->series().contains(bars.first()))
                searchesView = view;
        }
        QVERIFY(searchesView);
        // Waits for the chart's layout, since before it the plot area is empty and the mouse
        // position would miss the bars.
        QTRY_VERIFY(searchesView->chart()->plotArea().width() > 100);
        const QRectF plot = searchesView->chart()->plotArea();
        // Three bars share the plot width equally, so 2.5/3 of it is the middle of the third; 3
        // pixels above the bottom lies inside any bar with a nonzero figure.
        const QPointF inThirdBar(plot.left() + plot.width() * 2.5 / 3, plot.bottom() - 3);
        QTest::mouseMove(searchesView->viewport(),
                         searchesView->mapFromScene(searchesView->chart()->mapToScene(inThirdBar)));
        QTRY_COMPARE(QToolTip::text(), u"December 2026: 6 searches"_s);
        QCOMPARE(window.findChild<QLabel*>(u"HoveredFigure"_s)->text(), u"December 2026: 6 searches"_s);

        // Reopened after another search, it shows it.
        window.hide();
        writeBytes(mostSearchedFilePath(dir.path(), u"December_2026"_s),
                   "001|zebra\r\n001|kiwi\r\n002|linux\r\n003|apple\r\n");
        window.show();
        QCOMPARE(seriesOf<QLineSeries>(window).size(), 4);
        // kiwi adds a fourth line, and December's total rises from 6 to 7.
        QCOMPARE(seriesOf<QBarSeries>(window).first()->barSets().first()->at(2), 7.0);
    }
};

QTEST_MAIN(TrendsWindowTest)
#include "TrendsWindowTest.moc"
