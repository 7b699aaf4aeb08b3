// Properties of the line splitter and the tally on any keyword log:
// - the lines, with their CR, LF or CR LF ends, spell the log again;
// - the fast tally gives exactly what a plain count gives: a hash map of the
//   lines with A-Z folded, one collator sort key per distinct keyword, sorted
//   by count, sort key and bytes, each keyword spelled as its case variant
//   that sorts last;
// - the tally kept in memory, counting part of the log at once and the rest
//   line by line, gives the same entries and the same statistics file;
// - the statistics file, split and parsed again, gives the same entries, and
//   the list shows each keyword whole;
// - ListOrder is one order: on bytes and on the list's texts alike, antisymmetric,
//   and the list's alphabetical sort agrees with it between any two entries.
//
// Input layout: one byte that picks the collation locale, then the log.

#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/MonthTally.h"
#include "core/StatisticsLine.h"
#include "core/StatisticsView.h"
#include "core/TextLines.h"

#include <QByteArray>
#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace sorvanta;

namespace {

void check(bool ok, const char* what, const QByteArray& detail = {})
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n%s\n", what, detail.toPercentEncoding(" |").constData());
        std::abort();
    }
}

QByteArray bytes(QByteArrayView text)
{
    return text.toByteArray();
}

QByteArray folded(QByteArrayView text)
{
    QByteArray out = text.toByteArray();
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

const std::array<QLocale, 5>& locales()
{
    static const std::array<QLocale, 5> all = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale::c()};
    return all;
}

const ListOrder& orderFor(uint8_t selector)
{
    static std::array<std::unique_ptr<ListOrder>, 5> orders;
    auto& order = orders[selector % orders.size()];
    if (!order)
        order = std::make_unique<ListOrder>(locales()[selector % locales().size()]);
    return *order;
}

