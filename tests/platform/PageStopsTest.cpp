/*
 * Checks the text PageStops returns each time a page's process dies, given the page, the cause and
 * a time in milliseconds. The text always names the cause. It adds that the process stopped three
 * times in a minute when the page's last three deaths fall within less than 60000 ms. Deaths on
 * different pages are counted apart.
 */
#include "platform/PageStops.h"

#include <QTest>

using sorvanta::PageStopCause;
using sorvanta::PageStops;

// Needed so the enum can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PageStopCause)

class PageStopsTest : public QObject {
    Q_OBJECT
private slots:
    // Deaths: "<page> <ms>", all with the row's cause; the notice is the last one's.
    void noticeSaysWhyAndHowOften_data()
    {
        QTest::addColumn<PageStopCause>("cause");
        QTest::addColumn<QStringList>("deaths");
        QTest::addColumn<QString>("notice");
        const QString thrice = ", and it stopped three times in a minute";
        QTest::newRow("killed") << PageStopCause::Killed << QStringList{"a 0"}
                                << "The page stopped: its process was killed";
        QTest::newRow("out of memory") << PageStopCause::OutOfMemory << QStringList{"a 0"}
                                       << "The page stopped: its process ran out of memory";
        QTest::newRow("crashed") << PageStopCause::Crashed << QStringList{"a 0"}
                                 << "The page stopped: its process crashed";
        QTest::newRow("twice in a minute") << PageStopCause::Crashed << QStringList{"a 0", "a 1000"}
                                           << "The page stopped: its process crashed";
        // A span from 0 to 59999 ms is under a minute, so the three-times clause is added.
        QTest::newRow("three times in a minute") << PageStopCause::Killed << QStringList{"a 0", "a 1000", "a 59999"}
                                                 << "The page stopped: its process was killed" + thrice;
        // A span from 0 to 60000 ms is a full minute, which is not counted as within it.
        QTest::newRow("three times in a minute and more") << PageStopCause::Crashed
                                                          << QStringList{"a 0", "a 30000", "a 60000"}
                                                          << "The page stopped: its process crashed";
        QTest::newRow("three times on three pages") << PageStopCause::Crashed << QStringList{"a 0", "b 1", "c 2"}
                                                    << "The page stopped: its process crashed";
        // At 70000 the span from 0 is too long; at 80000 the last three deaths, 50000 to 80000,
        // span 30000 ms.
        QTest::newRow("a fourth within a minute of two") << PageStopCause::Crashed
                                                         << QStringList{"a 0", "a 50000", "a 70000", "a 80000"}
                                                         << "The page stopped: its process crashed" + thrice;
    }
    void noticeSaysWhyAndHowOften()
    {
        QFETCH(PageStopCause, cause);
        QFETCH(QStringList, deaths);
        QFETCH(QString, notice);
        PageStops stops;
        QString last;
        for (const QString& death : deaths)
            last = stops.record(death.section(' ', 0, 0), cause, death.section(' ', 1).toLongLong());
        QCOMPARE(last, notice);
    }
};

QTEST_MAIN(PageStopsTest)
#include "PageStopsTest.moc"
