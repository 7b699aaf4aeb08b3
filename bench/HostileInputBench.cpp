// Times the hostile inputs the reliability tests feed the program: a 10 MB
// settings file of random bytes, a 1 MB keyword, a 200,000-line statistics file.
// Prints the median of a few runs of each, in milliseconds.

#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsLine.h"
#include "core/StatisticsView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sorvanta;

namespace {

// Each figure is the median of this many runs, the third after sorting.
constexpr int kRuns = 5;

// A failed write is printed on standard error, and the benchmark goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// `prepare` runs untimed before each timed run of `work`.
void report(const char* what, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With kRuns at 5, ms[ms.size() / 2] is ms[2], the middle of the sorted times.
    std::printf("%-52s %10.1f ms\n", what, ms[ms.size() / 2]);
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));

    const QString ini = dir.filePath(QStringLiteral("Tamrin.ini"));
    // The 10 MB is filled four bytes at a time. 10 MB divides evenly by 4, so every byte gets set,
    // and the fixed seed gives the same bytes on every run.
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(20070301);
    random.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    TabSettings tabs;
    tabs.tabs = {{QStringLiteral("Web"), QStringLiteral("http://127.0.0.1/?q=TEST")}};
    // The file is rewritten before each run, loading or saving, so every timed run starts from the
    // same random bytes.
    const auto freshGarbage = [&] { writeFile(ini, garbage); };
    report("load a 10 MB settings file of random bytes", freshGarbage, [&] { loadSettings(ini); });
    report("save into a 10 MB settings file of random bytes", freshGarbage, [&] { saveSettings(ini, tabs); });

    const QString log = dir.filePath(QStringLiteral("keywords.txt"));
    const QString stats = dir.filePath(QStringLiteral("most_searched.txt"));
    QString keyword;
    // Appends numbered words until the keyword reaches 1,048,576 UTF-16 units.
    for (int i = 0; keyword.size() < 1024 * 1024; ++i)
        keyword += QStringLiteral("word%1 ").arg(i);
    KeywordRecorder recorder(log, stats, order);
    // Removing the log before each run makes every record start with no log at all, as in a new
    // month.
    report("search a 1 MB keyword in a new month", [&] { QFile::remove(log); }, [&] { recorder.record(keyword); });

    QByteArray lines;
    constexpr int kLines = 200000;
    for (int line = 0; line < kLines; ++line)
        lines += countField(line / 100 + 1) + "|keyword " + QByteArray::number(kLines - line) + "\r\n";
    writeFile(stats, lines);
    SearchState state;
    state.MostSearchedFile = stats;
    StatisticsView view(state, order);
    // Going by the report labels, one cycle reaches the most-searched view, and three more reach
    // the alphabetical one timed below.
    view.cycle();
    report("refresh a 200,000-line statistics file, most searched", [] {}, [&] { view.refresh(); });
    view.cycle();
    view.cycle();
    view.cycle();
    report("refresh a 200,000-line statistics file, alphabetical", [] {}, [&] { view.refresh(); });
    return 0;
}
