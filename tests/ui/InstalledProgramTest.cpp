/*
 * Runs the main window with its program directory mounted read-only. It checks that settings,
 * month logs and statistics all go to the user data directory instead. It also checks that the
 * program's own directory ends with no entries at all.
 */
#include "MainWindowFixture.h"
#include "ReadOnlyMount.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The program installed where it cannot write: its directory is a read-only
// mount, so everything it keeps goes to the user's data directory.
class InstalledProgramTest : public QObject {
    Q_OBJECT
private slots:
    void filesLiveInTheUserDataDirectory()
    {
        MainWindowFixture f;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        f.userDataDir = home.filePath(u".local/share/Sorvanta"_s);
        const QDir userData(f.userDataDir);
        sorvanta::test::ReadOnlyMount readOnly(f.directory.path());
        // Where the mount cannot be made, the test is skipped with the reason rather than failed.
        if (!readOnly.failure().isEmpty())
            QSKIP(qPrintable(readOnly.failure()));

        // The first start finds no settings and creates the directory; the close saves there.
        f.start();
        QCOMPARE(f.dialogs.informations, QStringList{u"You have no TABS configured !"_s});
        QVERIFY(f.window->close());
        QCOMPARE(f.readFile(userData.filePath(u"Tamrin.ini"_s)),
                 QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\ntabs_bottom=0\r\n"));

        // The window is destroyed before the settings are rewritten, so the next start reads the
        // new file.
        f.window.reset();
        MainWindowFixture::writeFile(userData.filePath(u"Tamrin.ini"_s),
                                     "[Tamrin SETTINGS]\r\n#_tabs=1\r\ntab_name_1=Alpha\r\n"
                                     "tab_address_1=http://127.0.0.1/a?q=TEST\r\n");
        f.start();
        QCOMPARE(f.tabBar()->count(), 1);
        f.find<QLineEdit>("LE_KeywordsSearch")->setText(u"red apple"_s);
        f.find<QPushButton>("Button_Search")->click();
        QCOMPARE(f.readFile(userData.filePath(u"keywords_March_2007.txt"_s)), QByteArray("red apple\r\n"));
        QCOMPARE(f.readFile(userData.filePath(u"most_searched_March_2007.txt"_s)), QByteArray("001|red apple\r\n"));

        // Tool button 6 launches the executable through the shell. The read-only directory must
        // still hold nothing afterwards, hidden entries included.
        f.toolButton(6)->trigger();
        QCOMPARE(f.shell.programs, QStringList{f.executablePath()});
        QCOMPARE(QDir(f.directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_MAIN(InstalledProgramTest)
#include "InstalledProgramTest.moc"
