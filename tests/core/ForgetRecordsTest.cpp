/*
 * Tests the forget records that carry one machine's "forget this keyword" to the other machines
 * sharing a history root. A record is one "id|month|keyword" line. Parsing and round-tripping are
 * checked first. Whole scenarios follow, where one machine forgets through KeywordHistory::forget
 * and another picks the record up with ForgetRecords::applyPending. They check that matching
 * ignores letter case, that each record takes effect once per machine, and that searches made
 * after a record arrives are kept.
 */
#include "FileBytes.h"
#include "core/ForgetRecords.h"
#include "core/KeywordForget.h"
#include "core/KeywordHistory.h"
#include "core/KeywordLog.h"
#include "core/ListOrder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

const QString kStamp = QStringLiteral("May_2008");

// A throwaway history root with one subfolder per machine. dir must stay declared before root,
// since root is built from dir's path during construction.
struct Machines {
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("history"));

    // Creates the machine's folder on every call, so the returned HistoryFolder never refers to a
    // missing directory.
    HistoryFolder folder(const QString& machine)
    {
        QDir().mkpath(root + u'/' + machine);
        return HistoryFolder(root, machine);
    }
    void search(const QString& machine, const QString& keyword)
    {
        // Appends the keyword as one CRLF-ended line to this machine's own log for kStamp.
        KeywordLog(folder(machine).ownLog(kStamp)).append(keyword);
    }
    QByteArray log(const QString& machine) { return readBytes(folder(machine).ownLog(kStamp)); }
    // KeywordHistory gets the temporary dir, the parent of the history root, as its first
    // argument.
    KeywordHistory history(const QString& machine) { return KeywordHistory(dir.path(), folder(machine)); }
};

}  // namespace

class ForgetRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void recordLines_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("records");
        // A record needs a non-empty id, a month stamp with a capital month name, and a keyword. A
        // bar inside the keyword does not break the record, and a final line still lacking its
        // line end is not counted.
        QTest::newRow("one") << QByteArray("a-1|May_2008|linux\r\n") << 1;
        QTest::newRow("keyword with a bar") << QByteArray("a-1|May_2008|a|b\r\n") << 1;
        QTest::newRow("last line on its way") << QByteArray("a-1|May_2008|linux\r\na-2|May_2008|zeb") << 1;
        QTest::newRow("no month") << QByteArray("a-1|linux\r\n") << 0;
        QTest::newRow("bad month") << QByteArray("a-1|may_2008|linux\r\n") << 0;
        QTest::newRow("no id") << QByteArray("|May_2008|linux\r\n") << 0;
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << 0;
    }

    void recordLines()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, records);
        QCOMPARE(parseForgetRecords(contents).size(), records);
    }

    void recordRoundTrips()
    {
        // The keyword holds a bar, so this shows that forgetRecordLine writes it in a form
        // parseForgetRecords splits back into the same three fields.
        const ForgetRecord record{"pc-1:7f", kStamp, "a|b"};
        QCOMPARE(parseForgetRecords(forgetRecordLine(record)), QList<ForgetRecord>{record});
    }

    void forgetReachesTheOtherMachineOnceAndLaterSearchesStay()
    {
        Machines machines;
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const char* keyword : {"linux", "apple", "LINUX"})
            machines.search(QStringLiteral("a-000001"), QString::fromLatin1(keyword));
        for (const char* keyword : {"Linux", "zebra", "linux"})
            machines.search(QStringLiteral("b-000002"), QString::fromLatin1(keyword));

        // Machine a's log holds linux, apple and LINUX. Forgetting "linux" removes both case
        // variants, so forget returns 2 and only apple is left.
        QCOMPARE(machines.history(QStringLiteral("a-000001")).forget(kStamp, QStringLiteral("linux"), "a:1", order), 2);
        QCOMPARE(machines.log(QStringLiteral("a-000001")), QByteArray("apple\r\n"));
        // The forgetting machine does not apply its own record again.
        machines.search(QStringLiteral("a-000001"), QStringLiteral("linux"));
        QCOMPARE(ForgetRecords(machines.folder(QStringLiteral("a-000001"))).applyPending(), QStringList{});
        QCOMPARE(machines.log(QStringLiteral("a-000001")), QByteArray("apple\r\nlinux\r\n"));

        ForgetRecords other(machines.folder(QStringLiteral("b-000002")));
        // applyPending returns the month stamps whose logs it changed. Here both Linux and linux
        // leave b's log, so only zebra remains.
        QCOMPARE(other.applyPending(), QStringList{kStamp});
        QCOMPARE(machines.log(QStringLiteral("b-000002")), QByteArray("zebra\r\n"));
        machines.search(QStringLiteral("b-000002"), QStringLiteral("Linux"));
        // The second call returns nothing and the new Linux stays, so the record was applied only
        // once on this machine.
        QCOMPARE(other.applyPending(), QStringList{});
        QCOMPARE(machines.log(QStringLiteral("b-000002")), QByteArray("zebra\r\nLinux\r\n"));
        // Machine b wrote nothing into a's folder.
        QCOMPARE(QDir(machines.root + QStringLiteral("/a-000001")).entryList(QDir::Files),
                 (QStringList{"forgotten.txt", "forgotten_applied.txt", "keywords_May_2008.txt"}));
    }

    void recordsInAnyOrderGiveTheSameLog_data()
    {
        QTest::addColumn<QList<int>>("order");
        // Starting from the sorted list, std::next_permutation visits all six orders before it
        // returns false.
        QList<int> machines{0, 1, 2};
        do {
            QTest::addRow("%d %d %d", machines[0], machines[1], machines[2]) << machines;
        } while (std::next_permutation(machines.begin(), machines.end()));
    }

    void recordsInAnyOrderGiveTheSameLog()
    {
        // Three machines forget three keywords; the fourth sees their records
        // arrive one at a time in the order of the row, and searches each
        // keyword again once its record has arrived.
        QFETCH(QList<int>, order);
        Machines machines;
        const ListOrder listOrder(QLocale(QLocale::English, QLocale::UnitedStates));
        const QStringList forgetting{"a-000001", "b-000002", "c-000003"};
        const QStringList keywords{"linux", "apple", "zebra"};
        // d's log starts with case variants of all three keywords plus one that nobody forgets, so
        // after all three records only "kept" survives from it.
        for (const char* keyword : {"linux", "apple", "Zebra", "kept", "LINUX"})
            machines.search(QStringLiteral("d-000004"), QString::fromLatin1(keyword));
        ForgetRecords seeing(machines.folder(QStringLiteral("d-000004")));
        for (const int machine : order) {
            machines.history(forgetting[machine]).forget(kStamp, keywords[machine], forgetting[machine].toLatin1() + ":1",
                                                         listOrder);
            // The repeated call must change nothing, since the record has already been applied.
            seeing.applyPending();
            seeing.applyPending();
            // Searched again after the record arrived: it stays.
            machines.search(QStringLiteral("d-000004"), keywords[machine]);
            seeing.applyPending();
        }
        // The final log is "kept" followed by the re-searched keywords in the row's order,
        // whichever order the records arrived in.
        QByteArray expected = "kept\r\n";
        for (const int machine : order)
            expected += keywords[machine].toLatin1() + "\r\n";
        QCOMPARE(machines.log(QStringLiteral("d-000004")), expected);
    }
};

// The test class is declared in this .cpp file, so its moc output is included at the end; the test
// runs without a GUI application.
QTEST_GUILESS_MAIN(ForgetRecordsTest)
#include "ForgetRecordsTest.moc"
