/*
 * Shows monthly search figures from a Source callback in three views of one splitter: a bar chart
 * of searches, a line chart of the top keywords, and a read-only table whose selection copies as
 * tab-separated text. Each show event runs reload through the error boundary, which reads one
 * fresh KeywordTrends and rebuilds both charts and the table from it. Hovering a bar or a point
 * puts its figure in a tool tip and in a label under the splitter. All three views index months by
 * position, so trends.months, trends.searches and each row of trends.counts are read as lists of
 * the same length.
 */
#include "ui/TrendsWindow.h"

#include "ui/MonthTitles.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sorvanta {

namespace {

// Long titles, one per month in order, for hover texts and the table's first column; entry i
// belongs to trends.searches[i].
QStringList monthTitles(const KeywordTrends& trends)
{
    QStringList titles;
    for (const StatisticsMonth& month : trends.months)
        titles.append(monthTitle(month));
    return titles;
}

// Ten lines, ten colours that stay apart.
const std::array<QColor, KeywordTrends::kTopKeywords> kLineColours = {
    QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),  QColor(214, 39, 40),
    QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(127, 127, 127),
    QColor(188, 189, 34), QColor(23, 190, 207)};

// "Dec 2026": room for a year of months under a chart.
QStringList shortMonthTitles(const KeywordTrends& trends)
{
    QStringList titles;
    for (const StatisticsMonth& month : trends.months)
        titles.append(shortMonthTitle(month));
    return titles;
}

// The chart's title is also the view's accessible name; the view starts empty, and every fill
// replaces its series and axes.
QChartView* makeChartView(const QString& title, int minimumHeight, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(title);
    view->setMinimumHeight(minimumHeight);
    return view;
}

// A fresh chart in the view, titled like the old one.
QChart* clearChart(QChartView* view)
{
    // The same chart object is reused, which is why its title stays.
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it is deleted here, while removeAllSeries
    // has already deleted the series.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

void attachAxes(QChart* chart, const QStringList& categories, qint64 highest)
{
    auto* months = new QBarCategoryAxis;
    months->append(categories);
    auto* figures = new QValueAxis;
    figures->setLabelFormat(QStringLiteral("%d"));
    // Raised to at least 1, so an empty or all-zero history still gets a range above zero, for
    // example 0 to 1 before applyNiceNumbers rounds the ends.
    figures->setRange(0, double(std::max<qint64>(highest, 1)));
    figures->setTickCount(5);
    figures->applyNiceNumbers();
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(figures, Qt::AlignLeft);
    // Only series already in the chart get the axes, so each fill adds its series before calling
    // attachAxes.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(months);
        series->attachAxis(figures);
    }
}

}  // namespace

