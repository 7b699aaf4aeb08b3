// Times what the user waits for in the main window, offscreen with a browser
// that only takes addresses, on month logs of 10,000, 100,000 and 1,000,000
// lines: start-up with last run's statistics file, the first search of a run,
// later searches and view switches. Every figure includes the repaint.

#include "BenchLog.h"
#include "RecordingDialogs.h"
#include "RecordingShell.h"
#include "RecordingShortcuts.h"
#include "RecordingWebView.h"

#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "ui/MainWindowServices.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace sorvanta;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Reads the first line of /proc/loadavg, or gives "unknown" where it cannot be opened, so the
// figures can be judged against the machine's load.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
}

// Sorts a copy and returns the middle sample, or the upper middle one for an even count: with 4
// samples it returns samples[2].
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Times step and then handles pending events, so the figure includes the repaint that the step
// queued.
template <typename Step>
double timeMs(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();  // the repaint
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    // Each vector gathers samples across every run for one log size, and main prints the median of
    // each.
    std::vector<double> startup, viewSwitchFromFile, firstSearch, laterSearch, viewSwitch;
};

class Bench {
public:
    // Holds only references, so the directory and the log must outlive the Bench.
    Bench(const QTemporaryDir& dir, const bench::BenchLog& log) : dir_(dir), log_(log) {}

    // Builds a new window on each call, so every run times a start-up against the same files.
    void run(Figures& figures)
    {
        RecordingDialogs dialogs;
        RecordingShell shell;
        RecordingShortcuts shortcuts;
        MainWindowServices services;
        services.webView = new RecordingWebView;
        services.dialogs = &dialogs;
        services.shell = &shell;
        services.globalShortcuts = &shortcuts;
        // main writes Tamrin.ini and the March 2007 log and statistics files into this same
        // temporary directory.
        services.executablePath = dir_.filePath(QStringLiteral("Tamrin"));
        // Fixed to 15 March 2007, the month in the file names main writes.
        services.today = [] { return QDate(2007, 3, 15); };

        std::unique_ptr<TForm1> form;
        figures.startup.push_back(timeMs([&] {
            form = std::make_unique<TForm1>(services);
            form->show();
        }));
        // The start-up figure ends before the window is exposed. Waiting here keeps the exposure
        // out of the view-switch figures that follow.
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window did not show");
        // Widgets are found by object name, and a name that matches nothing gives a null pointer.
        auto* label = form->findChild<QLabel*>(QStringLiteral("Label_Searched"));
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("LE_KeywordsSearch"));
        auto* button = form->findChild<QPushButton*>(QStringLiteral("Button_Search"));
        const auto switchView = [label] { QTest::mouseClick(label, Qt::LeftButton); };
        const auto search = [field, button](const QString& keywords) {
            field->setText(keywords);
            button->click();
        };

        // Round the four views and back to the alphabetical one.
        for (int view = 0; view < 4; ++view)
            figures.viewSwitchFromFile.push_back(timeMs(switchView));
        // The first search of a run is kept apart from the later ones.
        figures.firstSearch.push_back(timeMs([&] { search(nextKeyword()); }));
        for (int i = 0; i < 24; ++i)
            figures.laterSearch.push_back(timeMs([&] { search(nextKeyword()); }));
        for (int view = 0; view < 8; ++view)
            figures.viewSwitch.push_back(timeMs(switchView));
        // A figure for a search that failed would time nothing.
        if (!dialogs.errors.isEmpty())
            qFatal("the window reported: %s", qPrintable(dialogs.errors.join(u'\n')));
    }

private:
    // Mostly keywords of the month, every fourth one new.
    QString nextKeyword()
    {
        // The counter is incremented first, so the first call uses 1. Calls 4, 8, 12 and so on
        // give a new keyword; the others step through the log's keywords with stride 7919, so call
        // 1 picks index 7919 modulo the keyword count.
        ++searches_;
        if (searches_ % 4 == 0)
            return QStringLiteral("new keyword %1").arg(searches_);
        return log_.keywords[(searches_ * 7919) % log_.keywords.size()];
    }

    const QTemporaryDir& dir_;
    const bench::BenchLog& log_;
    qsizetype searches_ = 0;
};

// Warnings of the offscreen platform about the tray and window hints would
// bury the figures; errors still show.
void onlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only critical and fatal messages print, and qFatal still ends the program after the handler
    // returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(onlyErrors);
    // Set before QApplication is constructed, because the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ListOrder order;

    std::printf("ms, median; offscreen main window with a browser that only takes addresses\n\n");
    std::printf("%9s %9s | %8s %12s %8s %8s %8s\n", "lines", "distinct", "start-up", "switch (file)",
                "first", "later", "switch");
    // Sizes from the command line, or the three of the goals.
    QList<qsizetype> sizes;
    // Each argument after the program name is a line count, and text that is not a number gives 0.
    for (const QString& argument : app.arguments().sliced(1))
        sizes.append(argument.toLongLong());
    if (sizes.isEmpty())
        sizes = {10'000, 100'000, 1'000'000};
    for (const qsizetype lines : sizes) {
        const bench::BenchLog log = bench::makeBenchLog(lines, 20070301);
        QTemporaryDir dir;
        // One tab, "Local", whose address carries TEST in its query.
        writeFile(dir.filePath(QStringLiteral("Tamrin.ini")),
                  "[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=Local\r\n"
                  "tab_address_1=http://127.0.0.1/s?q=TEST\r\n");
        writeFile(dir.filePath(QStringLiteral("keywords_March_2007.txt")), log.contents);
        // The statistics file is tallied from the same log, as last run's searches would have left
        // it.
        writeFile(dir.filePath(QStringLiteral("most_searched_March_2007.txt")),
                  statisticsFileContents(tallyLog(log.contents, order)));

        Figures figures;
        Bench bench(dir, log);
        // A million lines gets 3 runs instead of 5, whose median is the middle run.
        const int runs = lines >= 1'000'000 ? 3 : 5;
        for (int run = 0; run < runs; ++run)
            bench.run(figures);
        std::printf("%9lld %9lld | %8.1f %12.1f %8.1f %8.1f %8.1f\n", qlonglong(lines),
                    qlonglong(log.keywords.size()), median(figures.startup), median(figures.viewSwitchFromFile),
                    median(figures.firstSearch), median(figures.laterSearch), median(figures.viewSwitch));
        std::fflush(stdout);
    }
    std::printf("\nload average %s\n", loadAverage().constData());
    return 0;
}
