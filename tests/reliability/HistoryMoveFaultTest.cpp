// Setting and unsetting a history folder moves this machine's logs. A move
// stopped before any of its steps, by a kill or by a failing file, and then
// the recovery of the next start stopped too, loses no line: at the end the
// move is either done or undone, and the setting names where the logs are.

#include "FileBytes.h"
#include "core/AppError.h"
#include "core/HistoryMove.h"
#include "core/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

// Stands for the program being killed: nothing of the move catches it.
struct Killed {};

// Stops the move at the checkpoint numbered `at` (from 0), never when
// negative: killed, or failing as a folder that takes no more would.
struct StopAt {
    int at;
    bool failing = false;
    int seen = 0;
    bool stopped = false;
    HistoryMove::Checkpoint checkpoint()
    {
        return [this] {
            if (seen++ != at)
                return;
            stopped = true;
            if (failing)
                throw AppError(QStringLiteral("Cannot write /history/pc-000001: No space left on device"));
            throw Killed{};
        };
    }
};

const QStringList kMonths{"January_2008", "February_2008", "March_2008", "December_2009"};

// The logs of `dir` by name.
QMap<QString, QByteArray> logsIn(const QString& dir)
{
    QMap<QString, QByteArray> logs;
    for (const QString& name : monthLogNames(dir))
        logs.insert(name, readBytes(dir + u'/' + name));
    return logs;
}

}  // namespace

class HistoryMoveFaultTest : public QObject {
    Q_OBJECT

private slots:
    void stoppedMoveLosesNoLine_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("intoFolder");
        QTest::addColumn<int>("firstStop");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("secondStop");
        // Four logs take 3 checkpoints each, the start 1 and the end 2: every
        // step of a move and one past them, and the steps of its undoing
        // after a failure.
        for (const quint64 seed : {1, 2, 3}) {
            std::mt19937_64 random(seed);
            for (const bool into : {true, false}) {
                for (int stop = 0; stop <= 15; ++stop) {
                    const bool failing = stop > 0 && stop < 15 && random() % 2 == 0;
                    const int second = std::uniform_int_distribution<int>(-1, 15)(random);
                    QTest::addRow("seed %llu %s, %s at %d, then stopped at %d", seed, into ? "into" : "out of",
                                  failing ? "failing" : "killed", stop, second)
                        << seed << into << stop << failing << second;
                }
            }
        }
    }

    void stoppedMoveLosesNoLine()
    {
        QFETCH(quint64, seed);
        QFETCH(bool, intoFolder);
        QFETCH(int, firstStop);
        QFETCH(bool, failing);
        QFETCH(int, secondStop);
        QTemporaryDir dir;
        const QString dataDir = dir.filePath(QStringLiteral("data"));
        const QString root = dir.filePath(QStringLiteral("history"));
        const QString machineFolder = root + QStringLiteral("/pc-000001");
        QDir().mkpath(dataDir);
        QDir().mkpath(machineFolder);
        const QString settings = dataDir + QStringLiteral("/Tamrin.ini");
        saveHistoryFolder(settings, intoFolder ? QString() : root);
        const QString from = intoFolder ? dataDir : machineFolder;
        const QString to = intoFolder ? machineFolder : dataDir;

        std::mt19937_64 random(seed);
        QMap<QString, QByteArray> before;
        for (const QString& month : kMonths) {
            QByteArray log;
            for (int line = std::uniform_int_distribution<int>(0, 400)(random); line > 0; --line)
                log += "keyword " + QByteArray::number(qulonglong(random() % 50)) + "\r\n";
            before.insert(QStringLiteral("keywords_%1.txt").arg(month), log);
            writeBytes(from + QStringLiteral("/keywords_%1.txt").arg(month), log);
        }
        // A log of the same month already in the target (with its last line
        // end missing): the moved one goes after it, and an undoing leaves it.
        const QMap<QString, QByteArray> untouched{{QStringLiteral("keywords_March_2008.txt"), "already there"}};
        writeBytes(to + QStringLiteral("/keywords_March_2008.txt"), "already there");
        QMap<QString, QByteArray> merged = before;
        merged[QStringLiteral("keywords_March_2008.txt")].prepend("already there\r\n");

        StopAt first{firstStop, failing};
        try {
            HistoryMove(dataDir, settings, first.checkpoint()).move(from, to, intoFolder ? root : QString(),
                                                                    intoFolder ? QString() : root);
        } catch (const Killed&) {
        } catch (const AppError& error) {
            QVERIFY(failing);
            QVERIFY(error.message().contains(QStringLiteral("No space left")));
        }
        StopAt second{secondStop};
        try {
            HistoryMove(dataDir, settings, second.checkpoint()).finishInterrupted();
        } catch (const Killed&) {
        }
        HistoryMove(dataDir, settings).finishInterrupted();

        QVERIFY(!QFile::exists(dataDir + QStringLiteral("/history_move.txt")));
        const bool moved = loadHistorySettings(settings).folder == (intoFolder ? root : QString());
        // A failure undoes the move; only a kill may leave it to be finished.
        QCOMPARE(first.stopped, firstStop < 15);
        if (failing)
            QVERIFY(!moved);
        if (moved) {
            QCOMPARE(logsIn(from), (QMap<QString, QByteArray>{}));
            QCOMPARE(logsIn(to), merged);
        } else {
            QCOMPARE(logsIn(from), before);
            QCOMPARE(logsIn(to), untouched);
        }
    }
};

QTEST_GUILESS_MAIN(HistoryMoveFaultTest)
#include "HistoryMoveFaultTest.moc"
