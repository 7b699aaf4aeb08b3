/*
 * Tests the naming and scanning rules of the shared history folder. makeMachineName turns a host
 * name and a random number into a folder name, and isMachineName decides which subfolder names
 * count as machines. HistoryFolder finds month logs inside those subfolders. Scanning takes only
 * keywords_<Month>_<year>.txt files lying directly in a valid machine folder, so temporary,
 * partial, conflict-copy and statistics files are left out. wholeLines trims a log back to its
 * last complete line, so a line still being written is not read.
 */
#include "FileBytes.h"
#include "core/HistoryFolder.h"
#include "core/MachineName.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

class HistoryFolderTest : public QObject {
    Q_OBJECT

private slots:
    void machineName_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<quint32>("random");
        QTest::addColumn<QString>("name");
        // The random number becomes six lower-case base-36 digits padded with zeros: 35 gives
        // 00000z and 36 gives 000010.
        QTest::newRow("plain host") << "laptop" << 0u << "laptop-000000";
        // The host is lower-cased. Runs of unusable characters, such as the dots, blanks, slashes
        // and é in these rows, become one hyphen, or nothing at either end.
        QTest::newRow("capitals and dots") << "Work.Example.ORG" << 35u << "work-example-org-00000z";
        QTest::newRow("blanks and slashes run together") << " my // box " << 36u << "my-box-000010";
        // When nothing usable is left of the host, "machine" takes its place.
        QTest::newRow("nothing usable") << "../.." << 1u << "machine-000001";
        QTest::newRow("empty host") << "" << 2u << "machine-000002";
        QTest::newRow("non-ASCII letters") << "café" << 3u << "caf-000003";
        // The 27-character host is cut, and the hyphen that would end the host part is dropped, so
        // 23 characters come before "-000004".
        QTest::newRow("long host cut, no hyphen at the cut")
            << "abcdefghijklmnopqrstuvw-xyz" << 4u << "abcdefghijklmnopqrstuvw-000004";
        // Even the largest 32-bit value yields just six digits.
        QTest::newRow("largest random") << "pc" << 0xFFFFFFFFu << "pc-z141z3";
    }

    void machineName()
    {
        QFETCH(QString, host);
        QFETCH(quint32, random);
        QFETCH(QString, name);
        const QString made = makeMachineName(host, random);
        QCOMPARE(made, name);
        // Each made name must also pass isMachineName, so the folders it names are recognised as
        // machines.
        QVERIFY(sorvanta::isMachineName(made));
    }

    void sameHostDifferentRandomGivesDifferentNames()
    {
        QVERIFY(makeMachineName(QStringLiteral("pc"), 1) != makeMachineName(QStringLiteral("pc"), 2));
    }

    void isMachineName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("made") << "laptop-a1b2c3" << true;
        QTest::newRow("empty") << "" << false;
        // Empty names, "..", a leading dot, a slash, capitals, a leading hyphen and 40 characters
        // are all refused.
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("hidden") << ".laptop" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("capital") << "Laptop-a1b2c3" << false;
        QTest::newRow("leading hyphen") << "-laptop" << false;
        QTest::newRow("too long") << QString(40, u'a') << false;
    }

    void isMachineName()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(sorvanta::isMachineName(name), valid);
    }

    void scanTakesOnlyLogsOfTheMonth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a machine's log") << "pc-000001/keywords_May_2008.txt" << true;
        QTest::newRow("this machine's log") << "me-000000/keywords_May_2008.txt" << true;
        QTest::newRow("another month") << "pc-000001/keywords_June_2008.txt" << false;
        QTest::newRow("Syncthing transfer") << "pc-000001/.syncthing.keywords_May_2008.txt.tmp" << false;
        QTest::newRow("tilde temporary") << "pc-000001/~keywords_May_2008.txt" << false;
        QTest::newRow("partial download") << "pc-000001/keywords_May_2008.txt.part" << false;
        QTest::newRow("Syncthing conflict")
            << "pc-000001/keywords_May_2008.sync-conflict-20080501-101010-ABCDEFG.txt" << false;
        QTest::newRow("Nextcloud conflict")
            << "pc-000001/keywords_May_2008 (conflicted copy 2008-05-01 101010).txt" << false;
        QTest::newRow("statistics file") << "pc-000001/most_searched_May_2008.txt" << false;
        QTest::newRow("log in the root") << "keywords_May_2008.txt" << false;
        QTest::newRow("log two levels down") << "pc-000001/old/keywords_May_2008.txt" << false;
        QTest::newRow("hidden folder") << ".stversions/keywords_May_2008.txt" << false;
        QTest::newRow("conflicted folder") << "pc-000001 (conflicted copy)/keywords_May_2008.txt" << false;
        QTest::newRow("Syncthing conflicted folder")
            << "pc-000001.sync-conflict-20080501-101010-ABCDEFG/keywords_May_2008.txt" << false;
        QTest::newRow("lower-case name") << "pc-000001/keywords_may_2008.txt" << false;
    }

    void scanTakesOnlyLogsOfTheMonth()
    {
        QFETCH(QString, file);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        // Creates whatever folders the row's path needs before writing the log. The empty
        // empty-000002 machine folder must not change the result.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(file)).path()));
        writeBytes(dir.filePath(file), "linux\r\n");
        QDir(dir.path()).mkpath(QStringLiteral("empty-000002"));
        const HistoryFolder history(dir.path(), QStringLiteral("me-000000"));
        const QStringList expected = taken ? QStringList{dir.filePath(file)} : QStringList{};
        QCOMPARE(history.monthLogs(QStringLiteral("May_2008")), expected);
        // months() is empty unless a log was taken, except in the other-month row, whose June log
        // still counts as a month.
        QCOMPARE(history.months().isEmpty(), !taken && !file.contains(QStringLiteral("June")));
    }

    void monthsAreEveryMachinesNewestFirst()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("a-000001"));
        QDir(dir.path()).mkpath(QStringLiteral("b-000002"));
        writeBytes(dir.filePath(QStringLiteral("a-000001/keywords_May_2008.txt")), "x\r\n");
        writeBytes(dir.filePath(QStringLiteral("b-000002/keywords_May_2008.txt")), "x\r\n");
        writeBytes(dir.filePath(QStringLiteral("b-000002/keywords_January_2009.txt")), "x\r\n");
        const HistoryFolder history(dir.path(), QStringLiteral("a-000001"));
        // Months are merged across machines without duplicates and listed newest first. ownLog
        // builds the path inside this machine's own folder.
        QCOMPARE(history.months(), (QList<StatisticsMonth>{{2009, 1}, {2008, 5}}));
        QCOMPARE(history.ownLog(QStringLiteral("May_2008")), dir.filePath(QStringLiteral("a-000001/keywords_May_2008.txt")));
    }

    void wholeLines_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("whole");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("every line ended") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        // An unfinished last line is dropped. A trailing CR is held back as well, because its LF
        // may still be on the way.
        QTest::newRow("last line on its way") << QByteArray("a\r\nbc") << QByteArray("a\r\n");
        QTest::newRow("only a part of a line") << QByteArray("abc") << QByteArray();
        QTest::newRow("CR whose LF may follow") << QByteArray("a\r\nb\r") << QByteArray("a\r\n");
        QTest::newRow("LF ends") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
        // A CR followed by another byte counts as a complete line end, just as a lone LF does.
        QTest::newRow("bare CR inside") << QByteArray("a\rb\rc") << QByteArray("a\rb\r");
    }

    void wholeLines()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, whole);
        QCOMPARE(sorvanta::wholeLines(log).toByteArray(), whole);
    }
};

// The moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(HistoryFolderTest)
#include "HistoryFolderTest.moc"
