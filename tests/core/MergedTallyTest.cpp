// Random runs of searches on one machine while the sync tool brings in, cuts,
// edits, replaces and takes away the other machines' logs of the month, and
// leaves its own files beside them. After every search the statistics file is
// exactly what counting every whole line of every machine's log gives.

#include "FileBytes.h"
#include "core/HistoryFolder.h"
#include "core/KeywordHistory.h"
#include "core/KeywordRecorder.h"
#include "core/KeywordTally.h"
#include "core/ListOrder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

// Month stamp handed to the recorder; it is the same month that appears in kLogName and in the
// statistics file name built in each test.
const QString kStamp = QStringLiteral("May_2008");
// The one file per machine folder that the expected count reads; the conflict copies and transfer
// files left by cases 6 and 7 have other names, so they never enter the expected count.
const QString kLogName = QStringLiteral("keywords_May_2008.txt");
// This machine's folder name, given to HistoryFolder; ownLogGoesIntoThisMachinesFolder shows that
// the recorder writes its log under this folder.
const QString kMe = QStringLiteral("me-000000");
const QStringList kOthers{QStringLiteral("desk-000001"), QStringLiteral("desk-000002"), QStringLiteral("tablet-00zz00")};
// Case variants, accented letters in both cases, a keyword holding the '|' that separates count
// from keyword in the statistics file, an empty and a blank keyword, and digits.
const QStringList kKeywords{"linux", "Linux", "LINUX", "apple", "Apple pie", "zebra", "café", "CAFÉ", "a|b", "", " ", "10"};

// The test's own reading of a log: the lines whose end has arrived, a CR LF
// being one end and a CR at the very end not an end yet.
QByteArray wholeLinesOf(const QByteArray& log)
{
    // Each whole line is copied with a single '\n' in place of its end. For example, "a\r\nb\rc"
    // gives "a\nb\n": "c" has no end yet and is dropped.
    QByteArray lines;
    QByteArray line;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const char c = log[i];
        // A CR ends a line only when another byte follows it. A CR as the very last byte may still
        // be the first half of a CR LF that has not arrived.
        if (c == '\n' || (c == '\r' && i + 1 < log.size())) {
            lines += line + '\n';
            line.clear();
            // Skipping the LF of a CR LF keeps that pair from also closing an empty line.
            if (c == '\r' && log[i + 1] == '\n')
                ++i;
        } else if (c != '\r') {
            // A CR that is the last byte is left out of the pending line. The line itself is
            // dropped, because nothing after the loop adds the tail.
            line += c;
        }
    }
    return lines;
}

// Acts as the sync tool, with one seeded generator, so each seed replays the same sequence of
// disturbances and searched keywords.
class Sync {
public:
    Sync(quint64 seed, const QString& root) : random_(seed), root_(root) {}

    // Uniform draw from 0 to n - 1, so n must be at least 1. For example, below(3) gives 0, 1 or
    // 2.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString keyword() { return kKeywords[below(int(kKeywords.size()))]; }

    QString logOf(const QString& machine) const { return root_ + u'/' + machine + u'/' + kLogName; }

    // One to three keywords, each with a random end. "\r\n" is listed twice, so it is drawn twice
    // as often as "\n" or "\r".
    QByteArray someLines()
    {
        static const QList<QByteArray> ends{"\r\n", "\n", "\r", "\r\n"};
        QByteArray lines;
        for (int n = below(3) + 1; n > 0; --n)
            lines += keyword().toUtf8() + ends[below(int(ends.size()))];
        // One draw in three adds the first 0 to 3 bytes of a keyword with no end. A later append
        // can complete that line.
        if (below(3) == 0)
            lines += keyword().toUtf8().left(below(4));  // a last line still on its way
        return lines;
    }

    // One thing the sync tool does between two searches; its name for a failure report.
    QByteArray disturb()
    {
        // The bytes are read before the change so that cutting, editing and replacing can pick
        // lengths and positions within the current log.
        const QString machine = kOthers[below(int(kOthers.size()))];
        const QString log = logOf(machine);
        const QByteArray bytes = readBytes(log);
        // Nine outcomes; only the eighth value falls to the default and does nothing.
        switch (below(9)) {
        case 0: {
            // The folder is made again because case 5 may have removed it.
            QDir(root_).mkpath(machine);
            QFile file(log);
            file.open(QIODevice::Append);
            file.write(someLines());
            return machine.toUtf8() + " appends";
        }
        // Truncates to any length from 0 up to the full size. This can cut inside a line or
        // between the CR and LF of a line end.
        case 1:
            if (QFile::exists(log))
                QFile(log).resize(below(int(bytes.size()) + 1));
            return machine.toUtf8() + " cut short";
        // Bytes inside the log change, so lines that were already whole can become different lines
        // or be split by the written CR LF.
        case 2: {
            if (bytes.isEmpty())
                return "nothing";
            QFile file(log);
            file.open(QIODevice::ReadWrite);
            const qsizetype at = below(int(bytes.size()));
            file.seek(at);
            // The write is clipped to the bytes left after the position, so the file never grows.
            // For example, with size 6 and at 4, at most 2 bytes are written.
            file.write(QByteArray("xY\r\n|").left(std::min<qsizetype>(below(4) + 1, bytes.size() - at)));
            return machine.toUtf8() + " edited in place";
        }
        // The log becomes a new file that keeps a random-length start of the old bytes and then
        // gains new lines. It is written beside the log, and the old log is removed before the
        // rename.
        case 3:
            if (!QDir(root_).exists(machine))
                return "nothing";
            writeBytes(log + ".new", bytes.left(below(int(bytes.size()) + 1)) + someLines());
            QFile::remove(log);
            QFile::rename(log + ".new", log);
            return machine.toUtf8() + " replaced";
        // Only the log goes; the machine's folder stays.
        case 4:
            QFile::remove(log);
            return machine.toUtf8() + " log vanished";
        case 5:
            QDir(root_ + u'/' + machine).removeRecursively();
            return machine.toUtf8() + " folder vanished";
        // A conflict copy whose name starts like the log's. It sits beside the log, but
        // everyWholeLine reads only kLogName.
        case 6:
            QDir(root_).mkpath(machine);
            writeBytes(root_ + u'/' + machine + QStringLiteral("/keywords_May_2008.sync-conflict-20080501-1-ABC.txt"),
                       someLines() + "\r\n");
            return machine.toUtf8() + " conflict copy";
        // A hidden temporary file with the log's name inside its own, as a transfer in progress
        // leaves it.
        case 7:
            QDir(root_).mkpath(machine);
            writeBytes(root_ + u'/' + machine + QStringLiteral("/.syncthing.keywords_May_2008.txt.tmp"), someLines());
            return machine.toUtf8() + " transfer in progress";
        default:
            return "nothing";
        }
    }

