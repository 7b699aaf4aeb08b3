// Two copies of the program searching at once on the same month's files lose
// no search and never see an error. The test binary, started with
// --searcher <log> <statistics> <name>, is one such copy making 500 searches.

#include "FileTools.h"
#include "core/AppError.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/TextLines.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

constexpr int kSearches = 500;
const auto kSearcherFlag = QStringLiteral("--searcher");

QLocale testLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Some keywords repeat, within a copy and across both, so counts reach past one;
// some differ only in A-Z case (one keyword) or in a letter beyond A-Z (two).
QString keywordOf(const QString& copy, int search)
{
    const bool second = copy == QStringLiteral("second");
    if (search % 3 == 0)
        return QStringLiteral("%1 %2").arg(second && search % 2 == 0 ? "SHARED" : "shared").arg(search % 30);
    if (search % 25 == 1)
        return second ? QStringLiteral("\u00e9cole") : QStringLiteral("\u00c9cole");
    return QStringLiteral("%1 search %2").arg(copy).arg(search);
}

// A-Z become a-z, every other byte stays: the rule that makes log lines one keyword.
QByteArray foldAsciiLetters(QByteArray keyword)
{
    for (char& byte : keyword) {
        if (byte >= 'A' && byte <= 'Z')
            byte = char(byte - 'A' + 'a');
    }
    return keyword;
}

struct Counted {
    int count = 0;
    QSet<QByteArray> spellings;
};

// Counts log lines by hand, without the program's counting.
QMap<QByteArray, Counted> countLines(const QList<QByteArray>& lines)
{
    QMap<QByteArray, Counted> counts;
    for (const QByteArray& line : lines) {
        Counted& counted = counts[foldAsciiLetters(line)];
        ++counted.count;
        counted.spellings.insert(line);
    }
    return counts;
}

// Checks a statistics file against the lines it should count: every line
// "count|keyword" and CR LF, the count zero-padded to three digits, counts
// rising, each keyword once and spelled as one of its lines.
QString statisticsMismatch(const QByteArray& statistics, const QList<QByteArray>& lines)
{
    const QMap<QByteArray, Counted> expected = countLines(lines);
    if (!statistics.endsWith("\r\n"))
        return QStringLiteral("no CR LF at the end");
    QMap<QByteArray, int> found;
    int previousCount = 0;
    for (const QByteArray& withEnd : statistics.chopped(1).split('\n')) {
        if (!withEnd.endsWith('\r'))
            return QStringLiteral("no CR before LF: ") + QString::fromUtf8(withEnd);
        const QByteArray line = withEnd.chopped(1);
        const qsizetype bar = line.indexOf('|');
        bool number = false;
        const int count = line.left(bar).toInt(&number);
        if (bar < 0 || !number || line.left(bar) != QByteArray::number(count).rightJustified(3, '0'))
            return QStringLiteral("bad count field: ") + QString::fromUtf8(line);
        const QByteArray keyword = line.mid(bar + 1);
        const QByteArray folded = foldAsciiLetters(keyword);
        if (count < previousCount)
            return QStringLiteral("counts fall at: ") + QString::fromUtf8(line);
        previousCount = count;
        if (found.contains(folded))
            return QStringLiteral("keyword twice: ") + QString::fromUtf8(line);
        found[folded] = count;
        if (!expected.value(folded).spellings.contains(keyword))
            return QStringLiteral("keyword spelled as no log line: ") + QString::fromUtf8(line);
    }
    QMap<QByteArray, int> expectedCounts;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        expectedCounts[it.key()] = it.value().count;
    if (found != expectedCounts)
        return QStringLiteral("counts differ: %1 keywords found, %2 expected").arg(found.size()).arg(expectedCounts.size());
    return {};
}

