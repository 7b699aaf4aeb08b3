// Forgetting a keyword while another copy of the program keeps searching: the
// test binary, started with --appender <log>, is that copy, appending until
// its input closes. Every line it wrote survives the many rewrites, and no
// line of the forgotten keyword written before a forget is left after it.
// A rewrite that fails leaves the log as it was.

#include "FileTools.h"
#include "core/AppError.h"
#include "core/KeywordForget.h"
#include "core/KeywordLog.h"
#include "core/TextLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <poll.h>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

// Each round adds one forgettable line, so the forgets must remove exactly this many lines in
// total.
constexpr int kForgets = 300;
const auto kAppenderFlag = QStringLiteral("--appender");

// stdin is polled with no wait. The parent never writes, so input is readable only once the parent
// closes its write channel and end of file arrives.
bool inputClosed()
{
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

// Appends "appended <n>" until stdin closes, then prints how many it wrote.
int runAppender(const QString& logPath)
{
    // The appender opens its own KeywordLog on the same path that the parent keeps rewriting.
    const KeywordLog log(logPath);
    // The parent waits for this line before starting the forgets, so the two processes overlap.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    int written = 0;
    try {
        while (!inputClosed())
            log.append(QStringLiteral("appended %1").arg(written++));
    } catch (const AppError& error) {
        // The failing append number and message go to stderr with exit code 1. The parent shows
        // that text when the exit check fails.
        std::fprintf(stderr, "append %d: %s\n", written, qPrintable(error.message()));
        return 1;
    }
    // The final count lets the parent expect exactly "appended 0" through the last number written.
    std::printf("%d\n", written);
    return 0;
}

}  // namespace

class ForgetWhileAppendingTest : public QObject {
    Q_OBJECT

private slots:
    void appendedLinesSurviveManyForgets();
    void failedRewriteLeavesTheLog();
};

void ForgetWhileAppendingTest::appendedLinesSurviveManyForgets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("keywords_March_2007.txt"));
    const KeywordLog log(logPath);
    log.append(QStringLiteral("kept before"));

    QProcess appender;
    appender.start(QCoreApplication::applicationFilePath(), {kAppenderFlag, logPath});
    QVERIFY2(appender.waitForReadyRead(30000), qPrintable(appender.errorString()));
    // Discarding "ready" means the later read returns only the count.
    appender.readAllStandardOutput();

    int removedTotal = 0;
    for (int round = 0; round < kForgets; ++round) {
        // The case alternates, and the forget uses upper case, so the check below depends on
        // forgetKeyword matching any case.
        log.append(round % 2 ? QStringLiteral("Forget Me") : QStringLiteral("forget me"));
        log.append(QStringLiteral("kept %1").arg(round));
        removedTotal += int(forgetKeyword(logPath, QStringLiteral("FORGET ME")));
        const QByteArray now = readBytes(logPath);
        // The contents are lowercased, so no case variant of the keyword may remain after any
        // round.
        QVERIFY2(!now.toLower().contains("forget me"), qPrintable(QStringLiteral("round %1").arg(round)));
    }
    appender.closeWriteChannel();
    QVERIFY(appender.waitForFinished(60000));
    const QByteArray errors = appender.readAllStandardError();
    QVERIFY2(appender.exitStatus() == QProcess::NormalExit && appender.exitCode() == 0, errors.constData());
    bool ok = false;
    const int appended = appender.readAllStandardOutput().trimmed().toInt(&ok);
    QVERIFY(ok);
    // More appended lines than forget rounds shows that the appender really ran alongside the
    // rewrites.
    QVERIFY2(appended > kForgets, "the appender hardly ran during the forgets");
    QCOMPARE(removedTotal, kForgets);

    // Every line is whole, and each line of the appender and of ours is there once.
    const QByteArray contents = readBytes(logPath);
    QVERIFY(contents.endsWith("\r\n"));
    QMap<QByteArray, int> expected{{"kept before", 1}};
    for (int round = 0; round < kForgets; ++round)
        expected[QByteArray("kept ") + QByteArray::number(round)] = 1;
    for (int line = 0; line < appended; ++line)
        expected[QByteArray("appended ") + QByteArray::number(line)] = 1;
    QMap<QByteArray, int> found;
    // Every line counted once in a map shows up any lost, duplicated or torn line as a mismatch
    // with `expected`.
    for (const QByteArrayView line : splitLines(contents))
        ++found[line.toByteArray()];
    QCOMPARE(found, expected);
}

void ForgetWhileAppendingTest::failedRewriteLeavesTheLog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("keywords_March_2007.txt"));
    QByteArray original;
    for (int line = 0; line < 200; ++line)
        original += line % 3 ? "keep this line\r\n" : "forget\r\n";
    writeBytes(logPath, original);
    try {
        // The limit lives only inside the try block. The kept lines alone come to 2128 bytes, far
        // past 64, so the rewrite cannot finish.
        const FileSizeLimit full(64);
        forgetKeyword(logPath, QStringLiteral("forget"));
        QFAIL("the rewrite went through on a full disk");
    } catch (const AppError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("Cannot rewrite ") + QDir::toNativeSeparators(logPath)),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("too large")), qPrintable(error.message()));
    }
    QCOMPARE(readBytes(logPath), original);
    // Only the log remains in the directory, so the failed rewrite left no extra file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keywords_March_2007.txt")});
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The same binary acts as the appender when started with the flag and one path; otherwise it
    // runs the tests.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kAppenderFlag)
        return runAppender(QString::fromLocal8Bit(argv[2]));
    ForgetWhileAppendingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ForgetWhileAppendingTest.moc"
