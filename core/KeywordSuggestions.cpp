/*
 * Offers completions from past keywords while typing. The constructor sums the months' counts per
 * tallyKey into ids, ranks the ids by count then ListOrder, and records a start at each keyword's
 * beginning and at every later word start, both lists sorted by folded suffix. suggest finds the
 * matching run of each list by binary search and keeps the best ranks, prefix matches first. add
 * counts a search in place: it bumps or creates a keyword, inserts its starts in sorted position
 * and moves it up the ranking, keeping every by-id vector aligned.
 */
#include "core/KeywordSuggestions.h"

#include <algorithm>

namespace sorvanta {

namespace {

bool isWordChar(QChar c)
{
    // A word starts where a letter or digit follows any other character, such as a blank or
    // hyphen.
    return c.isLetterOrNumber();
}

// The first four UTF-16 units of a text as one number that orders like them,
// so sorting compares whole texts only where these agree.
quint64 headOf(QStringView text)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < 4; ++i)
        head = (head << 16) | (i < text.size() ? text[i].unicode() : 0u);
    return head;
}

}  // namespace

KeywordSuggestions::KeywordSuggestions(const QList<MonthStatistics>& months, const ListOrder& order)
    : order_(&order)
{
    qsizetype total = 0;
    for (const MonthStatistics& month : months)
        total += month.keywords.size();
    texts_.reserve(size_t(total));
    counts_.reserve(size_t(total));
    idOf_.reserve(total);
    for (const MonthStatistics& month : months) {
        for (const KeywordCount& entry : month.keywords) {
            // Empty keywords get no id and are never offered.
            if (entry.keyword.isEmpty())
                continue;
            const QString key = tallyKey(entry.keyword);
            auto at = idOf_.constFind(key);
            // The first month holding a key fixes the spelling offered; later months only add to
            // its count.
            if (at == idOf_.constEnd()) {
                at = idOf_.insert(key, int(texts_.size()));
                texts_.push_back(entry.keyword);
                counts_.push_back(0);
            }
            counts_[size_t(*at)] += entry.count;
        }
    }

    // Rank: most searched first, then ListOrder.
    bytes_.reserve(texts_.size());
    folded_.reserve(texts_.size());
    for (const QString& text : texts_) {
        bytes_.push_back(text.toLocal8Bit());
        folded_.push_back(text.toCaseFolded());
    }
    const std::vector<QByteArrayView> views(bytes_.begin(), bytes_.end());
    std::vector<qint64> groups(counts_.size());
    // Negated counts put the highest count in the lowest group, so the most searched rank first.
    std::transform(counts_.begin(), counts_.end(), groups.begin(), [](qint64 count) { return -count; });
    const QList<qsizetype> ranked = order.sortedPositions(views, groups);
    idAtRank_.assign(ranked.begin(), ranked.end());
    rankOf_.resize(idAtRank_.size());
    // rankOf_ inverts idAtRank_: with idAtRank_ = [2, 0, 1], keyword 2 gets rank 0, keyword 0 rank
    // 1 and keyword 1 rank 2.
    for (size_t rank = 0; rank < idAtRank_.size(); ++rank)
        rankOf_[size_t(idAtRank_[rank])] = int(rank);

    // Starts are gathered unsorted and sorted once below, instead of keeping order on every
    // insert.
    for (int id = 0; id < int(texts_.size()); ++id)
        addStarts(id, false);
    const auto bySuffix = [this](const Start& a, const Start& b) { return suffixLess(a, b); };
    std::sort(prefixes_.begin(), prefixes_.end(), bySuffix);
    std::sort(wordStarts_.begin(), wordStarts_.end(), bySuffix);
}

QStringView KeywordSuggestions::suffix(const Start& start) const
{
    return QStringView(folded_[size_t(start.id)]).sliced(start.offset);
}

bool KeywordSuggestions::suffixLess(const Start& a, const Start& b) const
{
    // A shorter text's zero padding orders it before longer ones, as the texts do.
    return a.head != b.head ? a.head < b.head : suffix(a) < suffix(b);
}

void KeywordSuggestions::addStarts(int id, bool keepSorted)
{
    const QString& text = folded_[size_t(id)];
    const auto put = [this, keepSorted](std::vector<Start>& starts, Start start) {
        if (!keepSorted) {
            starts.push_back(start);
            return;
        }
        const auto at = std::upper_bound(starts.begin(), starts.end(), start,
                                         [this](const Start& a, const Start& b) { return suffixLess(a, b); });
        starts.insert(at, start);
    };
    put(prefixes_, {headOf(text), id, 0});
    // Offset 0 is the prefix entry, so word starts begin at 1: "new york" adds a word start at 4,
    // for "york".
    for (int at = 1; at < int(text.size()); ++at) {
        if (isWordChar(text[at]) && !isWordChar(text[at - 1]))
            put(wordStarts_, {headOf(QStringView(text).sliced(at)), id, at});
    }
}

