/*
 * Checks KeywordRecorder, which records one search by appending it to the month's log and then
 * rewriting the statistics from the whole log. The failure tests put a folder where one of the two
 * files should be, so its write fails. They check which file survives and that the error names the
 * failing path.
 */
#include "FileBytes.h"
#include "core/AppError.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;
using namespace Qt::StringLiterals;

class KeywordRecorderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt runs init before each test, so every test gets a fresh temporary folder and paths that do
    // not exist yet.
    void init()
    {
        dir_.emplace();
        log_ = dir_->filePath(u"keywords_May_2008.txt"_s);
        statistics_ = dir_->filePath(u"most_searched_May_2008.txt"_s);
    }

    void eachSearchCountsTheWholeLog()
    {
        KeywordRecorder recorder(log_, statistics_, order_);
        recorder.record(u"Linux"_s);
        QCOMPARE(readBytes(log_), QByteArray("Linux\r\n"));
        QCOMPARE(readBytes(statistics_), QByteArray("001|Linux\r\n"));
        recorder.record(u"apple"_s);
        recorder.record(u"linux"_s);
        QCOMPARE(readBytes(log_), QByteArray("Linux\r\napple\r\nlinux\r\n"));
        // After three searches the statistics come from the whole log: Linux and linux fold to a
        // count of two, and apple counts once.
        QCOMPARE(readBytes(statistics_), QByteArray("001|apple\r\n002|linux\r\n"));
    }

    void logFailureLeavesTheStatistics()
    {
        writeBytes(statistics_, "001|apple\r\n");
        // A folder in the log's place makes the append fail, and the statistics must not be
        // rewritten after that.
        QVERIFY(QDir().mkdir(log_));
        expectError([this] { KeywordRecorder(log_, statistics_, order_).record(u"linux"_s); }, log_);
        QCOMPARE(readBytes(statistics_), QByteArray("001|apple\r\n"));
    }

    void statisticsFailureKeepsTheLogLine()
    {
        // Here the append succeeds, so the log keeps its line even though the statistics write
        // fails afterward.
        QVERIFY(QDir().mkdir(statistics_));
        expectError([this] { KeywordRecorder(log_, statistics_, order_).record(u"linux"_s); }, statistics_);
        QCOMPARE(readBytes(log_), QByteArray("linux\r\n"));
    }

private:
    // Runs step and expects an AppError whose message names path. Returning normally fails the
    // test.
    template <typename Step>
    void expectError(Step step, const QString& path)
    {
        try {
            step();
            QFAIL("no error raised");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)), qPrintable(error.message()));
        }
    }

    std::optional<QTemporaryDir> dir_;
    QString log_;
    QString statistics_;
    const ListOrder order_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

QTEST_GUILESS_MAIN(KeywordRecorderTest)
#include "KeywordRecorderTest.moc"
