// Random runs of searches mixed with everything else that can happen to the
// month's files between two searches: another copy appends, the log is cut
// short, edited in place, replaced or deleted, the statistics file is edited
// or deleted. After every search the statistics file is exactly what counting
// the whole log gives, and the list shows the same from memory as from the file.

#include "EntryTexts.h"
#include "FileBytes.h"
#include "core/KeywordRecorder.h"
#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/StatisticsView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

// Few enough keywords that they repeat, in case variants, with bytes the
// order treats specially.
const QStringList kKeywords{"linux", "Linux", "LINUX", "apple", "Apple pie", "apple pie", "zebra", "café",
                            "CAFÉ", "Café", "a|b", "", " ", "10", "9", "straße", "Straße"};

// Drives one randomized run from a seed, so a failing seed replays exactly the same steps. It
// holds the paths of the log and the statistics file that it disturbs.
class Run {
public:
    Run(quint64 seed, const QString& log, const QString& statistics)
        : random_(seed), log_(log), statistics_(statistics)
    {
    }

    // Draws uniformly from 0 to n - 1, so n must be at least 1. Callers add 1 to a file size
    // wherever that size may be zero.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString keyword() { return kKeywords[below(int(kKeywords.size()))]; }

    // Builds one to three keyword lines, each ending in a randomly chosen line end. CR LF is
    // listed twice, so it comes up half the time. In one case of four, a final keyword is added
    // with no line end.
    QByteArray someLines()
    {
        static const QList<QByteArray> ends{"\r\n", "\n", "\r", "\r\n"};
        QByteArray lines;
        for (int n = below(3) + 1; n > 0; --n)
            lines += keyword().toUtf8() + ends[below(int(ends.size()))];
        if (below(4) == 0)
            lines += keyword().toUtf8();  // a last line without its end
        return lines;
    }

    // Returns size bytes, each drawn at random from the fixed set below.
    QByteArray garbage(qsizetype size)
    {
        static const QByteArray bytes("aAzZ|\r\n 0\xc3\xa9\xc3");
        QByteArray out;
        for (qsizetype i = 0; i < size; ++i)
            out += bytes[below(int(bytes.size()))];
        return out;
    }

    // One thing that happens between searches; its name for a failure report.
    QByteArray disturb()
    {
        // The log is read once up front, so every case works from its size and contents as they
        // were before this disturbance.
        const QByteArray log = readBytes(log_);
        switch (below(8)) {
        case 0: {
            QFile file(log_);
            file.open(QIODevice::Append);
            file.write(someLines());
            return "another copy appends";
        }
        case 1: {
            QFile file(log_);
            if (file.exists())
                file.resize(below(int(log.size()) + 1));
            return "log cut short";
        }
        case 2: {
            if (log.isEmpty())
                return "nothing";
            QFile file(log_);
            file.open(QIODevice::ReadWrite);
            const qsizetype at = below(int(log.size()));
            file.seek(at);
            // Overwrites one to four bytes from a random offset. The count is capped so the write
            // never runs past the old end and the size stays the same; for example, a 10-byte log
            // hit at offset 8 takes at most 2 bytes.
            file.write(garbage(std::min<qsizetype>(below(4) + 1, log.size() - at)));
            return "log edited in place";
        }
        case 3: {
            QFile::remove(log_ + ".new");
            // Writes a new file holding a random prefix of the old log plus fresh lines, then
            // swaps it in by remove and rename. The log thus becomes a different file rather than
            // the same file changed.
            writeBytes(log_ + ".new", log.left(below(int(log.size()) + 1)) + someLines());
            QFile::remove(log_);
            QFile::rename(log_ + ".new", log_);
            return "log replaced";
        }
        case 4:
            QFile::remove(log_);
            return "log deleted";
        case 5:
            // Up to 39 random bytes, possibly none, replace the statistics file.
            writeBytes(statistics_, garbage(below(40)));
            return "statistics edited";
        case 6:
            QFile::remove(statistics_);
            return "statistics deleted";
        // Draw 7 leaves the files alone.
        default:
            return "nothing";
        }
    }

private:
    std::mt19937_64 random_;
    QString log_;
    QString statistics_;
};

}  // namespace

class TallyFollowsLogTest : public QObject {
    Q_OBJECT

private slots:
    void statisticsEqualAFullCountAfterEverySearch_data()
    {
        QTest::addColumn<quint64>("seed");
        // Four fixed seeds, each run as its own data row.
        for (const quint64 seed : {1, 2, 3, 4})
            QTest::addRow("seed %llu", seed) << seed;
    }

    void statisticsEqualAFullCountAfterEverySearch()
    {
        QFETCH(quint64, seed);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("keywords_May_2008.txt"));
        const QString statisticsPath = dir.filePath(QStringLiteral("most_searched_May_2008.txt"));
        // One order is shared by the recorder, the view and the expected tally, so all of them
        // sort entries the same way.
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        KeywordRecorder recorder(logPath, statisticsPath, order);
        SearchState state;
        state.MostSearchedFile = statisticsPath;
        state.ViewMode = 3;
        StatisticsView view(state, order);
        view.cycle();
        Run run(seed, logPath, statisticsPath);

        // Names every disturbance and search so far. The names are joined into the failure message
        // so the steps leading to a failure can be read back.
        QByteArrayList history;
        // 250 searches, each preceded by zero to two disturbances and, in one step of five, a view
        // cycle.
        for (int step = 0; step < 250; ++step) {
            for (int n = run.below(3); n > 0; --n)
                history += run.disturb();
            if (run.below(5) == 0)
                view.cycle();
            const QString keyword = run.keyword();
            history += "search " + keyword.toUtf8();
            recorder.record(keyword);

            const QByteArray log = readBytes(logPath);
            // The expected tally is counted from scratch from the log as it stands now. The
            // recorder must therefore match a full recount, whatever was done to the files.
            const QList<TallyEntry> expected = tallyLog(log, order);
            QVERIFY2(readBytes(statisticsPath) == statisticsFileContents(expected), history.join(", ").constData());
            const MonthTally* tally = recorder.writtenTally();
            // After its own search, the recorder must report the tally it just wrote.
            QVERIFY(tally != nullptr);
            QVERIFY2(tally->entries() == expected, history.join(", ").constData());
            const QStringList fromMemory = textsOf(view.refresh(tally)->entries);
            // The view built from the in-memory tally must list the same texts as a view that
            // reads the statistics file.
            QCOMPARE(fromMemory, textsOf(view.refresh()->entries));
        }
    }

    void statisticsChangedBySomeoneElseAreReadFromTheFile_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replaced by another copy") << true;
        QTest::newRow("deleted") << false;
    }

    void statisticsChangedBySomeoneElseAreReadFromTheFile()
    {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString statisticsPath = dir.filePath(QStringLiteral("most_searched_May_2008.txt"));
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        KeywordRecorder recorder(dir.filePath(QStringLiteral("keywords_May_2008.txt")), statisticsPath, order);
        recorder.record(QStringLiteral("linux"));
        QVERIFY(recorder.writtenTally() != nullptr);

        // The file the recorder wrote is removed and, in one row, written anew with other
        // contents. Either way its in-memory tally no longer describes the file, so writtenTally
        // must give nullptr.
        QFile::remove(statisticsPath);
        if (replaced)
            writeBytes(statisticsPath, "001|linux\r\n001|zebra\r\n");
        QVERIFY(recorder.writtenTally() == nullptr);
    }
};

QTEST_GUILESS_MAIN(TallyFollowsLogTest)
#include "TallyFollowsLogTest.moc"
