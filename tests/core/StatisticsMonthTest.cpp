/*
 * Checks month stamps such as "March_2007": parsing, rebuilding and the title and ISO texts, plus
 * the list of months found in a statistics folder. parseMonthStamp accepts a full, case-sensitive
 * English month name, one underscore and a year of up to four digits, with no leading zero or
 * sign. availableMonths scans a directory for files named most_searched_<stamp>.txt. It always
 * puts the given current month first, even with no file, and then lists the other months newest
 * first.
 */
#include "FileBytes.h"
#include "core/StatisticsMonth.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;
using namespace Qt::StringLiterals;

using MonthList = QList<StatisticsMonth>;
// Lets StatisticsMonth values, and lists of them, go into test data columns.
Q_DECLARE_METATYPE(StatisticsMonth)

class StatisticsMonthTest : public QObject {
    Q_OBJECT

private slots:
    void parseMonthStamp_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");  // 0: does not parse
        const QStringList names = {u"January"_s, u"February"_s, u"March"_s,     u"April"_s,
                                   u"May"_s,     u"June"_s,     u"July"_s,      u"August"_s,
                                   u"September"_s, u"October"_s, u"November"_s, u"December"_s};
        for (int month = 1; month <= 12; ++month)
            QTest::addRow("%s", qPrintable(names[month - 1])) << names[month - 1] + u"_2026"_s << 2026 << month;
        QTest::newRow("an early year") << u"March_2007"_s << 2007 << 3;
        // Three digits are accepted, and stamp() must rebuild the text without padding.
        QTest::newRow("a short year") << u"July_987"_s << 987 << 7;
        QTest::newRow("lower case") << u"march_2007"_s << 0 << 0;
        QTest::newRow("abbreviated") << u"Mar_2007"_s << 0 << 0;
        QTest::newRow("no year") << u"March_"_s << 0 << 0;
        QTest::newRow("no underscore") << u"March2007"_s << 0 << 0;
        // A zero before the year is refused, so every accepted year rebuilds to the same stamp.
        QTest::newRow("leading zero") << u"March_02007"_s << 0 << 0;
        QTest::newRow("sign") << u"March_+2007"_s << 0 << 0;
        QTest::newRow("letters in the year") << u"March_2007b"_s << 0 << 0;
        QTest::newRow("two underscores") << u"March_2007_1"_s << 0 << 0;
        QTest::newRow("five digits") << u"March_20071"_s << 0 << 0;
    }

    void parseMonthStamp()
    {
        QFETCH(QString, stamp);
        QFETCH(int, year);
        QFETCH(int, month);
        const std::optional<StatisticsMonth> parsed = sorvanta::parseMonthStamp(stamp);
        if (month == 0) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->year, year);
        QCOMPARE(parsed->month, month);
        // The rebuilt stamp must equal the input, so parsing and stamp() stay exact inverses.
        QCOMPARE(parsed->stamp(), stamp);
    }

    void texts()
    {
        const StatisticsMonth december{2026, 12};
        QCOMPARE(december.title(), u"December 2026"_s);
        QCOMPARE(december.isoMonth(), u"2026-12"_s);
        // The year is zero-padded to four digits and the month to two: 987 and 3 give "0987-03".
        QCOMPARE((StatisticsMonth{987, 3}.isoMonth()), u"0987-03"_s);
    }

    void availableMonths_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<MonthList>("months");
        const StatisticsMonth now{2026, 12};
        // With no files at all, the result still holds the current month.
        QTest::newRow("none yet: the current month alone") << QStringList{} << MonthList{now};
        // The file for December 2026 matches the current month and does not appear a second time.
        QTest::newRow("newest first, current first")
            << QStringList{u"most_searched_March_2026.txt"_s, u"most_searched_December_2026.txt"_s,
                           u"most_searched_November_2025.txt"_s, u"most_searched_April_2026.txt"_s}
            << MonthList{now, {2026, 4}, {2026, 3}, {2025, 11}};
        // January 2027 is newer than the current month yet still comes after it, since the current
        // month always leads.
        QTest::newRow("a month of a later clock still after the current one")
            << QStringList{u"most_searched_January_2027.txt"_s, u"most_searched_May_2026.txt"_s}
            << MonthList{now, {2027, 1}, {2026, 5}};
        // The prefix and the exact ".txt" ending are both case-sensitive, so only the May 2026
        // file counts here.
        QTest::newRow("names that do not parse, logs alone, other files")
            << QStringList{u"most_searched_march_2026.txt"_s, u"most_searched_Smarch_2026.txt"_s,
                           u"most_searched_May_2026.txt.bak"_s, u"most_searched_May_2026.csv"_s,
                           u"MOST_SEARCHED_June_2026.txt"_s, u"keywords_July_2026.txt"_s,
                           u"most_searched_.txt"_s, u"most_searched_May_2026.txt"_s}
            << MonthList{now, {2026, 5}};
    }

    void availableMonths()
    {
        QFETCH(QStringList, files);
        QFETCH(MonthList, months);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& file : files)
            writeBytes(dir.filePath(file), "001|apple\r\n");
        QCOMPARE(sorvanta::availableMonths(dir.path(), {2026, 12}), months);
    }
};

QTEST_GUILESS_MAIN(StatisticsMonthTest)
#include "StatisticsMonthTest.moc"
