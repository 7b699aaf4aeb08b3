#pragma once

#include "core/ListOrder.h"
#include "core/MonthStatistics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace sorvanta {

// Keywords of the user's own history offered while typing. Built once from
// the months' statistics, so a keystroke costs two binary searches and a scan
// of one range of ranks.
class KeywordSuggestions {
public:
    static constexpr int kMaxSuggestions = 10;

    KeywordSuggestions() = default;
    // Counts of one keyword (letters A-Z folded, as the tally does) are summed
    // over the months; the newest month's spelling is offered.
    KeywordSuggestions(const QList<MonthStatistics>& months, const ListOrder& order);

    // Keywords starting with `typed`, then keywords with a word starting with
    // it, ignoring case; each group by summed count, then ListOrder.
    QStringList suggest(QStringView typed) const;

    qsizetype size() const { return qsizetype(texts_.size()); }

private:
    // A place where a match may start: keyword `rank`, from `offset` on.
    struct Start {
        quint64 head;  // its first characters, for a sort that seldom looks further
        int rank;
        int offset;
    };
    QStringView suffix(Start start) const;
    std::pair<std::vector<Start>::const_iterator, std::vector<Start>::const_iterator>
    range(const std::vector<Start>& starts, QStringView folded) const;
    void collect(const std::vector<Start>& starts, QStringView folded, bool skipPrefixMatches,
                 std::vector<int>& best) const;

    std::vector<QString> texts_;   // by rank, 0 being the most searched
    std::vector<QString> folded_;  // case-folded texts, by rank
    std::vector<Start> prefixes_;  // one per keyword, ordered by its folded text
    std::vector<Start> wordStarts_;  // every later word start, ordered by its folded rest
};

}  // namespace sorvanta
