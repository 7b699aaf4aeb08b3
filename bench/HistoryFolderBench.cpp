// Start-up and a search with a year of history spread over 4 machines' folders
// in a history folder, against one machine with the same lines in its data
// directory, the reference measured in the same run.
//
// The start-up is the history part of the start: finish a cut-off move, read
// the history folder, bring every month's statistics in step with the logs
// (the first start after the sync tool brought every month anew, and a start
// with nothing changed), and read the month's statistics file. The search is
// a search's bookkeeping: append, follow the logs, write the statistics.

#include "BenchLog.h"

#include "core/HistoryMove.h"
#include "core/KeywordHistory.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsFile.h"
#include "core/StatisticsMonth.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sorvanta;

namespace {

constexpr int kMachines = 4;
constexpr int kMonths = 12;
const StatisticsMonth kCurrent{2008, 12};

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Runs `prepare` untimed, then `step` timed, until a second has passed (at least 5, at most 200 times).
double timeMs(const std::function<void()>& step, const std::function<void()>& prepare = {})
{
    std::vector<double> samples;
    QElapsedTimer total;
    total.start();
    while (samples.size() < 5 || (total.elapsed() < 1000 && samples.size() < 200)) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return medianMs(samples);
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

StatisticsMonth monthBefore(int months)
{
    const int number = kCurrent.year * 12 + kCurrent.month - 1 - months;
    return {number / 12, number % 12 + 1};
}

// A data directory with its settings; with `machines` > 0 the months' lines
// are split among that many machine folders in a history folder.
SearchState prepare(const QString& root, int machines, qsizetype linesPerMonth)
{
    SearchState state;
    state.DataDir = root + QStringLiteral("/data");
    QDir().mkpath(state.DataDir);
    const QString settings = state.DataDir + QStringLiteral("/Tamrin.ini");
    writeFile(settings, "[Tamrin SETTINGS]\r\n#_tabs=0\r\n");
    const QString history = root + QStringLiteral("/history");
    if (machines > 0) {
        saveHistoryFolder(settings, history);
        saveMachineName(settings, QStringLiteral("machine-000000"));
    }
    for (int month = 0; month < kMonths; ++month) {
        const QString stamp = monthBefore(month).stamp();
        for (int machine = 0; machine < std::max(machines, 1); ++machine) {
            const bench::BenchLog log =
                bench::makeBenchLog(linesPerMonth / std::max(machines, 1), quint64(month * 10 + machine + 1));
            const QString dir = machines > 0 ? history + QStringLiteral("/machine-%1").arg(machine, 6, 10, QChar(u'0'))
                                             : state.DataDir;
            QDir().mkpath(dir);
            writeFile(dir + QStringLiteral("/keywords_%1.txt").arg(stamp), log.contents);
        }
    }
    return state;
}

void startUp(SearchState& state, const ListOrder& order)
{
    const QString settings = state.DataDir + QStringLiteral("/Tamrin.ini");
    HistoryMove(state.DataDir, settings).finishInterrupted();
    openHistoryFolder(state, settings);
    const KeywordHistory history = keywordHistoryOf(state);
    history.catchUp(order, kCurrent);
    const StatisticsFile statistics(history.statistics(kCurrent.stamp()));
    if (statistics.exists())
        statistics.readAll();
}

struct Figures {
    double firstStart = 0;
    double start = 0;
    double search = 0;
};

Figures measure(const QString& root, int machines, qsizetype linesPerMonth, const ListOrder& order)
{
    SearchState state = prepare(root, machines, linesPerMonth);
    // Statistics files as the searches of the months left them.
    keywordHistoryOf(state).rebuildAll(order, kCurrent);
    Figures figures;
    // Every month as if just brought by the sync tool: nothing counted yet.
    figures.firstStart = timeMs([&] { startUp(state, order); },
                                [&] { QFile::remove(state.DataDir + QStringLiteral("/history_counted.txt")); });
    figures.start = timeMs([&] { startUp(state, order); });
    KeywordRecorder recorder(keywordHistoryOf(state), kCurrent.stamp(), order);
    recorder.record(QStringLiteral("first"));
    qsizetype searches = 0;
    figures.search = timeMs([&] { recorder.record(QStringLiteral("keyword %1").arg(searches++ % 500)); });
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
    std::printf("ms, %d months; history folder: %d machines sharing each month's lines\n\n", kMonths, kMachines);
    std::printf("%14s | %12s %12s %6s | %12s %12s %6s | %12s %12s %6s\n", "lines a month", "start, one",
                "start, four", "ratio", "first, one", "first, four", "ratio", "search, one", "search, four",
                "ratio");
    for (const qsizetype lines : {10'000, 100'000}) {
        QTemporaryDir one;
        QTemporaryDir four;
        const Figures single = measure(one.path(), 0, lines, order);
        const Figures shared = measure(four.path(), kMachines, lines, order);
        std::printf("%14lld | %12.2f %12.2f %5.2fx | %12.2f %12.2f %5.2fx | %12.2f %12.2f %5.2fx\n",
                    qlonglong(lines), single.start, shared.start, shared.start / single.start, single.firstStart,
                    shared.firstStart, shared.firstStart / single.firstStart, single.search, shared.search,
                    shared.search / single.search);
        std::fflush(stdout);
    }
    return 0;
}
