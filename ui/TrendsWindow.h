#pragma once

#include "core/KeywordTrends.h"
#include "ui/ErrorBoundary.h"

#include <QWidget>

#include <functional>

class QLabel;
class QStandardItemModel;
class QTableView;

class QChartView;

namespace sorvanta {

class UserDialogs;

// The "Trends" window: searches per month as bars, the shown month's most
// searched keywords per month as lines, and the same figures in a table that
// can be copied. It reads the figures anew each time it is shown.
class TrendsWindow : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<KeywordTrends()>;

    TrendsWindow(Source source, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Reads the figures and redraws charts and table.
    void reload();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillSearchesChart(const KeywordTrends& trends);
    void fillKeywordsChart(const KeywordTrends& trends);
    void fillTable(const KeywordTrends& trends);
    void copySelection();
    // Tells the month and figure under the pointer; an empty text clears it.
    void showFigure(const QString& text, QWidget* chart);

    Source source_;
    ErrorBoundary boundary_;
    QChartView* searchesView_ = nullptr;
    QChartView* keywordsView_ = nullptr;
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QLabel* hovered_ = nullptr;
};

}  // namespace sorvanta
