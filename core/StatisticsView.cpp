/*
 * Turns a month's statistics file, or the tally it was last written from, into the rows the
 * keyword list shows, in one of four views kept in the shared SearchState. cycle() picks the next
 * view into ViewSelector and sets ListStart; refresh() or refreshFrom() then read ViewSelector,
 * ListStart and StatsCount to build a KeywordListContent whose rows are offsets into the file's
 * bytes. The alphabetical order is cached together with the bytes it came from, so cycling views
 * over an unchanged file sorts it only once.
 */
#include "core/StatisticsView.h"

#include "core/MonthTally.h"
#include "core/SearchState.h"
#include "core/StatisticsFile.h"
#include "core/TextLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace sorvanta {

namespace {

// View numbers as stored in SearchState::ViewMode and ViewSelector; cycle() steps through them in
// this order.
constexpr int kMostSearched = 1;
constexpr int kTop20 = 2;
constexpr int kTop10 = 3;
constexpr int kAlphabetical = 4;

}  // namespace

StatisticsView::StatisticsView(SearchState& state, const ListOrder& order) : state_(state), order_(order) {}

QString StatisticsView::captionOf(int view)
{
    // The label above the statistics list; a click on it shows the next view.
    switch (view) {
    case kTop20:
        return QCoreApplication::translate("sorvanta::StatisticsView", "2. Keywords - Top 20");
    case kTop10:
        return QCoreApplication::translate("sorvanta::StatisticsView", "3. Keywords - Top 10");
    case kAlphabetical:
        return QCoreApplication::translate("sorvanta::StatisticsView", "4. Keywords - Alphabetical ");
    // Also the caption for any number outside 2 to 4.
    default:
        return QCoreApplication::translate("sorvanta::StatisticsView", "1. Keywords - Most Searched");
    }
}

QByteArrayView StatisticsView::keywordOf(QByteArrayView statisticsLine)
{
    // Only the first bar splits: "x|cats|dogs" gives "cats|dogs", and a line with no bar is all
    // keyword.
    const qsizetype bar = statisticsLine.indexOf('|');
    return bar < 0 ? statisticsLine : statisticsLine.sliced(bar + 1);
}

QString StatisticsView::entryText(QByteArrayView statisticsLine)
{
    return fromLocalBytes(keywordOf(statisticsLine));
}

int StatisticsView::GetViewMode() const
{
    return state_.ViewMode;
}

QString StatisticsView::cycle()
{
    // An unset or unknown mode such as 0, and the last view 4, both wrap to 1.
    int next = GetViewMode() + 1;
    if (next < kMostSearched || next > kAlphabetical)
        next = kMostSearched;
    state_.ViewSelector = next;
    // Only a view change sets ListStart; refreshes after searches keep it.
    const auto topStart = [this](int top) { return state_.StatsCount >= top ? state_.StatsCount - top : 0; };
    state_.ListStart = next == kTop20 ? topStart(20) : next == kTop10 ? topStart(10) : 0;
    state_.ViewMode = state_.ViewSelector;
    return captionOf(next);
}

void StatisticsView::keepCurrentView()
{
    // refresh() builds its rows from ViewSelector, so this keeps the shown view instead of a
    // selector left over from earlier.
    state_.ViewSelector = GetViewMode();
}

std::optional<KeywordListContent> StatisticsView::refresh(const MonthTally* written)
{
    if (written != nullptr) {
        state_.StatsCount = int(written->size());
        // A tally smaller than ListStart gives an empty list instead of a start past its end.
        const int first = std::min(state_.ListStart, state_.StatsCount);
        const bool sorted = state_.ViewSelector == kAlphabetical;
        return KeywordListContent{sorted ? written->alphabeticalFrom(first) : written->mostSearchedFrom(first), sorted};
    }
    return refreshFrom(state_.MostSearchedFile);
}

std::optional<KeywordListContent> StatisticsView::refreshFrom(const QString& statisticsPath)
{
    const StatisticsFile file(statisticsPath);
    if (!file.exists())
        return std::nullopt;
    return fromFile(file.readAll());
}

KeywordListContent StatisticsView::fromFile(const QByteArray& contents)
{
    const QList<QByteArrayView> lines = splitLines(contents);
    state_.StatsCount = int(lines.size());
    // The same clamp as in refresh(), for a file that has shrunk below ListStart.
    const int first = std::min(state_.ListStart, state_.StatsCount);
    // Each row is an offset and a length into contents; this holds because splitLines() and
    // keywordOf() return views into those same bytes.
    const auto spanOf = [&contents](QByteArrayView keyword) {
        return KeywordEntries::Span{keyword.data() - contents.constData(), keyword.size()};
    };
    QList<KeywordEntries::Span> rows;
    rows.reserve(state_.StatsCount - first);
    const bool sorted = state_.ViewSelector == kAlphabetical;
    if (sorted) {
        std::vector<QByteArrayView> keywords;
        keywords.reserve(size_t(state_.StatsCount - first));
        for (int i = first; i < state_.StatsCount; ++i)
            keywords.push_back(keywordOf(lines[i]));
        // The cached order is reused only when both the start and every byte of the file match;
        // sortedPositions_ index keywords, which is counted from first.
        if (first != sortedFirst_ || contents != sortedContents_) {
            sortedPositions_ = order_.sortedPositions(keywords, {});
            sortedContents_ = contents;
            sortedFirst_ = first;
        }
        for (const qsizetype at : sortedPositions_)
            rows.append(spanOf(keywords[size_t(at)]));
    } else {
        // The file's last line is listed first.
        for (int i = state_.StatsCount - 1; i >= first; --i)
            rows.append(spanOf(keywordOf(lines[i])));
    }
    return KeywordListContent{KeywordEntries(contents, std::move(rows)), sorted};
}

}  // namespace sorvanta
