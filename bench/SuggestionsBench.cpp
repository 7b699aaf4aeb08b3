// Times the suggestions of one keystroke over 24 months of 20,000 distinct
// keywords each, and the building of their index, which happens once.

#include "BenchLog.h"

#include "core/KeywordSuggestions.h"
#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/MonthStatistics.h"
#include "core/TextLines.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace sorvanta;

namespace {

// Month 0 is labelled {2026, 12} and each later month steps one back. Month 11 gives {2026 - 0, 12
// - 11} = {2026, 1}, and month 13 gives {2025, 11}.
constexpr int kMonths = 24;
constexpr qsizetype kLinesPerMonth = 100000;  // about 20,000 distinct keywords

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
}

// Sorts its own copy of the samples and picks index floor(size × at), clamped to the last element.
// With 100 samples, 0.5 picks index 50 and 0.99 picks index 99.
double percentile(std::vector<double> samples, double at)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(double(samples.size()) * at))];
}

}  // namespace

int main()
{
    const ListOrder order;
    QList<MonthStatistics> months;
    QStringList typedKeywords;
    qsizetype keywordsInAll = 0;
    for (int month = 0; month < kMonths; ++month) {
        // month + 1 passes each of the 24 logs its own number, 1 to 24.
        const bench::BenchLog log = bench::makeBenchLog(kLinesPerMonth, quint64(month) + 1);
        MonthStatistics statistics{{2026 - month / 12, 12 - month % 12}, {}};
        // Each tallied keyword is turned from local bytes into a QString and keeps its count, so
        // the statistics hold one entry per keyword the tally reports.
        for (const TallyEntry& entry : tallyLog(log.contents, order))
            statistics.keywords.append({fromLocalBytes(entry.keyword), entry.count});
        keywordsInAll += statistics.keywords.size();
        // A step of 997 takes indices 0, 997, 1994 and so on, about one keyword in a thousand, as
        // the words to type.
        for (qsizetype k = 0; k < log.keywords.size(); k += 997)
            typedKeywords.append(log.keywords[k]);
        months.append(statistics);
    }

    QElapsedTimer build;
    build.start();
    // Only this construction falls between start and nsecsElapsed, so buildMs leaves out the
    // making of the logs above.
    KeywordSuggestions suggestions(months, order);
    const double buildMs = double(build.nsecsElapsed()) / 1e6;

    // Every keystroke of typing the sampled keywords, plus each single letter.
    QStringList keystrokes;
    // A keyword is typed as all of its prefixes: "rain" gives "r", "ra", "rai" and "rain".
    for (const QString& keyword : typedKeywords) {
        for (qsizetype length = 1; length <= keyword.size(); ++length)
            keystrokes.append(keyword.first(length));
    }
    for (char16_t letter = u'a'; letter <= u'z'; ++letter)
        keystrokes.append(QString(QChar(letter)));

    // Each keystroke the best of three, so a moment the machine gave to
    // another process does not count as the keystroke's cost.
    std::vector<double> samples;
    qsizetype shown = 0;
    QString slowest;
    for (const QString& typed : keystrokes) {
        // Starting at 1e9 ms makes the first run's time always the best so far.
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const qsizetype count = suggestions.suggest(typed).size();
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            // Only the first run adds its count, so each keystroke's suggestions are counted once,
            // not three times.
            shown += run == 0 ? count : 0;
        }
        // Compared with the samples before this one is pushed, so the first keystroke always
        // becomes the slowest, and a later one only when strictly slower.
        if (samples.empty() || best > *std::max_element(samples.begin(), samples.end()))
            slowest = typed;
        samples.push_back(best);
    }

    // keywordsInAll sums each month's entries, so a keyword in several months counts several
    // times. suggestions.size() is the figure printed as distinct.
    std::printf("months %d, keywords in the statistics %lld, distinct over all months %lld\n", kMonths,
                static_cast<long long>(keywordsInAll), static_cast<long long>(suggestions.size()));
    std::printf("index built once: %.1f ms\n", buildMs);
    std::printf("%zu keystrokes (%lld suggestions): median %.4f ms, 99th percentile %.4f ms, max %.4f ms\n",
                samples.size(), static_cast<long long>(shown), percentile(samples, 0.5), percentile(samples, 0.99),
                *std::max_element(samples.begin(), samples.end()));
    // A search counted into the index: half of them keywords already there.
    std::vector<double> adds;
    // Odd searches re-add a sampled keyword, typedKeywords[search % size]; search 3 takes index 3.
    // Even searches add a text not in any log: "new keyword 0", "new keyword 2", and so on.
    for (int search = 0; search < 200; ++search) {
        const QString keyword = search % 2 ? typedKeywords[search % typedKeywords.size()]
                                           : QStringLiteral("new keyword %1").arg(search);
        QElapsedTimer timer;
        timer.start();
        suggestions.add(keyword);
        adds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("a search counted into the index: median %.3f ms, max %.3f ms\n", percentile(adds, 0.5),
                *std::max_element(adds.begin(), adds.end()));
    std::printf("slowest keystroke: \"%s\"; load average %s\n", qPrintable(slowest), loadAverage().constData());
    return 0;
}
