/*
 * Checks tallyLog, which counts the lines of a log into entries, and statisticsFileContents, which
 * writes those entries as count|keyword lines ending in CR LF. Each case runs a log through both
 * and compares bytes. The cases fix the count field's width, how lines end and fold together, the
 * order of the output lines and correct counting across thousands of keywords.
 */
#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/StatisticsLine.h"

#include <QTest>

using namespace sorvanta;

class KeywordTallyTest : public QObject {
    Q_OBJECT

private slots:
    void countField_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("1") << qsizetype(1) << QByteArray("001");
        QTest::newRow("9") << qsizetype(9) << QByteArray("009");
        QTest::newRow("10") << qsizetype(10) << QByteArray("010");
        QTest::newRow("99") << qsizetype(99) << QByteArray("099");
        QTest::newRow("100") << qsizetype(100) << QByteArray("100");
        QTest::newRow("999") << qsizetype(999) << QByteArray("999");
        QTest::newRow("1000") << qsizetype(1000) << QByteArray("1000");
        QTest::newRow("123456") << qsizetype(123456) << QByteArray("123456");
    }

    void countField()
    {
        QFETCH(qsizetype, count);
        QFETCH(QByteArray, field);
        // Counts below 1000 are padded to three digits, and larger ones are written in full, as
        // the 1000 and 123456 rows show.
        QCOMPARE(sorvanta::countField(count), field);
        // Counted from a log, written to the file.
        const QByteArray log = QByteArray("linux\r\n").repeated(int(count));
        QCOMPARE(statisticsFileContents(tallyLog(log, order_)), field + "|linux\r\n");
    }

    void statisticsFile_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("statistics");
        QTest::newRow("first search of the month") << QByteArray("linux\r\n") << QByteArray("001|linux\r\n");
        // Least searched comes first: zebra 1, linux 2, apple 3.
        QTest::newRow("least searched first")
            << QByteArray("linux\r\napple\r\nlinux\r\napple\r\napple\r\nzebra\r\n")
            << QByteArray("001|zebra\r\n002|linux\r\n003|apple\r\n");
        // The three A-Z spellings fold into one entry of 3, written under the spelling linux.
        QTest::newRow("case of A-Z folds, the spelling sorting last is kept")
            << QByteArray("Linux\r\nlinux\r\nLINUX\r\n") << QByteArray("003|linux\r\n");
        // É and é are not folded, so they count as two keywords, at 1 and 2.
        QTest::newRow("accented capitals stay apart")
            << QByteArray("\xc3\x89lan\r\n\xc3\xa9lan\r\n\xc3\xa9lan\r\n")
            << QByteArray("001|\xc3\x89lan\r\n002|\xc3\xa9lan\r\n");
        QTest::newRow("trailing blank is another keyword")
            << QByteArray("apple \r\napple\r\napple\r\n") << QByteArray("001|apple \r\n002|apple\r\n");
        // Only the count is split off at a bar, so a|b is written whole after it.
        QTest::newRow("bar inside the keyword") << QByteArray("a|b\r\n") << QByteArray("001|a|b\r\n");
        // A blank line counts as the empty keyword, written as 001| with nothing after the bar.
        QTest::newRow("blank log line") << QByteArray("apple\r\n\r\n") << QByteArray("001|\r\n001|apple\r\n");
        QTest::newRow("equal counts alphabetically")
            << QByteArray("beta\r\nalpha\r\nBeta\r\nalpha\r\n") << QByteArray("002|alpha\r\n002|beta\r\n");
        // Digits compare as text, so 10 comes before 9, and the empty keyword sorts first of all.
        QTest::newRow("digits before letters, empty first")
            << QByteArray("b\na\n9\n10\n\n") << QByteArray("001|\r\n001|10\r\n001|9\r\n001|a\r\n001|b\r\n");
        // A bare CR, a bare LF and CR LF each end a line, and the unterminated last pear is still
        // counted, giving four in all.
        QTest::newRow("CR, LF and CR LF all end lines")
            << QByteArray("pear\rpear\npear\r\npear") << QByteArray("004|pear\r\n");
        // An empty log gives no lines and an empty file.
        QTest::newRow("empty log") << QByteArray() << QByteArray();
    }

    void statisticsFile()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, statistics);
        QCOMPARE(statisticsFileContents(tallyLog(log, order_)), statistics);
    }

    // A keyword searched 1000 times or more stays the most searched, and the
    // lines below 1000 keep the order they always had.
    void countsPast999StayOnTop()
    {
        // Counts are compared as numbers. Written as text, 1000 would sort before 999, yet zebra
        // ends up last.
        const QByteArray log = QByteArray("zebra\r\n").repeated(1000) + QByteArray("apple\r\n").repeated(999) + QByteArray("kiwi\r\n").repeated(100)
            + QByteArray("pear\r\n").repeated(101) + QByteArray("fig\r\n").repeated(99);
        QCOMPARE(statisticsFileContents(tallyLog(log, order_)),
                 QByteArray("099|fig\r\n100|kiwi\r\n101|pear\r\n999|apple\r\n1000|zebra\r\n"));
    }

    // Case variants mixed through a long log, with many distinct keywords:
    // what the hash table must get right when it grows.
    void manyKeywords()
    {
        QByteArray log;
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k < 5000; ++k)
                log += (round == 1 ? "Keyword " : "keyword ") + QByteArray::number(k) + "\r\n";
        }
        const QList<TallyEntry> tally = tallyLog(log, order_);
        QCOMPARE(tally.size(), 5000);
        for (const TallyEntry& entry : tally) {
            QCOMPARE(entry.count, 3);
            // Each entry keeps the lowercase spelling.
            QVERIFY(entry.keyword.startsWith("keyword "));
        }
        QCOMPARE(tally.first().keyword, QByteArrayView("keyword 0"));
        // All counts tie at 3, so list order decides: keyword 0 comes first and keyword 999 last,
        // since 9 compares after the 4 of keyword 4999.
        QCOMPARE(tally.last().keyword, QByteArrayView("keyword 999"));
    }

private:
    const ListOrder order_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

QTEST_GUILESS_MAIN(KeywordTallyTest)
#include "KeywordTallyTest.moc"
