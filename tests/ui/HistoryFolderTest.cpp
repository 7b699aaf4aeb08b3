// The tray's "History Folder…": choosing a folder moves this machine's logs
// into its own folder there and counts every machine's logs; "Use the
// Program's Folder" moves them back and counts this machine's alone.

#include "MainWindowFixture.h"
#include "core/HistoryMove.h"
#include "core/MachineName.h"
#include "core/Settings.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using sorvanta::UserDialogs;

namespace {

// Builds a started window with one engine, the current month's log and statistics, and an older
// month's log beside the program. It also adds another machine's folder under root whose log ends
// without a line ending.
struct FolderFixture : MainWindowFixture {
    // The folder the tests choose; desk-000001 inside it is the other machine's folder.
    QString root = path(QStringLiteral("shared"));

    FolderFixture()
    {
        writeSettings({{QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST")}});
        writeKeywordLog({QStringLiteral("apple"), QStringLiteral("pear")});
        writeStatistics({QStringLiteral("001|apple"), QStringLiteral("001|pear")});
        writeFile(path("keywords_February_2007.txt"), "plum\r\n");
        QDir().mkpath(root + QStringLiteral("/desk-000001"));
        // The apple here adds to this machine's apple once every machine is counted, which gives
        // 002|apple.
        writeFile(root + QStringLiteral("/desk-000001/keywords_March_2007.txt"), "apple\r\nzebra\r\nhalf");
        startShown();
    }

    QListView* list() const { return find<QListView>("KeywordsSorted"); }
    QStringList entries() const
    {
        QStringList texts;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            texts << list()->model()->index(row, 0).data().toString();
        return texts;
    }
    // The answer is queued before the trigger because the tray action asks for the folder while it
    // runs.
    void chooseInTray(const UserDialogs::FolderChoice& choice)
    {
        dialogs.folders << choice;
        find<QAction>("HistoryFolder2")->trigger();
    }
    // Sets the text and presses Return, which searches and records the keyword in the current
    // month.
    void search(const QString& keyword)
    {
        find<QLineEdit>("LE_KeywordsSearch")->setText(keyword);
        QTest::keyClick(find<QLineEdit>("LE_KeywordsSearch"), Qt::Key_Return);
    }
    // The machine name saved in the settings names this machine's own subfolder under the history
    // folder.
    QString machine() const { return sorvanta::loadHistorySettings(settingsPath()).machineName; }
};

}  // namespace

class HistoryFolderTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAFolderMovesTheLogsAndCountsEveryMachine()
    {
        FolderFixture f;
        QCOMPARE(f.entries(), (QStringList{"apple", "pear"}));
        f.chooseInTray({UserDialogs::FolderChoice::Kind::Folder, f.root});

        QCOMPARE(f.dialogs.folderTitles, QStringList{"History Folder"});
        QVERIFY(f.dialogs.errors.isEmpty());
        QCOMPARE(sorvanta::loadHistorySettings(f.settingsPath()).folder, f.root);
        const QString own = f.root + u'/' + f.machine();
        QVERIFY(sorvanta::isMachineName(f.machine()));
        // Both months' logs now live in this machine's subfolder.
        QCOMPARE(MainWindowFixture::readFile(own + QStringLiteral("/keywords_March_2007.txt")), QByteArray("apple\r\npear\r\n"));
        QCOMPARE(MainWindowFixture::readFile(own + QStringLiteral("/keywords_February_2007.txt")), QByteArray("plum\r\n"));
        // The current log no longer exists in the program's folder.
        QVERIFY(!QFile::exists(f.keywordLogPath()));
        // The other machine's half-arrived last line is not counted.
        QCOMPARE(f.entries(), (QStringList{"apple", "pear", "zebra"}));
        // Counts span every machine: apple appears once here and once in desk-000001, giving 002.
        // Pear and zebra have 001 each. Lines are ordered by count, then by keyword.
        QCOMPARE(MainWindowFixture::readFile(f.statisticsPath()), QByteArray("001|pear\r\n001|zebra\r\n002|apple\r\n"));

        f.search(QStringLiteral("zebra"));
        QCOMPARE(MainWindowFixture::readFile(own + QStringLiteral("/keywords_March_2007.txt")),
                 QByteArray("apple\r\npear\r\nzebra\r\n"));
        // Searching zebra here raises it to 002, and the other machine's file keeps its unfinished
        // last line untouched.
        QCOMPARE(MainWindowFixture::readFile(f.statisticsPath()), QByteArray("001|pear\r\n002|apple\r\n002|zebra\r\n"));
        QCOMPARE(MainWindowFixture::readFile(f.root + QStringLiteral("/desk-000001/keywords_March_2007.txt")),
                 QByteArray("apple\r\nzebra\r\nhalf"));
    }

    void theProgramsFolderBringsTheLogsBack()
    {
        FolderFixture f;
        f.chooseInTray({UserDialogs::FolderChoice::Kind::Folder, f.root});
        f.search(QStringLiteral("fig"));
        // The reset moves the logs back, including fig, which was searched while the logs were
        // shared.
        f.chooseInTray({UserDialogs::FolderChoice::Kind::Reset, {}});

        QVERIFY(f.dialogs.errors.isEmpty());
        QCOMPARE(sorvanta::loadHistorySettings(f.settingsPath()).folder, QString());
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\nfig\r\n"));
        QCOMPARE(MainWindowFixture::readFile(f.path("keywords_February_2007.txt")), QByteArray("plum\r\n"));
        // This machine's subfolder is left with no month logs.
        QVERIFY(sorvanta::monthLogNames(f.root + u'/' + f.machine()).isEmpty());
        QCOMPARE(f.entries(), (QStringList{"apple", "fig", "pear"}));
        // Only this machine's logs are counted now, so apple drops back to 001.
        QCOMPARE(MainWindowFixture::readFile(f.statisticsPath()), QByteArray("001|apple\r\n001|fig\r\n001|pear\r\n"));
        f.search(QStringLiteral("kiwi"));
        // New searches append to the log in the program's folder again.
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\nfig\r\nkiwi\r\n"));
    }

    void aFolderThatCannotBeMadeIsNamedAndNothingMoves()
    {
        FolderFixture f;
        // This path sits below the settings file, which is a regular file, so the folder cannot be
        // created.
        const QString unreachable = f.settingsPath() + QStringLiteral("/shared");
        f.chooseInTray({UserDialogs::FolderChoice::Kind::Folder, unreachable});
        QCOMPARE(f.dialogs.errors.size(), 1);
        // The message names a path inside the chosen folder (the part after the slash isn't
        // checked) and ends with the system's reason.
        QVERIFY2(f.dialogs.errors[0].startsWith(QStringLiteral("Cannot create ") + unreachable + u'/'),
                 qPrintable(f.dialogs.errors[0]));
        QVERIFY2(f.dialogs.errors[0].endsWith(QStringLiteral(": Not a directory")), qPrintable(f.dialogs.errors[0]));
        // Neither the settings nor the current log change after the failure.
        QCOMPARE(sorvanta::loadHistorySettings(f.settingsPath()).folder, QString());
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\n"));
        QVERIFY(!QFile::exists(f.path("history_move.txt")));
        f.search(QStringLiteral("fig"));
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\nfig\r\n"));
    }

    void cancelledChoiceChangesNothing()
    {
        FolderFixture f;
        const QByteArray settings = MainWindowFixture::readFile(f.settingsPath());
        // A default-constructed FolderChoice is treated as a cancelled dialog, and the settings
        // stay byte for byte the same.
        f.chooseInTray({});
        QCOMPARE(MainWindowFixture::readFile(f.settingsPath()), settings);
        QCOMPARE(MainWindowFixture::readFile(f.keywordLogPath()), QByteArray("apple\r\npear\r\n"));
        QCOMPARE(f.entries(), (QStringList{"apple", "pear"}));
    }
};

QTEST_MAIN(HistoryFolderTest)
#include "HistoryFolderTest.moc"
