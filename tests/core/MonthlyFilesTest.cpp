/*
 * Tests the helpers that name monthly files: MonthName for month numbers, MonthStamp for a date
 * supplied by a callable, appDirOf for the executable's folder, and keywordsFilePath, which joins
 * that folder with a stamp. The expected values show that stamps are English month names joined to
 * the unpadded year by '_', and that names and paths do not follow the default locale.
 */
#include "core/MonthlyFiles.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

class MonthlyFilesTest : public QObject {
    Q_OBJECT

private slots:
    void monthName_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << u"January"_s;
        QTest::newRow("5") << 5 << u"May"_s;
        QTest::newRow("9") << 9 << u"September"_s;
        QTest::newRow("12") << 12 << u"December"_s;
        // Numbers outside 1 to 12 give an empty string rather than a name.
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("13") << 13 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void monthName()
    {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(MonthName(month), name);
    }

    void monthStamp_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("March 2007") << QDate(2007, 3, 1) << u"March_2007"_s;
        QTest::newRow("last day of December") << QDate(2007, 12, 31) << u"December_2007"_s;
        QTest::newRow("next January") << QDate(2008, 1, 1) << u"January_2008"_s;
        // The year is written with no leading zeros, so 987 stays "July_987".
        QTest::newRow("year without leading zeros") << QDate(987, 7, 4) << u"July_987"_s;
    }

    void monthStamp()
    {
        QFETCH(QDate, date);
        QFETCH(QString, stamp);
        // The date comes from a callable, so any day can stand in for today.
        QCOMPARE(MonthStamp([date] { return date; }), stamp);
    }

    // Month names are part of file names: never translated.
    void monthStampIgnoresTheLocale()
    {
        // The default locale is put back before the comparison, so a failing QCOMPARE, which
        // returns at once, does not leave French as the default for later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString stamp = MonthStamp([] { return QDate(2008, 5, 20); });
        QLocale::setDefault(previous);
        QCOMPARE(stamp, u"May_2008"_s);
    }

    void appDirOf_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<QString>("keywordsFile");
#ifdef Q_OS_WIN
        // On Windows both results use backslashes, even though the executable path is given with
        // forward slashes.
        QTest::newRow("directory") << u"C:/Programs/Sorvanta/Tamrin.exe"_s << u"C:\\Programs\\Sorvanta"_s
                                   << u"C:\\Programs\\Sorvanta\\keywords_May_2008.txt"_s;
        // The folder and the file name are joined with a separator even when the folder already
        // ends in one, so a drive root gives a doubled backslash.
        QTest::newRow("drive root") << u"C:/Tamrin.exe"_s << u"C:\\"_s << u"C:\\\\keywords_May_2008.txt"_s;
#else
        QTest::newRow("directory") << u"/opt/sorvanta/Tamrin"_s << u"/opt/sorvanta"_s
                                   << u"/opt/sorvanta/keywords_May_2008.txt"_s;
        // As on Windows, a root folder of "/" gives a doubled separator before the file name.
        QTest::newRow("root") << u"/Tamrin"_s << u"/"_s << u"//keywords_May_2008.txt"_s;
#endif
    }

    void appDirOf()
    {
        QFETCH(QString, executable);
        QFETCH(QString, appDir);
        QFETCH(QString, keywordsFile);
        QCOMPARE(sorvanta::appDirOf(executable), appDir);
        QCOMPARE(keywordsFilePath(appDir, u"May_2008"_s), keywordsFile);
    }
};

QTEST_GUILESS_MAIN(MonthlyFilesTest)
#include "MonthlyFilesTest.moc"
