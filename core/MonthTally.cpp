/*
 * Keeps a month's keyword tally up to date: recount builds it from a whole log, then add applies
 * one log line at a time. Each keyword is an id indexing keywords_, with its spelling in the
 * append-only spellings_. slots_ hashes folded spellings to ids, byCount_ orders ids by ascending
 * count then ListOrder, and alphabetical_ orders them by ListOrder alone. file_ and lineStarts_
 * mirror byCount_ line for line, so add patches only the affected bytes rather than rewriting the
 * file.
 */
#include "core/MonthTally.h"

#include "core/AsciiFold.h"
#include "core/StatisticsLine.h"

#include <algorithm>
#include <cstring>

namespace sorvanta {

MonthTally::MonthTally(const ListOrder& order) : order_(order) {}

QByteArrayView MonthTally::spelling(quint32 id) const
{
    const Keyword& keyword = keywords_[id];
    return QByteArrayView(spellings_).sliced(keyword.start, keyword.size);
}

KeywordEntries::Span MonthTally::spanOf(quint32 id) const
{
    return {keywords_[id].start, keywords_[id].size};
}

void MonthTally::recount(QByteArrayView log)
{
    const LogCounts counts = countLog(log, order_);
    const size_t n = counts.counts.size();
    // Each packed view points into counts.storage, so its distance from the start is the
    // spelling's offset, which holds in spellings_ because it has the same bytes.
    spellings_ = counts.storage;
    const char* const packedEnd = counts.storage.constData() + counts.storage.size();
    keywords_.assign(n, Keyword{});
    for (size_t k = 0; k < n; ++k) {
        const QByteArrayView packed = counts.packed[k];
        keywords_[k] = Keyword{counts.counts[k], packed.data() - counts.storage.constData(), packed.size(),
                               foldedHash(packed, packedEnd)};
    }
    // One sort: ListOrder is a total order, so grouping its result by count,
    // keeping the order within a count, gives the statistics file's order.
    alphabetical_.clear();
    alphabetical_.reserve(n);
    for (const qsizetype at : order_.sortedPositions(counts.packed, {}))
        alphabetical_.push_back(quint32(at));
    byCount_ = groupedByCount(alphabetical_);

    writeFile();

    // A power of two at least twice the keyword count, with a minimum of 64, lets masking replace
    // modulo and keeps half the slots free, so every probe ends; 100 keywords give 256.
    size_t capacity = 64;
    while (capacity < 2 * n)
        capacity *= 2;
    slots_.assign(capacity, 0);
    for (quint32 id = 0; id < n; ++id)
        addToSlots(id);
}

void MonthTally::addToSlots(quint32 id)
{
    const size_t mask = slots_.size() - 1;
    size_t at = keywords_[id].hash & mask;
    while (slots_[at] != 0)
        at = (at + 1) & mask;
    slots_[at] = id + 1;
}

std::optional<quint32> MonthTally::find(QByteArrayView line, quint64 hash) const
{
    const size_t mask = slots_.size() - 1;
    // Probing stops at the first free slot; hashes are compared before the costlier folded
    // comparison of spellings.
    for (size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
        const quint32 id = slots_[at] - 1;
        if (keywords_[id].hash == hash && sameFolded(spelling(id), line))
            return id;
    }
    return std::nullopt;
}

std::vector<quint32>::iterator MonthTally::countPlace(qint64 count, QByteArrayView keyword)
{
    return std::lower_bound(byCount_.begin(), byCount_.end(), keyword, [this, count](quint32 id, QByteArrayView k) {
        const qint64 other = keywords_[id].count;
        return other != count ? other < count : order_.compareLocal8Bit(spelling(id), k) < 0;
    });
}

std::vector<quint32>::iterator MonthTally::alphabeticalPlace(QByteArrayView keyword)
{
    return std::lower_bound(alphabetical_.begin(), alphabetical_.end(), keyword,
                            [this](quint32 id, QByteArrayView k) { return order_.compareLocal8Bit(spelling(id), k) < 0; });
}

void MonthTally::respell(quint32 id, QByteArrayView line)
{
    // The id leaves alphabetical_ before its spelling changes, because its place there is searched
    // for by that spelling.
    alphabetical_.erase(alphabeticalPlace(spelling(id)));
    keywords_[id].start = spellings_.size();
    keywords_[id].size = line.size();
    spellings_.append(line);
    alphabetical_.insert(alphabeticalPlace(spelling(id)), id);
}

void MonthTally::add(QByteArrayView line)
{
    const quint64 hash = foldedHash(line);
    // Masking with size - 1 needs a non-empty table, and add may come before any recount.
    if (slots_.empty())
        slots_.assign(64, 0);
    if (const std::optional<quint32> found = find(line, hash)) {
        const quint32 id = *found;
        const auto from = size_t(countPlace(keywords_[id].count, spelling(id)) - byCount_.begin());
        byCount_.erase(byCount_.begin() + qsizetype(from));
        // Of spellings that fold alike, the one latest in ListOrder is kept.
        if (order_.compareLocal8Bit(line, spelling(id)) > 0)
            respell(id, line);
        ++keywords_[id].count;
        // Every id before `from` has a lower or equal count, so the raised count places the
        // keyword at or after `from`, as moveLine needs.
        const auto to = size_t(countPlace(keywords_[id].count, spelling(id)) - byCount_.begin());
        byCount_.insert(byCount_.begin() + qsizetype(to), id);
        moveLine(from, to);
        return;
    }
    const auto id = quint32(keywords_.size());
    keywords_.push_back(Keyword{1, spellings_.size(), line.size(), hash});
    spellings_.append(line);
    alphabetical_.insert(alphabeticalPlace(spelling(id)), id);
    const auto at = size_t(countPlace(1, spelling(id)) - byCount_.begin());
    byCount_.insert(byCount_.begin() + qsizetype(at), id);
    insertLine(at);
    // Once keywords exceed half the slots, the table doubles and every id is rehashed from its
    // stored hash; the 33rd keyword turns 64 slots into 128.
    if (2 * keywords_.size() > slots_.size()) {
        slots_.assign(slots_.size() * 2, 0);
        for (quint32 k = 0; k < keywords_.size(); ++k)
            addToSlots(k);
    } else {
        addToSlots(id);
    }
}

std::vector<quint32> MonthTally::groupedByCount(const std::vector<quint32>& ids) const
{
    // Counts mostly stay small: a table over their range places every id at
    // once, in the order it comes.
    qint64 highest = 0;
    for (const Keyword& keyword : keywords_)
        highest = std::max(highest, keyword.count);
    std::vector<quint32> grouped(ids.size());
    // When the highest count exceeds 4n + 64, a table over every count would outgrow the ids, so a
    // stable sort keeps ListOrder within each count instead.
    if (highest > 4 * qint64(ids.size()) + 64) {
        grouped = ids;
        std::stable_sort(grouped.begin(), grouped.end(),
                         [this](quint32 a, quint32 b) { return keywords_[a].count < keywords_[b].count; });
        return grouped;
    }
    // Counting sort: starts[c + 1] first counts the ids of count c, the prefix sums make starts[c]
    // the first index for count c, and placing keeps the input order; counts a:2, b:1, c:2 in
    // order a, b, c give starts 0, 0, 1, 3 and the result b, a, c.
    std::vector<size_t> starts(size_t(highest) + 2, 0);
    for (const quint32 id : ids)
        ++starts[size_t(keywords_[id].count) + 1];
    for (size_t c = 1; c < starts.size(); ++c)
        starts[c] += starts[c - 1];
    for (const quint32 id : ids)
        grouped[starts[size_t(keywords_[id].count)]++] = id;
    return grouped;
}

QList<TallyEntry> MonthTally::entries() const
{
    QList<TallyEntry> tally;
    tally.reserve(size());
    for (const quint32 id : byCount_)
        tally.append(TallyEntry{keywords_[id].count, spelling(id)});
    return tally;
}

void MonthTally::writeFile()
{
    // Each line takes at most its spelling plus kStatisticsLineRoom bytes, so one resize covers
    // the file and the excess is cut after writing.
    qsizetype bytes = 0;
    for (const Keyword& keyword : keywords_)
        bytes += keyword.size + kStatisticsLineRoom;
    file_.resize(bytes);
    lineStarts_.resize(byCount_.size() + 1);
    char* const begin = file_.data();
    char* out = begin;
    // The entries lie scattered in memory: fetch a few ahead.
    constexpr size_t ahead = 8;
    for (size_t i = 0; i < byCount_.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + ahead < byCount_.size()) {
            const Keyword& next = keywords_[byCount_[i + ahead]];
            __builtin_prefetch(spellings_.constData() + next.start);
            if (i + 2 * ahead < byCount_.size())
                __builtin_prefetch(&keywords_[byCount_[i + 2 * ahead]]);
        }
#endif
        lineStarts_[i] = out - begin;
        out = writeLine(out, byCount_[i]);
    }
    lineStarts_.back() = out - begin;
    file_.truncate(out - begin);
}