TrendsWindow::TrendsWindow(Source source, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)), boundary_(dialogs, *this)
{
    setWindowTitle(tr("Trends"));
    setAccessibleName(tr("Trends"));
    resize(900, 780);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Each view is created as a child of the splitter, so the splitter lays the views out top to
    // bottom in this order.
    searchesView_ = makeChartView(tr("Searches per month"), 200, splitter);
    // Tall enough for a legend of ten keywords.
    keywordsView_ = makeChartView(tr("Most searched keywords per month"), 320, splitter);
    table_ = new QTableView(splitter);
    table_->setAccessibleName(tr("Trends figures"));
    model_ = new QStandardItemModel(table_);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The action belongs to the table, so the Copy shortcut with WidgetShortcut context works only
    // while the table has focus, and the same action fills its context menu.
    auto* copy = new QAction(tr("Copy"), table_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(copy);
    connect(copy, &QAction::triggered, this, &TrendsWindow::copySelection);

    // A single space keeps the label one line tall when there is no figure, which is also what
    // showFigure sets for an empty text.
    hovered_ = new QLabel(QStringLiteral(" "), this);
    hovered_->setObjectName(QStringLiteral("HoveredFigure"));
    hovered_->setAccessibleName(tr("Figure under the pointer"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(hovered_);
}

void TrendsWindow::showEvent(QShowEvent* event)
{
    // New searches since the window was last open show up.
    boundary_.run([this] { reload(); });
    // The base handling runs after the reload whatever boundary_.run returns.
    QWidget::showEvent(event);
}

void TrendsWindow::reload()
{
    // Read once, so both charts and the table show the same snapshot.
    const KeywordTrends trends = source_();
    fillSearchesChart(trends);
    fillKeywordsChart(trends);
    fillTable(trends);
}

void TrendsWindow::fillSearchesChart(const KeywordTrends& trends)
{
    QChart* chart = clearChart(searchesView_);
    auto* bars = new QBarSet(tr("Searches", "the number of searches"));
    for (const qint64 searches : trends.searches)
        bars->append(double(searches));
    const QStringList titles = monthTitles(trends);
    // The titles and counts are copied into the handler, so it still works after this trends has
    // gone; the index is checked against the title count before either list is read.
    connect(bars, &QBarSet::hovered, this, [this, titles, searches = trends.searches](bool on, int index) {
        if (on && index >= 0 && index < titles.size()) {
            //: %1 is the month, as "December 2026".
            showFigure(tr("%1: %Ln searches", nullptr, int(searches[index])).arg(titles[index]), searchesView_);
        } else {
            showFigure(QString(), searchesView_);
        }
    });
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    chart->legend()->setVisible(false);
    // An empty list would leave max_element pointing at end(), so 0 stands in for it, and
    // attachAxes raises that to 1.
    const qint64 highest = trends.searches.isEmpty() ? 0 : *std::max_element(trends.searches.begin(), trends.searches.end());
    attachAxes(chart, shortMonthTitles(trends), highest);
}

void TrendsWindow::fillKeywordsChart(const KeywordTrends& trends)
{
    QChart* chart = clearChart(keywordsView_);
    const QStringList titles = monthTitles(trends);
    qint64 highest = 0;
    // One line series per keyword; counts[row] holds that keyword's figure for each month in
    // trends.months order.
    for (qsizetype row = 0; row < trends.keywords.size(); ++row) {
        auto* line = new QLineSeries;
        const QString keyword = trends.keywords[row];
        line->setName(keyword);
        line->setPointsVisible(true);
        // Wraps around the ten colours, so an eleventh line would reuse the first colour.
        line->setPen(QPen(kLineColours[size_t(row) % kLineColours.size()], 2));
        const QList<qint64>& counts = trends.counts[row];
        for (qsizetype month = 0; month < counts.size(); ++month) {
            // The x value is the month's index, which the category axis places under that month's
            // short title.
            line->append(double(month), double(counts[month]));
            highest = std::max(highest, counts[month]);
        }
        connect(line, &QLineSeries::hovered, this, [this, keyword, titles, counts](const QPointF& point, bool on) {
            // The hovered point can lie between two points of the line, so x is rounded to the
            // nearest month: 2.6 gives month 3.
            const auto month = qsizetype(std::lround(point.x()));
            if (on && month >= 0 && month < titles.size()) {
                //: %1 is a keyword, %2 the month, as "December 2026", %3 how often the keyword was searched then.
                showFigure(tr("%1, %2: %L3").arg(keyword, titles[month]).arg(counts[month]), keywordsView_);
            } else {
                showFigure(QString(), keywordsView_);
            }
        });
        chart->addSeries(line);
    }
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    attachAxes(chart, shortMonthTitles(trends), highest);
}

void TrendsWindow::fillTable(const KeywordTrends& trends)
{
    // clear() also drops the header labels, so they are set again for the new keyword list.
    model_->clear();
    QStringList headers{tr("Month"), tr("Searches", "the number of searches")};
    headers += trends.keywords;
    model_->setHorizontalHeaderLabels(headers);
    for (qsizetype month = 0; month < trends.months.size(); ++month) {
        // Each row holds the month, its total, and then one column per keyword, in the same order
        // as the headers.
        QList<QStandardItem*> row{new QStandardItem(monthTitle(trends.months[month])),
                                  new QStandardItem(QString::number(trends.searches[month]))};
        for (const QList<qint64>& counts : trends.counts)
            row.append(new QStandardItem(QString::number(counts[month])));
        // Every column but the month, starting at index 1, holds a number and is aligned right.
        for (qsizetype column = 1; column < row.size(); ++column)
            row[column]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow(row);
    }
    table_->resizeColumnsToContents();
}

void TrendsWindow::showFigure(const QString& text, QWidget* chart)
{
    // Also in a line of the window: a tool tip is gone when the pointer moves.
    hovered_->setText(text.isEmpty() ? QStringLiteral(" ") : text);
    // An empty text hides the tool tip, so moving off a bar or point leaves no stale figure on
    // screen.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, chart);
}

void TrendsWindow::copySelection()
{
    // Tab-separated rows, as spreadsheets paste them.
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    // Without a selection the clipboard is left as it was.
    if (cells.isEmpty())
        return;
    // selectedIndexes comes in no set order, and sorting puts the cells in row order and then
    // column order; cells (0,1), (0,2) and (1,1) holding a, b and c give "a\tb\nc\n".
    std::sort(cells.begin(), cells.end());
    QString text;
    int row = cells.first().row();
    bool first = true;
    for (const QModelIndex& cell : cells) {
        if (cell.row() != row) {
            text += u'\n';
            row = cell.row();
            first = true;
        }
        if (!first)
            text += u'\t';
        text += cell.data().toString();
        first = false;
    }
    // The closing newline ends the last row as well.
    QApplication::clipboard()->setText(text + u'\n');
}

}  // namespace sorvanta
