#include "core/KeywordSuggestions.h"

#include <QHash>

#include <algorithm>

namespace sorvanta {

namespace {

bool isWordChar(QChar c)
{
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
{
    std::vector<QString> texts;
    std::vector<qint64> counts;
    qsizetype total = 0;
    for (const MonthStatistics& month : months)
        total += month.keywords.size();
    texts.reserve(size_t(total));
    counts.reserve(size_t(total));
    QHash<QString, int> byKey;
    byKey.reserve(total);
    for (const MonthStatistics& month : months) {
        for (const KeywordCount& entry : month.keywords) {
            if (entry.keyword.isEmpty())
                continue;
            const QString key = tallyKey(entry.keyword);
            auto at = byKey.constFind(key);
            if (at == byKey.constEnd()) {
                at = byKey.insert(key, int(texts.size()));
                texts.push_back(entry.keyword);
                counts.push_back(0);
            }
            counts[size_t(*at)] += entry.count;
        }
    }

    // Rank: most searched first, then ListOrder.
    std::vector<QByteArray> bytes;
    bytes.reserve(texts.size());
    for (const QString& text : texts)
        bytes.push_back(text.toLocal8Bit());
    const std::vector<QByteArrayView> views(bytes.begin(), bytes.end());
    std::vector<qint64> groups(counts.size());
    std::transform(counts.begin(), counts.end(), groups.begin(), [](qint64 count) { return -count; });
    const QList<qsizetype> ranked = order.sortedPositions(views, groups);

    texts_.reserve(texts.size());
    folded_.reserve(texts.size());
    for (const qsizetype at : ranked) {
        texts_.push_back(texts[size_t(at)]);
        folded_.push_back(texts[size_t(at)].toCaseFolded());
    }
    for (int rank = 0; rank < int(folded_.size()); ++rank) {
        const QString& text = folded_[size_t(rank)];
        prefixes_.push_back({headOf(text), rank, 0});
        for (int at = 1; at < int(text.size()); ++at) {
            if (isWordChar(text[at]) && !isWordChar(text[at - 1]))
                wordStarts_.push_back({headOf(QStringView(text).sliced(at)), rank, at});
        }
    }
    const auto bySuffix = [this](const Start& a, const Start& b) {
        // A shorter text's zero padding orders it before longer ones, as the texts do.
        return a.head != b.head ? a.head < b.head : suffix(a) < suffix(b);
    };
    std::sort(prefixes_.begin(), prefixes_.end(), bySuffix);
    std::sort(wordStarts_.begin(), wordStarts_.end(), bySuffix);
}

QStringView KeywordSuggestions::suffix(Start start) const
{
    return QStringView(folded_[size_t(start.rank)]).sliced(start.offset);
}

std::pair<std::vector<KeywordSuggestions::Start>::const_iterator,
          std::vector<KeywordSuggestions::Start>::const_iterator>
KeywordSuggestions::range(const std::vector<Start>& starts, QStringView folded) const
{
    // Sorted by the whole suffix, so also by its first folded.size() characters.
    const auto head = [this, &folded](Start start) {
        const QStringView rest = suffix(start);
        return rest.first(std::min(rest.size(), folded.size()));
    };
    const auto first = std::partition_point(starts.begin(), starts.end(),
                                            [&](Start start) { return head(start) < folded; });
    const auto last = std::partition_point(first, starts.end(),
                                           [&](Start start) { return head(start) == folded; });
    return {first, last};
}

void KeywordSuggestions::collect(const std::vector<Start>& starts, QStringView folded, bool skipPrefixMatches,
                                 std::vector<int>& best) const
{
    // `best` holds the lowest ranks found so far, ascending.
    const size_t limit = best.size() + kMaxSuggestions;
    const size_t groupStart = best.size();
    const auto [first, last] = range(starts, folded);
    for (auto it = first; it != last; ++it) {
        const int rank = it->rank;
        if (best.size() == limit && rank >= best.back())
            continue;
        const auto place = std::lower_bound(best.begin() + qsizetype(groupStart), best.end(), rank);
        if (place != best.end() && *place == rank)
            continue;  // a second word start of the same keyword
        if (skipPrefixMatches && folded_[size_t(rank)].startsWith(folded))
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
    const size_t prefixMatches = ranks.size();
    if (prefixMatches < size_t(kMaxSuggestions))
        collect(wordStarts_, folded, true, ranks);
    QStringList suggestions;
    for (size_t i = 0; i < ranks.size() && suggestions.size() < kMaxSuggestions; ++i)
        suggestions.append(texts_[size_t(ranks[i])]);
    return suggestions;
}

}  // namespace sorvanta