// The list's collation, as a plain collator.
const QCollator& collatorFor(uint8_t selector)
{
    static std::array<std::unique_ptr<QCollator>, 5> collators;
    auto& collator = collators[selector % collators.size()];
    if (!collator) {
        collator = std::make_unique<QCollator>(locales()[selector % locales().size()]);
        collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    return *collator;
}

struct ReferenceEntry {
    qsizetype count = 0;
    QByteArray keyword;
    QCollatorSortKey key;
};

// Orders by sort key, then by bytes.
int compareKeyed(const QCollatorSortKey& keyA, const QByteArray& a, const QCollatorSortKey& keyB, const QByteArray& b)
{
    if (const int c = keyA.compare(keyB))
        return c;
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The tally counted the plain way.
std::vector<ReferenceEntry> referenceTally(const QList<QByteArrayView>& lines, const QCollator& collator)
{
    QHash<QByteArray, qsizetype> entryOf;
    std::vector<ReferenceEntry> entries;
    for (const QByteArrayView line : lines) {
        const QByteArray key = folded(line);
        QCollatorSortKey lineKey = collator.sortKey(QString::fromLocal8Bit(line.toByteArray()));
        const auto found = entryOf.constFind(key);
        if (found == entryOf.cend()) {
            entryOf.insert(key, qsizetype(entries.size()));
            entries.push_back(ReferenceEntry{1, line.toByteArray(), lineKey});
            continue;
        }
        ReferenceEntry& entry = entries[size_t(*found)];
        ++entry.count;
        if (compareKeyed(lineKey, line.toByteArray(), entry.key, entry.keyword) > 0) {
            entry.keyword = line.toByteArray();
            entry.key = lineKey;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ReferenceEntry& a, const ReferenceEntry& b) {
        if (a.count != b.count)
            return a.count < b.count;
        return compareKeyed(a.key, a.keyword, b.key, b.keyword) < 0;
    });
    return entries;
}

void checkAgainstReference(const QList<TallyEntry>& tally, const std::vector<ReferenceEntry>& reference,
                           const char* what, QByteArrayView log)
{
    check(tally.size() == qsizetype(reference.size()), what, log.toByteArray());
    for (qsizetype i = 0; i < tally.size(); ++i) {
        const ReferenceEntry& expected = reference[size_t(i)];
        check(tally[i].count == expected.count && tally[i].keyword == expected.keyword, what,
              expected.keyword + "\n" + bytes(tally[i].keyword) + "\n" + log.toByteArray());
    }
}

void checkSplit(QByteArrayView log, const QList<QByteArrayView>& lines)
{
    qsizetype pos = 0;
    for (const QByteArrayView line : lines) {
        check(pos < log.size(), "a line after the end of the log", log.toByteArray());
        check(line.data() == log.data() + pos, "a line does not start where the previous one ended",
              log.toByteArray());
        check(!line.contains('\r') && !line.contains('\n'), "a line holds a line break");
        pos += line.size();
        if (pos == log.size())
            continue;
        check(log[pos] == '\r' || log[pos] == '\n', "a line ends before its line break", log.toByteArray());
        if (log[pos] == '\r' && pos + 1 < log.size() && log[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    check(pos == log.size(), "the lines do not cover the whole log", log.toByteArray());
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

void checkOneOrder(const ListOrder& order, const QList<TallyEntry>& tally)
{
    const qsizetype n = tally.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView a = tally[i].keyword;
        const QByteArrayView b = tally[(i * 7 + 3) % n].keyword;
        const int onBytes = sign(order.compareLocal8Bit(a, b));
        check(onBytes == -sign(order.compareLocal8Bit(b, a)), "the order is not antisymmetric",
              bytes(a) + "\n" + bytes(b));
        if (a.isValidUtf8() && b.isValidUtf8()) {
            check(onBytes == sign(order.compare(QString::fromUtf8(a), QString::fromUtf8(b))),
                  "bytes and texts are ordered differently", bytes(a) + "\n" + bytes(b));
        }
    }

    QStringList texts;
    for (const TallyEntry& entry : tally)
        texts.append(QString::fromLocal8Bit(bytes(entry.keyword)));
    order.sort(texts);
    for (qsizetype i = 1; i < texts.size(); ++i) {
        check(order.compare(texts[i - 1], texts[i]) <= 0, "the alphabetical list is out of order",
              (texts[i - 1] + u'\n' + texts[i]).toUtf8());
        // Some earlier entry, scattered over the list: the order is transitive.
        const qsizetype earlier = qsizetype((quint64(i) * 0x9E3779B97F4A7C15ULL) >> 40) % i;
        check(order.compare(texts[earlier], texts[i]) <= 0, "the order is not transitive",
              (texts[earlier] + u'\n' + texts[i]).toUtf8());
    }
}

qsizetype parseCountField(QByteArrayView field)
{
    check(field.size() >= 3, "count field shorter than three digits", field.toByteArray());
    qsizetype count = 0;
    for (const char c : field) {
        check(c >= '0' && c <= '9', "count field holds a non-digit", field.toByteArray());
        count = count * 10 + (c - '0');
    }
    check(field.size() == 3 || field[0] != '0', "count field padded beyond three digits", field.toByteArray());
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const ListOrder& order = orderFor(data[0]);
    const QByteArrayView log(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    const QList<QByteArrayView> lines = splitLines(log);
    checkSplit(log, lines);

    const QList<TallyEntry> tally = tallyLog(log, order);
    // Qt's sort keys of the C locale leave the case in; there the plain count
    // has no key to order by.
    const QCollator& collator = collatorFor(data[0]);
    if (collator.locale() != QLocale::c())
        checkAgainstReference(tally, referenceTally(lines, collator), "the fast tally differs from the plain count", log);

    // Counted whole up to a line end in the middle, then line by line.
    const qsizetype middle = log.sliced(log.size() / 2).indexOf('\n');
    const qsizetype split = middle < 0 ? 0 : log.size() / 2 + middle + 1;
    MonthTally kept(order);
    kept.recount(log.first(split));
    forEachLine(log.sliced(split), [&kept](QByteArrayView line) { kept.add(line); });
    check(kept.entries() == tally, "the tally kept in memory differs from the fast tally", log.toByteArray());
    check(kept.statisticsFileContents() == statisticsFileContents(tally),
          "the tally kept in memory writes another statistics file", log.toByteArray());

    checkOneOrder(order, tally);

    // Written and read back.
    const QByteArray file = statisticsFileContents(tally);
    check(tally.isEmpty() ? file.isEmpty() : file.endsWith("\r\n"), "the file does not end with CR LF");
    const QList<QByteArrayView> fileLines = splitLines(file);
    check(fileLines.size() == tally.size(), "the file has another number of lines than entries", file);
    for (qsizetype i = 0; i < tally.size(); ++i) {
        const QByteArrayView line = fileLines[i];
        const qsizetype bar = line.indexOf('|');
        check(bar >= 0, "a statistics line has no |", line.toByteArray());
        check(parseCountField(line.first(bar)) == tally[i].count, "count read back differs", line.toByteArray());
        check(line.sliced(bar + 1) == tally[i].keyword, "keyword read back differs", line.toByteArray());
        check(line == statisticsLine(tally[i].count, tally[i].keyword), "the file line differs from the entry's line", line.toByteArray());
        check(StatisticsView::entryText(line) == QString::fromLocal8Bit(bytes(tally[i].keyword)),
              "the list shows another text than the keyword", line.toByteArray());
    }
    return 0;
}
