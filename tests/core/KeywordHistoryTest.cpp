/*
 * Checks KeywordHistory, which keeps a statistics file per month counted from keyword logs that
 * sit in per-machine subfolders of a shared folder. catchUp is expected to count a month again
 * only when the logs behind it changed. The test sees this by spoiling the statistics file after a
 * first count and checking whether the stale line survives a second catch-up. With no shared
 * folder given, rebuildAll counts every month again from the logs in the local folder and removes
 * the history_counted.txt record.
 */
#include "FileBytes.h"
#include "core/KeywordHistory.h"
#include "core/ListOrder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

class KeywordHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void startCountsAgainOnlyChangedMonths_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("statistics");
        // With no log changed, the stale line survives, which shows the month was not counted
        // again.
        QTest::newRow("nothing") << "nothing" << QByteArray("999|stale\r\n");
        // The other machine's log now reads apple and zebra. With this machine's apple, that gives
        // zebra once and apple twice.
        QTest::newRow("a log grew") << "append" << QByteArray("001|zebra\r\n002|apple\r\n");
        // With the other machine's folder removed, only this machine's apple is counted.
        QTest::newRow("a machine went away") << "vanish" << QByteArray("001|apple\r\n");
        // A third machine adds apple and fig, giving fig and pear once and apple twice. Equal
        // counts are listed in list order.
        QTest::newRow("a machine came") << "arrive" << QByteArray("001|fig\r\n001|pear\r\n002|apple\r\n");
    }

    void startCountsAgainOnlyChangedMonths()
    {
        // The statistics file is spoilt after the first count: only a month
        // counted again shows the logs' counts.
        QFETCH(QString, change);
        QFETCH(QByteArray, statistics);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("shared"));
        for (const char* machine : {"me-000000", "pc-000001"})
            QDir().mkpath(root + u'/' + QLatin1String(machine));
        writeBytes(root + QStringLiteral("/me-000000/keywords_May_2008.txt"), "apple\r\n");
        writeBytes(root + QStringLiteral("/pc-000001/keywords_May_2008.txt"), "pear\r\n");
        const KeywordHistory history(dir.path(), HistoryFolder(root, QStringLiteral("me-000000")));
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        // Both machines' logs feed one count, so after the first catch-up the statistics hold
        // apple and pear once each.
        history.catchUp(order, {2008, 5});
        const QString statisticsPath = history.statistics(QStringLiteral("May_2008"));
        QCOMPARE(readBytes(statisticsPath), QByteArray("001|apple\r\n001|pear\r\n"));

        writeBytes(statisticsPath, "999|stale\r\n");
        if (change == QLatin1String("append")) {
            writeBytes(root + QStringLiteral("/pc-000001/keywords_May_2008.txt"), "apple\r\nzebra\r\n");
        } else if (change == QLatin1String("vanish")) {
            QDir(root + QStringLiteral("/pc-000001")).removeRecursively();
        } else if (change == QLatin1String("arrive")) {
            QDir().mkpath(root + QStringLiteral("/new-000002"));
            writeBytes(root + QStringLiteral("/new-000002/keywords_May_2008.txt"), "apple\r\nfig\r\n");
        }
        history.catchUp(order, {2008, 5});
        QCOMPARE(readBytes(statisticsPath), statistics);
    }

    void withoutAFolderEveryMonthIsCountedAgain()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath(QStringLiteral("keywords_May_2008.txt")), "apple\r\n");
        writeBytes(dir.filePath(QStringLiteral("most_searched_May_2008.txt")), "999|stale\r\n");
        // A record file is seeded first. rebuildAll still counts the month again, replacing the
        // stale statistics, and then deletes the record.
        writeBytes(dir.filePath(QStringLiteral("history_counted.txt")), "May_2008 1\r\n");
        const KeywordHistory history(dir.path(), std::nullopt);
        history.rebuildAll(ListOrder(QLocale(QLocale::English, QLocale::UnitedStates)), {2008, 5});
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("most_searched_May_2008.txt"))), QByteArray("001|apple\r\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("history_counted.txt"))));
    }
};

QTEST_GUILESS_MAIN(KeywordHistoryTest)
#include "KeywordHistoryTest.moc"
