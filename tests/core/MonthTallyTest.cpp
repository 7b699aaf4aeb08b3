/*
 * Checks that a MonthTally brought up to date line by line ends in the same entries and the same
 * statistics file bytes as counting the whole log at once. Each row holds a part counted by
 * recount and a part fed to add one line at a time. The rows cover a new keyword landing at either
 * end, a count reaching four digits, a keyword of 100 bytes, and case variants added after their
 * first spelling.
 */
#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/MonthTally.h"
#include "core/TextLines.h"

#include <QTest>

using namespace sorvanta;

namespace {

// Each copy gets its own CR LF; for example, repeated("m", 2) gives "m\r\nm\r\n".
QByteArray repeated(const QByteArray& line, int times)
{
    QByteArray lines;
    for (int i = 0; i < times; ++i)
        lines += line + "\r\n";
    return lines;
}

}  // namespace

class MonthTallyTest : public QObject {
    Q_OBJECT

private slots:
    // A log counted whole, then lines added one by one, gives what counting
    // the whole log at once gives, file bytes included.
    void addedLinesEqualAWholeCount_data()
    {
        QTest::addColumn<QByteArray>("counted");
        QTest::addColumn<QByteArray>("added");
        const QByteArray longKeyword(100, 'k');
        QTest::newRow("nothing counted yet") << QByteArray() << QByteArray("linux\r\napple\r\nlinux\r\n");
        QTest::newRow("a new keyword first, one last")
            << QByteArray("m\r\nm\r\n") << QByteArray("a\r\nz\r\nzz\r\nzz\r\nzz\r\n");
        // 999 "linux" lines plus the added one make 1000, one digit more than any earlier count.
        QTest::newRow("count field grows a digit at 1000")
            << repeated("linux", 999) + repeated("apple", 100) + "zebra\r\n" << QByteArray("linux\r\nzebra\r\n");
        QTest::newRow("a keyword longer than a line buffer")
            << longKeyword + "\r\nshort\r\n" << longKeyword + "\r\n" + longKeyword.toUpper() + "\r\n";
        // "Linux" and "LINUX" arrive after "linux" was counted, so the added lines change how an
        // existing entry is spelled.
        QTest::newRow("a case variant that sorts later respells")
            << QByteArray("apple\r\nlinux\r\n") << QByteArray("Linux\r\nLINUX\r\napple\r\n");
    }
    void addedLinesEqualAWholeCount()
    {
        QFETCH(QByteArray, counted);
        QFETCH(QByteArray, added);
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        MonthTally tally(order);
        // Bringing the tally up with recount first matters: later lines must be added on top of a
        // count already held, not into an empty tally.
        tally.recount(counted);
        forEachLine(added, [&tally](QByteArrayView line) { tally.add(line); });

        const QByteArray log = counted + added;
        // The reference is the count of counted followed by added as one log.
        const QList<TallyEntry> whole = tallyLog(log, order);
        QCOMPARE(tally.entries(), whole);
        QCOMPARE(tally.statisticsFileContents(), statisticsFileContents(whole));
    }
};

QTEST_GUILESS_MAIN(MonthTallyTest)
#include "MonthTallyTest.moc"
