// "Keep History…" with the clock at 15 March 2007: a choice that deletes
// older months asks first; No keeps everything, Yes deletes only this
// machine's older months, and later starts delete them without asking.

#include "MainWindowFixture.h"
#include "core/Settings.h"

#include <QTest>

namespace {

// Writes four months of logs and statistics: the current month and three older ones. With shared
// set, the logs go to this machine's folder inside a history folder named in the settings, and
// another machine gets the same four months. Statistics always stay in the program's folder.
struct KeepFixture : MainWindowFixture {
    QString root = path(QStringLiteral("shared"));
    QString own = root + QStringLiteral("/me-000000");
    QString other = root + QStringLiteral("/other-000001");

    explicit KeepFixture(bool shared)
    {
        writeSettings({{QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST")}});
        const QString logs = shared ? own : directory.path();
        if (shared) {
            QDir().mkpath(own);
            QDir().mkpath(other);
            writeFile(settingsPath(), readFile(settingsPath()) + "history_folder=" + root.toUtf8()
                                          + "\r\nmachine_name=me-000000\r\n");
        }
        // A three-month keep retains the first two stamps and leaves the last two outside.
        for (const char* stamp : {"March_2007", "January_2007", "November_2006", "March_2006"}) {
            writeFile(logs + QStringLiteral("/keywords_%1.txt").arg(QLatin1String(stamp)), "apple\r\n");
            writeFile(path(QStringLiteral("most_searched_%1.txt").arg(QLatin1String(stamp))), "001|apple\r\n");
            if (shared)
                writeFile(other + QStringLiteral("/keywords_%1.txt").arg(QLatin1String(stamp)), "pear\r\n");
        }
        logDir = logs;
    }

    QString logDir;
    // A month counts as present while either its log or its statistics remains, so a deletion must
    // remove both for this to become false.
    bool hasMonth(const char* stamp) const
    {
        return QFile::exists(logDir + QStringLiteral("/keywords_%1.txt").arg(QLatin1String(stamp)))
               || QFile::exists(path(QStringLiteral("most_searched_%1.txt").arg(QLatin1String(stamp))));
    }
    // Queues the index picked in the list dialog (0 is Forever, 1 is 3 months), then triggers the
    // menu item that asks for it.
    void keep(int choice)
    {
        dialogs.items << choice;
        find<QAction>("KeepHistory1")->trigger();
    }
};

}  // namespace

class KeepHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void keepAsksThenDeletesThisMachinesOlderMonths_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("in the program's folder") << false;
        QTest::newRow("in a history folder") << true;
    }

    void keepAsksThenDeletesThisMachinesOlderMonths()
    {
        QFETCH(bool, shared);
        KeepFixture f(shared);
        f.startShown();

        // Answering No keeps every file and leaves keepMonths at 0.
        f.dialogs.answers << false;
        f.keep(1);  // 3 months
        QCOMPARE(f.dialogs.itemLists, QStringList{"Forever|3 months|6 months|12 months|24 months"});
        // Two older months, each with a log and a statistics file, make four files; the other
        // machine's logs are not counted.
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Delete the searches of 2 older months from this computer (4 files)? This cannot be undone."});
        for (const char* stamp : {"March_2007", "January_2007", "November_2006", "March_2006"})
            QVERIFY(f.hasMonth(stamp));
        QCOMPARE(sorvanta::loadHistorySettings(f.settingsPath()).keepMonths, 0);

        f.dialogs.answers << true;
        f.keep(1);
        QVERIFY(f.dialogs.errors.isEmpty());
        QVERIFY(f.hasMonth("March_2007"));
        QVERIFY(f.hasMonth("January_2007"));
        QVERIFY(!f.hasMonth("November_2006"));
        QVERIFY(!f.hasMonth("March_2006"));
        QCOMPARE(sorvanta::loadHistorySettings(f.settingsPath()).keepMonths, 3);
        // The other machine's four logs survive a Yes.
        if (shared)
            QCOMPARE(QDir(f.other).entryList(QDir::Files).size(), 4);

        // The next start deletes an older month without asking.
        f.window.reset();
        MainWindowFixture::writeFile(f.logDir + QStringLiteral("/keywords_December_2006.txt"), "fig\r\n");
        f.startShown();
        // There are still only two questions: the start deleted the newly written older month
        // without asking a third time.
        QCOMPARE(f.dialogs.questions.size(), 2);
        QVERIFY(!QFile::exists(f.logDir + QStringLiteral("/keywords_December_2006.txt")));
        QVERIFY(f.hasMonth("January_2007"));
    }

    void foreverDeletesNothing()
    {
        KeepFixture f(false);
        f.startShown();
        // Forever never asks and never deletes.
        f.keep(0);
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(f.hasMonth("March_2006"));
    }
};

QTEST_MAIN(KeepHistoryTest)
#include "KeepHistoryTest.moc"