int runSearcher(const QString& logPath, const QString& statisticsPath, const QString& copy)
{
    const ListOrder order(testLocale());
    KeywordRecorder recorder(logPath, statisticsPath, order);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char go = 0;
    if (std::fread(&go, 1, 1, stdin) != 1)
        return 2;
    for (int search = 0; search < kSearches; ++search) {
        try {
            recorder.record(keywordOf(copy, search));
        } catch (const AppError& error) {
            std::fprintf(stderr, "search %d: %s\n", search, qPrintable(error.message()));
            return 1;
        }
    }
    return 0;
}

}  // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void simultaneousSearchesLoseNothing();
};

void TwoCopiesTest::simultaneousSearchesLoseNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("keywords_March_2007.txt"));
    const QString statisticsPath = dir.filePath(QStringLiteral("most_searched_March_2007.txt"));
    const QStringList copies = {QStringLiteral("first"), QStringLiteral("second")};

    QList<QProcess*> processes;
    for (const QString& copy : copies) {
        auto* process = new QProcess(this);
        process->start(QCoreApplication::applicationFilePath(), {kSearcherFlag, logPath, statisticsPath, copy});
        QVERIFY2(process->waitForReadyRead(30000), qPrintable(process->errorString()));
        processes.append(process);
    }
    for (QProcess* process : processes)  // both start searching together
        process->write("g");
    for (QProcess* process : processes)
        QVERIFY(process->waitForBytesWritten(30000));
    for (QProcess* process : processes) {
        QVERIFY(process->waitForFinished(-1));
        const QByteArray errors = process->readAllStandardError();
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, errors.constData());
        QVERIFY2(errors.isEmpty(), errors.constData());
        delete process;
    }

    // Every search of both copies stands on a line of its own, whole.
    const QByteArray log = readBytes(logPath);
    QVERIFY(log.endsWith("\r\n"));
    QCOMPARE(log.count("\r\n"), 2 * kSearches);
    QMap<QByteArray, int> expected;
    for (const QString& copy : copies) {
        for (int search = 0; search < kSearches; ++search)
            ++expected[keywordOf(copy, search).toUtf8()];
    }
    QMap<QByteArray, int> found;
    for (const QByteArrayView line : splitLines(log))
        ++found[line.toByteArray()];
    QCOMPARE(found, expected);

    // The statistics the copies left count the log as one of them last read it:
    // a run of its first lines that holds every search of at least one copy.
    QList<QByteArray> keywords;
    for (const QByteArray& line : log.chopped(1).split('\n'))
        keywords.append(line.chopped(1));  // the CR
    qsizetype lastOfBoth = keywords.size();  // lines up to one copy's last search
    for (const QString& copy : copies)
        lastOfBoth = std::min(lastOfBoth, keywords.lastIndexOf(keywordOf(copy, kSearches - 1).toUtf8()) + 1);
    const QByteArray racedStatistics = readBytes(statisticsPath);
    int total = 0;
    for (const QByteArray& line : racedStatistics.split('\n'))
        total += line.left(line.indexOf('|')).toInt();
    QVERIFY2(total >= lastOfBoth && total <= keywords.size(),
             qPrintable(QStringLiteral("the statistics count %1 searches, the log holds %2, one copy's last at %3")
                            .arg(total).arg(keywords.size()).arg(lastOfBoth)));
    const QString racedMismatch = statisticsMismatch(racedStatistics, keywords.first(total));
    QVERIFY2(racedMismatch.isEmpty(), qPrintable(racedMismatch));

    // A later search counts the whole log, the other copy's searches included.
    const ListOrder order(testLocale());
    KeywordRecorder(logPath, statisticsPath, order).record(QStringLiteral("one more"));
    const QByteArray finalLog = readBytes(logPath);
    QCOMPARE(finalLog, log + "one more\r\n");
    const QString finalMismatch = statisticsMismatch(readBytes(statisticsPath), keywords + QList<QByteArray>{"one more"});
    QVERIFY2(finalMismatch.isEmpty(), qPrintable(finalMismatch));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == kSearcherFlag) {
        return runSearcher(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    }
    TwoCopiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TwoCopiesTest.moc"
