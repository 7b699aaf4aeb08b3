#pragma once

#include "core/KeywordEntries.h"
#include "core/ListOrder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace sorvanta {

class MonthTally;
struct SearchState;

// What the list shows after a refresh.
struct KeywordListContent {
    KeywordEntries entries;  // in display order (already in ListOrder when sorted)
    bool sorted = false;     // the alphabetical view
};

// The four views of the statistics list over the fields ViewMode, ViewSelector,
// ListStart and StatsCount of the shared state.
class StatisticsView {
public:
    StatisticsView(SearchState& state, const ListOrder& order);

    static QString captionOf(int view);      // caption of Label_Searched for view 1 to 4
    static QString entryText(QByteArrayView statisticsLine);  // text after the first "|"

    int GetViewMode() const;

    // The view cycle: moves to the next view and returns its caption.
    // Call refresh() afterwards, as the label click does.
    QString cycle();

    // Before a search from the list or the tab bar: keep the current view.
    void keepCurrentView();

    // What the list shows of the statistics file: taken from `written`, the
    // tally the file was last written from, when the file is still that one;
    // read from the file otherwise. nullopt when the file does not exist (the
    // list stays as it is). Throws AppError when the file cannot be read.
    std::optional<KeywordListContent> refresh(const MonthTally* written = nullptr);

    // The same for another month's statistics file.
    std::optional<KeywordListContent> refreshFrom(const QString& statisticsPath);

private:
    static QByteArrayView keywordOf(QByteArrayView statisticsLine);
    KeywordListContent fromFile(const QByteArray& contents);

    SearchState& state_;
    const ListOrder& order_;
    // The alphabetical order of the file last read, which a view switch with
    // the file unchanged shows again without sorting.
    QByteArray sortedContents_;
    int sortedFirst_ = 0;
    QList<qsizetype> sortedPositions_;
};

}  // namespace sorvanta
