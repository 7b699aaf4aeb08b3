/*
 * Counts each distinct keyword line of a log, joining lines that sameFolded finds equal, and turns
 * the counts into statistics file text. countLog feeds every line to a KeywordCounter, an
 * open-addressing table whose slots point back into the log; it flushes the last batch and packs
 * the keywords into one buffer for sorting. tallyLog orders them with ListOrder, and
 * statisticsFileContents writes one statistics line per entry. The log bytes must outlive the
 * counter and the views it returns.
 */
#include "core/KeywordTally.h"

#include "core/AsciiFold.h"
#include "core/StatisticsLine.h"
#include "core/TextLines.h"

#include <array>
#include <vector>

namespace sorvanta {

namespace {

bool sameBytes(QByteArrayView a, QByteArrayView b, const char* readable)
{
    // Compares eight bytes at a time through loadWord, given the bytes left and the log's end.
    if (a.size() != b.size())
        return false;
    for (qsizetype at = 0; at < a.size(); at += 8) {
        if (loadWord(a.data() + at, a.size() - at, readable) != loadWord(b.data() + at, b.size() - at, readable))
            return false;
    }
    return true;
}

// Open addressing on the folded line's hash. A slot keeps where the line
// starts in the log, its length being the rest of that line: sixteen bytes a
// slot keep the table in the caches longer. Lines are hashed a batch ahead of
// their lookup, with their slots prefetched.
class KeywordCounter {
public:
    KeywordCounter(QByteArrayView log, const ListOrder& order) : log_(log), order_(order)
    {
        // Typical log lines run to a few dozen bytes; a few of them repeat a lot.
        qsizetype capacity = 64;
        // A 100 000-byte log gives 3 125, so the capacity doubles from 64 to 4 096; a power of two
        // lets a mask pick the slot.
        while (capacity < log.size() / 32)
            capacity *= 2;
        slots_.resize(size_t(capacity));
    }

    void add(QByteArrayView line)
    {
        // The upper half of the hash serves both as the masked slot index and as a tag checked
        // before any byte comparison.
        const quint32 tag = quint32(foldedHash(line, logEnd()) >> 32);
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&slots_[tag & (slots_.size() - 1)]);
#endif
        pending_[pendingCount_++] = Pending{line, tag};
        // Lines wait in batches of 16, so each slot's prefetch can arrive before insert touches
        // it; flush must run after the last add, or up to 15 lines go uncounted.
        if (pendingCount_ == pending_.size())
            flush();
    }

    void flush()
    {
        for (size_t i = 0; i < pendingCount_; ++i)
            insert(pending_[i].line, pending_[i].tag);
        pendingCount_ = 0;
    }

    LogCounts counts() const
    {
        // Packed for sorting: the keywords lie scattered over the log.
        LogCounts result;
        result.keywords.reserve(size_t(used_));
        result.counts.reserve(size_t(used_));
        std::vector<qsizetype> starts;
        starts.reserve(size_t(used_) + 1);
        result.storage.reserve(used_ * 24);
        for (const Slot& slot : slots_) {
            if (slot.count != 0) {
                // Offsets rather than pointers are recorded because storage may reallocate while
                // keywords are appended; packed is built only once storage is complete.
                result.keywords.push_back(lineAt(slot.keyword));
                result.counts.push_back(slot.count);
                starts.push_back(result.storage.size());
                result.storage.append(result.keywords.back());
            }
        }
        starts.push_back(result.storage.size());
        result.packed.reserve(result.keywords.size());
        for (size_t k = 0; k < result.keywords.size(); ++k)
            result.packed.emplace_back(result.storage.constData() + starts[k], starts[k + 1] - starts[k]);
        return result;
    }

private:
    // A free slot has count 0.
    struct Slot {
        const char* keyword = nullptr;
        quint32 tag = 0;
        quint32 count = 0;
    };

    struct Pending {
        QByteArrayView line;
        quint32 tag;
    };

    // Whether the log holds `line` whole at `at`: its bytes, then a line end.
    bool lineIs(const char* at, QByteArrayView line) const
    {
        const qsizetype rest = logEnd() - at;
        // The slot's line must end exactly where `line` does, at a CR, an LF or the log's end, so
        // "cat" never matches the start of "catalog".
        return rest >= line.size() && (rest == line.size() || at[line.size()] == '\r' || at[line.size()] == '\n');
    }

    const char* logEnd() const { return log_.data() + log_.size(); }

    QByteArrayView lineAt(const char* at) const { return QByteArrayView(at, findLineEnd(at, logEnd()) - at); }

    void insert(QByteArrayView line, quint32 tag)
    {
        // Growing before the table is more than half full keeps probe runs short and always leaves
        // a free slot to end the loop below.
        if ((used_ + 1) * 2 > qsizetype(slots_.size()))
            grow();
        const size_t mask = slots_.size() - 1;
        for (size_t at = tag & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.count == 0) {
                slot = Slot{line.data(), tag, 1};
                ++used_;
                return;
            }
            if (slot.tag != tag || !lineIs(slot.keyword, line))
                continue;
            const QByteArrayView keyword(slot.keyword, line.size());
            if (sameBytes(keyword, line, logEnd())) {
                ++slot.count;
                return;
            }
            // Lines that differ only in case count together, and the slot keeps the spelling that
            // ListOrder puts last.
            if (sameFolded(keyword, logEnd(), line, logEnd())) {
                ++slot.count;
                if (order_.compareLocal8Bit(line, keyword) > 0)
                    slot.keyword = line.data();
                return;
            }
        }
    }

    void grow()
    {
        // Doubles the table and reinserts each slot by its stored tag, so no line is hashed again.
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.count == 0)
                continue;
            size_t at = slot.tag & mask;
            while (slots_[at].count != 0)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    QByteArrayView log_;
    const ListOrder& order_;
    std::vector<Slot> slots_;
    qsizetype used_ = 0;
    std::array<Pending, 16> pending_;
    size_t pendingCount_ = 0;
};

}  // namespace

LogCounts countLog(QByteArrayView logContents, const ListOrder& order)
{
    KeywordCounter counter(logContents, order);
    forEachLine(logContents, [&counter](QByteArrayView line) { counter.add(line); });
    // Inserts the up to 15 lines still pending.
    counter.flush();
    return counter.counts();
}

QList<TallyEntry> tallyLog(QByteArrayView logContents, const ListOrder& order)
{
    const LogCounts counts = countLog(logContents, order);
    QList<TallyEntry> tally;
    tally.reserve(qsizetype(counts.counts.size()));
    // Sorts the packed copies, grouped by count; each entry keeps its view into the log.
    for (const qsizetype at : order.sortedPositions(counts.packed, counts.counts))
        tally.append(TallyEntry{counts.counts[size_t(at)], counts.keywords[size_t(at)]});
    return tally;
}

QByteArray statisticsFileContents(const QList<TallyEntry>& tally)
{
    qsizetype size = 0;
    for (const TallyEntry& entry : tally)
        size += entry.keyword.size() + kStatisticsLineRoom;
    QByteArray contents(size, Qt::Uninitialized);
    char* out = contents.data();
    for (const TallyEntry& entry : tally)
        out = writeStatisticsLine(out, entry.count, entry.keyword);
    contents.truncate(out - contents.constData());
    return contents;
}

}  // namespace sorvanta
