/*
 * Checks the CSV export helpers: quoting and formula-guarding of single fields, parsing of the
 * count|keyword statistics text, building the whole CSV from month lists, and writing it to disk.
 * Each data row pairs an input with the exact text or bytes expected. The file tests run in a
 * temporary directory and check both the written bytes and the error raised when the target folder
 * does not exist.
 */
#include "FileBytes.h"
#include "core/AppError.h"
#include "core/StatisticsCsv.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;
using namespace Qt::StringLiterals;

class StatisticsCsvTest : public QObject {
    Q_OBJECT

private slots:
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << u"linux kernel"_s << u"linux kernel"_s;
        QTest::newRow("bar") << u"a|b"_s << u"a|b"_s;
        QTest::newRow("empty") << QString() << QString();
        // A comma, a double quote or a line break makes the field quoted, and each inner quote is
        // doubled.
        QTest::newRow("comma") << u"salt, pepper"_s << u"\"salt, pepper\""_s;
        QTest::newRow("quotes") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("line break") << u"a\nb"_s << u"\"a\nb\""_s;
        // Cells a spreadsheet would run as formulas stay text.
        QTest::newRow("equals") << u"=1+2"_s << u"'=1+2"_s;
        QTest::newRow("plus") << u"+3-1"_s << u"'+3-1"_s;
        QTest::newRow("minus") << u"-2+3"_s << u"'-2+3"_s;
        QTest::newRow("at") << u"@SUM(4)"_s << u"'@SUM(4)"_s;
        QTest::newRow("tab") << u"\tcmd"_s << u"'\tcmd"_s;
        // A leading carriage return gets the apostrophe and also forces quoting, so both rules
        // apply to one field.
        QTest::newRow("carriage return") << u"\rcmd"_s << u"\"'\rcmd\""_s;
        // The apostrophe is added first and the quoting applied after, so it ends up inside the
        // quotes, with the inner quotes doubled.
        QTest::newRow("formula with a comma") << u"=HYPERLINK(\"x\",1)"_s << u"\"'=HYPERLINK(\"\"x\"\",1)\""_s;
        // Only the first character decides the guard, so a sign later in the text leaves the field
        // as it is.
        QTest::newRow("sign inside a keyword") << u"c++ -o"_s << u"c++ -o"_s;
    }

    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(sorvanta::csvField(text), field);
    }

    void parseStatistics()
    {
        // Lines end with CRLF, a lone LF or a lone CR, and each kind splits a line. The count is
        // the text before the first bar, so "002|a|b" gives keyword "a|b", while a bare "|" and a
        // line without a bar both get count 0.
        const QList<KeywordCount> parsed =
            sorvanta::parseStatistics("001|zebra\r\n002|a|b\n|\r\nno bar\r099|\xc3\xa9t\xc3\xa9\r\n1000|linux");
        // The expected list is the input lines in reverse order, not sorted by count.
        const QList<KeywordCount> expected = {{u"linux"_s, 1000}, {u"été"_s, 99}, {u"no bar"_s, 0},
                                              {QString(), 0},     {u"a|b"_s, 2},   {u"zebra"_s, 1}};
        QCOMPARE(parsed, expected);
    }

    void statisticsCsv()
    {
        const QList<MonthStatistics> months = {
            {{2026, 12}, {{u"été, \"chaud\""_s, 3}, {u"a|b"_s, 1}}},
            {{2026, 11}, {}},
            {{2025, 1}, {{u"x"_s, 12}}},
        };
        // Each row is the ISO month, the field-quoted keyword and the unpadded count, ended by
        // CRLF after a header row. Months and keywords keep their given order, and a month with no
        // keywords, such as 2026-11, adds no row.
        QCOMPARE(sorvanta::statisticsCsv(months),
                 QByteArray("month,keyword,count\r\n"
                            "2026-12,\"\xc3\xa9t\xc3\xa9, \"\"chaud\"\"\",3\r\n"
                            "2026-12,a|b,1\r\n"
                            "2025-01,x,12\r\n"));
    }

    void exportWritesTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"stats.csv"_s);
        writeBytes(path, "old");
        exportStatisticsCsv(path, {{{2026, 12}, {{u"x"_s, 1}}}});
        // The "old" bytes are gone, so the export replaces the file rather than appending.
        QCOMPARE(readBytes(path), QByteArray("month,keyword,count\r\n2026-12,x,1\r\n"));
    }

    void exportErrorNamesThePlace()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The parent folder "missing" is never created, so opening the file fails.
        const QString path = dir.filePath(u"missing/stats.csv"_s);
        try {
            exportStatisticsCsv(path, {});
            QFAIL("no error");
        } catch (const AppError& error) {
            // The message must name both the path and the system's reason for the failure.
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().contains(u"No such file or directory"_s), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(StatisticsCsvTest)
#include "StatisticsCsvTest.moc"