bool KeywordSuggestions::ranksBefore(int id, qint64 count, const QByteArray& bytes) const
{
    // Whether keyword `id` comes before a keyword of `count` and `bytes`.
    const qint64 other = counts_[size_t(id)];
    if (other != count)
        return other > count;
    return order_->compareLocal8Bit(bytes_[size_t(id)], bytes) < 0;
}

void KeywordSuggestions::placeAt(int id, int rank)
{
    // Moves `id` to `rank`, shifting the keywords in between by one place.
    const int from = rankOf_[size_t(id)];
    // Moves only upward: add never lowers a keyword, since counts only grow. From 5 to 2, the
    // rotation puts the keyword at rank 2 and the old ranks 2 to 4 at 3 to 5, whose rankOf_
    // entries are then refreshed.
    if (rank < from) {
        std::rotate(idAtRank_.begin() + rank, idAtRank_.begin() + from, idAtRank_.begin() + from + 1);
        for (int r = rank; r <= from; ++r)
            rankOf_[size_t(idAtRank_[size_t(r)])] = r;
    }
}

void KeywordSuggestions::add(const QString& keyword)
{
    if (keyword.isEmpty() || order_ == nullptr)
        return;
    const QString key = tallyKey(keyword);
    const auto found = idOf_.constFind(key);
    int id = 0;
    if (found == idOf_.constEnd()) {
        id = int(texts_.size());
        idOf_.insert(key, id);
        texts_.push_back(keyword);
        folded_.push_back(keyword.toCaseFolded());
        bytes_.push_back(keyword.toLocal8Bit());
        counts_.push_back(1);
        rankOf_.push_back(int(idAtRank_.size()));
        idAtRank_.push_back(id);
        addStarts(id, true);
    } else {
        id = *found;
        ++counts_[size_t(id)];
    }
    // Its new place: after every keyword that still ranks before it.
    const int from = rankOf_[size_t(id)];
    // The ranks before `from` are in order, so the keywords that still rank before it form a
    // leading run; the keyword lands right after that run.
    const auto before = std::partition_point(idAtRank_.begin(), idAtRank_.begin() + from, [&](int other) {
        return ranksBefore(other, counts_[size_t(id)], bytes_[size_t(id)]);
    });
    placeAt(id, int(before - idAtRank_.begin()));
}

std::pair<std::vector<KeywordSuggestions::Start>::const_iterator,
          std::vector<KeywordSuggestions::Start>::const_iterator>
KeywordSuggestions::range(const std::vector<Start>& starts, QStringView folded) const
{
    // Sorted by the whole suffix, so also by its first folded.size() characters.
    const auto head = [this, &folded](const Start& start) {
        const QStringView rest = suffix(start);
        // Cutting each suffix to the typed length keeps the sort: "car" and "cat" both give "ca"
        // for typed "ca", so all matches form one contiguous run.
        return rest.first(std::min(rest.size(), folded.size()));
    };
    const auto first = std::partition_point(starts.begin(), starts.end(),
                                            [&](const Start& start) { return head(start) < folded; });
    const auto last = std::partition_point(first, starts.end(),
                                           [&](const Start& start) { return head(start) == folded; });
    return {first, last};
}

void KeywordSuggestions::collect(const std::vector<Start>& starts, QStringView folded, bool skipPrefixMatches,
                                 std::vector<int>& best) const
{
    // `best` holds the lowest ranks found so far, ascending within each group.
    const size_t limit = best.size() + kMaxSuggestions;
    const auto groupStart = qsizetype(best.size());
    const auto [first, last] = range(starts, folded);
    for (auto it = first; it != last; ++it) {
        const int rank = rankOf_[size_t(it->id)];
        // With the group full, a rank no better than its worst is dropped without a search.
        if (best.size() == limit && rank >= best.back())
            continue;
        const auto place = std::lower_bound(best.begin() + groupStart, best.end(), rank);
        if (place != best.end() && *place == rank)
            continue;  // a second word start of the same keyword
        // In the word-start pass, keywords beginning with the typed text were already offered by
        // the prefix pass.
        if (skipPrefixMatches && folded_[size_t(it->id)].startsWith(folded))
            continue;
        best.insert(place, rank);
        if (best.size() > limit)
            best.pop_back();
    }
}

QStringList KeywordSuggestions::suggest(QStringView typed) const
{
    if (typed.isEmpty())
        return {};
    const QString folded = typed.toString().toCaseFolded();
    std::vector<int> ranks;
    ranks.reserve(2 * kMaxSuggestions);
    collect(prefixes_, folded, false, ranks);
    // Word-start matches are sought only while prefix matches leave room.
    if (ranks.size() < size_t(kMaxSuggestions))
        collect(wordStarts_, folded, true, ranks);
    QStringList suggestions;
    // The prefix group comes first in `ranks`, so at most ten texts are returned, prefix matches
    // before word-start ones.
    for (size_t i = 0; i < ranks.size() && suggestions.size() < kMaxSuggestions; ++i)
        suggestions.append(texts_[size_t(idAtRank_[size_t(ranks[i])])]);
    return suggestions;
}

}  // namespace sorvanta
