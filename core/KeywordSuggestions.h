#pragma once

#include "core/ListOrder.h"
#include "core/MonthStatistics.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace sorvanta {

// Keywords of the user's own history offered while typing. Built once from
// the months' statistics, so a keystroke costs two binary searches and a scan
// of one range of ranks; a search made afterwards is counted in place.
class KeywordSuggestions {
public:
    static constexpr int kMaxSuggestions = 10;

    KeywordSuggestions() = default;
    // Counts of one keyword (letters A-Z folded, as the tally does) are summed
    // over the months; the newest month's spelling is offered. `order` must
    // outlive this.
    KeywordSuggestions(const QList<MonthStatistics>& months, const ListOrder& order);

    // Keywords starting with `typed`, then keywords with a word starting with
    // it, ignoring case; each group by summed count, then ListOrder.
    QStringList suggest(QStringView typed) const;

    // Counts one more search of `keyword`, as a new line in this month's log.
    void add(const QString& keyword);

    qsizetype size() const { return qsizetype(texts_.size()); }

private:
    // A place where a match may start: keyword `id`, from `offset` on.
    struct Start {
        quint64 head;  // its first characters, for a sort that seldom looks further
        int id;
        int offset;
    };
    QStringView suffix(const Start& start) const;
    bool suffixLess(const Start& a, const Start& b) const;
    std::pair<std::vector<Start>::const_iterator, std::vector<Start>::const_iterator>
    range(const std::vector<Start>& starts, QStringView folded) const;
    void collect(const std::vector<Start>& starts, QStringView folded, bool skipPrefixMatches,
                 std::vector<int>& best) const;
    void addStarts(int id, bool keepSorted);
    bool ranksBefore(int id, qint64 count, const QByteArray& bytes) const;
    void placeAt(int id, int rank);

    const ListOrder* order_ = nullptr;
    QHash<QString, int> idOf_;       // by tallyKey
    std::vector<QString> texts_;     // by id
    std::vector<QString> folded_;    // case-folded texts, by id
    std::vector<QByteArray> bytes_;  // the texts as the log holds them, for ListOrder
    std::vector<qint64> counts_;     // by id
    std::vector<int> rankOf_;        // by id; 0 is the most searched, ties in ListOrder
    std::vector<int> idAtRank_;
    std::vector<Start> prefixes_;    // one per keyword, ordered by its folded text
    std::vector<Start> wordStarts_;  // every later word start, ordered by its folded rest
};

}  // namespace sorvanta