    // What the statistics must count: every whole line of every machine's log.
    QByteArray everyWholeLine() const
    {
        // This machine's log is read along with the others, so the expected count covers both what
        // the recorder wrote and what the sync tool left.
        QByteArray lines;
        for (const QString& machine : QStringList{kMe} + kOthers)
            lines += wholeLinesOf(readBytes(logOf(machine)));
        return lines;
    }

private:
    std::mt19937_64 random_;
    QString root_;
};

}  // namespace

class MergedTallyTest : public QObject {
    Q_OBJECT

private slots:
    void statisticsEqualAFullCountOfEveryMachine_data()
    {
        QTest::addColumn<quint64>("seed");
        // Five fixed seeds, each a repeatable run of 200 steps.
        for (const quint64 seed : {11, 12, 13, 14, 15})
            QTest::addRow("seed %llu", seed) << seed;
    }

    void statisticsEqualAFullCountOfEveryMachine()
    {
        QFETCH(quint64, seed);
        QTemporaryDir dir;
        // Logs live under "history/<machine>/", while the statistics file sits at the top of the
        // temporary folder.
        const QString root = dir.filePath(QStringLiteral("history"));
        QDir().mkpath(root + u'/' + kMe);
        const QString statisticsPath = dir.filePath(QStringLiteral("most_searched_May_2008.txt"));
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        KeywordRecorder recorder(KeywordHistory(dir.path(), HistoryFolder(root, kMe)), kStamp, order);
        Sync sync(seed, root);

        // Every disturbance and search is named here and joined into the failure message, so a
        // failing seed shows the steps that led to it.
        QByteArrayList history;
        for (int step = 0; step < 200; ++step) {
            // Zero to three disturbances happen before each search.
            for (int n = sync.below(4); n > 0; --n)
                history += sync.disturb();
            const QString keyword = sync.keyword();
            history += "search " + keyword.toUtf8();
            recorder.record(keyword);

            const QByteArray everything = sync.everyWholeLine();
            // The expected statistics come from counting every whole line of every log afresh
            // after each search.
            const QList<TallyEntry> expected = tallyLog(everything, order);
            QVERIFY2(readBytes(statisticsPath) == statisticsFileContents(expected), history.join(", ").constData());
            // After a search the recorder holds the tally it wrote, and it must equal the full
            // count as well as the file.
            const MonthTally* tally = recorder.writtenTally();
            QVERIFY(tally != nullptr);
            QVERIFY2(tally->entries() == expected, history.join(", ").constData());
        }
    }

    void ownLogGoesIntoThisMachinesFolder()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("history"));
        // Another machine already has "linux" and "zebra" this month.
        QDir().mkpath(root + QStringLiteral("/desk-000001"));
        writeBytes(root + QStringLiteral("/desk-000001/") + kLogName, "linux\r\nzebra\r\n");
        QDir().mkpath(root + u'/' + kMe);
        const QString statisticsPath = dir.filePath(QStringLiteral("most_searched_May_2008.txt"));
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        KeywordRecorder(KeywordHistory(dir.path(), HistoryFolder(root, kMe)), kStamp, order).record(QStringLiteral("Linux"));
        // Only this machine's log receives the searched keyword.
        QCOMPARE(readBytes(root + u'/' + kMe + u'/' + kLogName), QByteArray("Linux\r\n"));
        QCOMPARE(readBytes(root + QStringLiteral("/desk-000001/") + kLogName), QByteArray("linux\r\nzebra\r\n"));
        // The count covers both machines: "Linux" and "linux" go into one entry with count 2,
        // listed after "zebra" with count 1. Each line holds a three-digit count, '|', the keyword
        // and CR LF.
        QCOMPARE(readBytes(statisticsPath), QByteArray("001|zebra\r\n002|linux\r\n"));
    }
};

QTEST_GUILESS_MAIN(MergedTallyTest)
#include "MergedTallyTest.moc"
