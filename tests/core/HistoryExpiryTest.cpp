/*
 * Checks which months planExpiry marks for removal for a given number of months to keep, and that
 * carryOutExpiry then deletes exactly the planned files. Each planned month covers this machine's
 * own keyword log and the matching most_searched statistics file in the parent folder. The other
 * machine's logs stay in place.
 */
#include "FileBytes.h"
#include "core/HistoryExpiry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

class HistoryExpiryTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheLatestMonths_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("expired");
        // kKeepForever plans no removal at all.
        QTest::newRow("forever") << kKeepForever << QStringList{};
        // Counting the run's month as the first, January is the third month and is kept, while
        // December is the fourth and expires. With 12 only the thirteenth month, a year back,
        // goes, and 24 reaches past every file.
        QTest::newRow("3 months") << 3 << QStringList{"December_2007", "March_2007"};
        QTest::newRow("6 months") << 6 << QStringList{"March_2007"};
        QTest::newRow("12 months") << 12 << QStringList{"March_2007"};
        QTest::newRow("24 months") << 24 << QStringList{};
    }

    void keepsTheLatestMonths()
    {
        // The run's month is March 2008; a month exactly a year before is the 13th.
        QFETCH(int, keep);
        QFETCH(QStringList, expired);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("shared"));
        QDir().mkpath(root + QStringLiteral("/me-000000"));
        QDir().mkpath(root + QStringLiteral("/other-000001"));
        for (const char* stamp : {"March_2008", "January_2008", "December_2007", "March_2007"}) {
            writeBytes(root + QStringLiteral("/me-000000/keywords_%1.txt").arg(QLatin1String(stamp)), "x\r\n");
            writeBytes(root + QStringLiteral("/other-000001/keywords_%1.txt").arg(QLatin1String(stamp)), "y\r\n");
            writeBytes(dir.filePath(QStringLiteral("most_searched_%1.txt").arg(QLatin1String(stamp))), "001|x\r\n");
        }
        const KeywordHistory history(dir.path(), HistoryFolder(root, QStringLiteral("me-000000")));
        // The last argument is the run's month as a year and month number; expiry is judged from
        // it, not from the clock.
        const Expiry expiry = planExpiry(history, keep, {2008, 3});

        QStringList stamps;
        QStringList files;
        // The expected file list follows the planned order: the own log, then the statistics file,
        // for each month.
        for (const StatisticsMonth month : expiry.months) {
            stamps << month.stamp();
            files << history.ownLog(month.stamp()) << history.statistics(month.stamp());
        }
        QCOMPARE(stamps, expired);
        QCOMPARE(expiry.files, files);
        carryOutExpiry(expiry);
        for (const QString& file : files)
            QVERIFY(!QFile::exists(file));
        // Another machine's logs are its own to expire.
        QCOMPARE(QDir(root + QStringLiteral("/other-000001")).entryList(QDir::Files).size(), 4);
        QVERIFY(QFile::exists(history.ownLog(QStringLiteral("March_2008"))));
    }
};

QTEST_GUILESS_MAIN(HistoryExpiryTest)
#include "HistoryExpiryTest.moc"