char* MonthTally::writeLine(char* out, quint32 id) const
{
    return writeStatisticsLine(out, keywords_[id].count, spelling(id));
}

void MonthTally::moveLine(size_t from, size_t to)
{
    // The lines from+1 to `to` close the gap of the old line; the new one,
    // whose count field may have grown a digit, follows them.
    char line[64];
    const qsizetype room = keywords_[byCount_[to]].size + kStatisticsLineRoom;
    QByteArray longLine;
    char* const text = room <= qsizetype(sizeof line) ? line : (longLine.resize(room), longLine.data());
    const qsizetype size = writeLine(text, byCount_[to]) - text;
    // lineStarts_ still describes the file before the move; closedEnd is where old line `to` ends.
    const qsizetype oldSize = lineStarts_[from + 1] - lineStarts_[from];
    const qsizetype closedEnd = lineStarts_[to + 1];
    // A growing line needs the buffer enlarged before the tail shifts right; a shrinking one
    // shifts the tail left first and truncates afterwards.
    if (size != oldSize) {
        const qsizetype tail = file_.size() - closedEnd;
        if (size > oldSize)
            file_.resize(file_.size() + size - oldSize);
        char* const data = file_.data();
        std::memmove(data + closedEnd + size - oldSize, data + closedEnd, size_t(tail));
        if (size < oldSize)
            file_.truncate(file_.size() - (oldSize - size));
    }
    char* const data = file_.data();
    std::memmove(data + lineStarts_[from], data + lineStarts_[from + 1], size_t(closedEnd - lineStarts_[from + 1]));
    std::memcpy(data + closedEnd - oldSize, text, size_t(size));
    for (size_t i = from; i < to; ++i)
        lineStarts_[i] = lineStarts_[i + 1] - oldSize;
    lineStarts_[to] = closedEnd - oldSize;
    for (size_t i = to + 1; i < lineStarts_.size(); ++i)
        lineStarts_[i] += size - oldSize;
}

