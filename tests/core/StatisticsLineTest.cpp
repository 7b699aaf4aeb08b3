/*
 * Checks that a statistics line is the count padded to at least three digits, a bar, the keyword
 * bytes as given and CRLF. It also checks that the writer never goes past the keyword size plus
 * kStatisticsLineRoom, even for the extreme qsizetype values, and that statisticsLine returns the
 * same text without the line ending.
 */
#include "core/StatisticsLine.h"

#include <QTest>

#include <limits>

using namespace sorvanta;

class StatisticsLineTest : public QObject {
    Q_OBJECT

private slots:
    void writeStatisticsLine_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QByteArray>("keyword");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("padded count") << qsizetype(7) << QByteArray("linux") << QByteArray("007|linux\r\n");
        QTest::newRow("empty keyword") << qsizetype(12) << QByteArray() << QByteArray("012|\r\n");
        QTest::newRow("bar in the keyword") << qsizetype(100) << QByteArray("a|b") << QByteArray("100|a|b\r\n");
        QTest::newRow("UTF-8 keyword") << qsizetype(1000) << QByteArray("\xc3\xa9lan") << QByteArray("1000|\xc3\xa9lan\r\n");
        QTest::newRow("largest count")
            << std::numeric_limits<qsizetype>::max() << QByteArray("x") << QByteArray("9223372036854775807|x\r\n");
        // The minimum has twenty characters, the sign included, and padding only adds zeros below
        // three digits.
        QTest::newRow("smallest count")
            << std::numeric_limits<qsizetype>::min() << QByteArray("x") << QByteArray("-9223372036854775808|x\r\n");
    }

    // The line fills no more than the keyword and kStatisticsLineRoom.
    void writeStatisticsLine()
    {
        QFETCH(qsizetype, count);
        QFETCH(QByteArray, keyword);
        QFETCH(QByteArray, line);
        const qsizetype room = keyword.size() + kStatisticsLineRoom;
        // One '#' past the allowed room acts as a guard byte; it must survive the write.
        QByteArray buffer(room + 1, '#');
        // The returned pointer marks the end of the written bytes, so end minus start is the line
        // length.
        char* const end = sorvanta::writeStatisticsLine(buffer.data(), count, keyword);
        QCOMPARE(QByteArrayView(buffer.constData(), end - buffer.constData()), line);
        QCOMPARE(buffer.back(), '#');
        // chopped(2) drops the CRLF, the only part statisticsLine leaves out.
        QCOMPARE(statisticsLine(count, keyword), line.chopped(2));
    }
};

QTEST_GUILESS_MAIN(StatisticsLineTest)
#include "StatisticsLineTest.moc"