void MonthTally::insertLine(size_t at)
{
    char line[64];
    const qsizetype room = keywords_[byCount_[at]].size + kStatisticsLineRoom;
    QByteArray longLine;
    char* const text = room <= qsizetype(sizeof line) ? line : (longLine.resize(room), longLine.data());
    const qsizetype size = writeLine(text, byCount_[at]) - text;
    const qsizetype start = lineStarts_[at];
    file_.insert(start, QByteArrayView(text, size));
    lineStarts_.insert(lineStarts_.begin() + qsizetype(at), start);
    for (size_t i = at + 1; i < lineStarts_.size(); ++i)
        lineStarts_[i] += size;
}

KeywordEntries MonthTally::mostSearchedFrom(qsizetype first) const
{
    first = std::clamp<qsizetype>(first, 0, size());
    QList<KeywordEntries::Span> rows(size() - first);
    KeywordEntries::Span* row = rows.data();
    // byCount_ ascends by count, so walking it from the end down to `first` lists the most
    // searched first and leaves out the `first` least searched.
    for (qsizetype i = size() - 1; i >= first; --i)
        *row++ = spanOf(byCount_[size_t(i)]);
    return KeywordEntries(spellings_, std::move(rows));
}

KeywordEntries MonthTally::alphabeticalFrom(qsizetype first) const
{
    first = std::clamp<qsizetype>(first, 0, size());
    QList<KeywordEntries::Span> rows(size() - first);
    KeywordEntries::Span* row = rows.data();
    // At 0, alphabetical_ is already the answer. Otherwise the ids in byCount_ from `first` on are
    // marked and alphabetical_ is filtered by them, giving exactly size() - first rows.
    if (first == 0) {
        for (const quint32 id : alphabetical_)
            *row++ = spanOf(id);
    } else {
        std::vector<bool> shown(keywords_.size(), false);
        for (qsizetype i = first; i < size(); ++i)
            shown[byCount_[size_t(i)]] = true;
        for (const quint32 id : alphabetical_) {
            if (shown[id])
                *row++ = spanOf(id);
        }
    }
    return KeywordEntries(spellings_, std::move(rows));
}

}  // namespace sorvanta
