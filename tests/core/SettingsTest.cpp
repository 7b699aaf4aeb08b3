/*
 * Exercises the settings file functions against real files in a temporary directory: loading tabs
 * and options from the program's INI-style section and saving them back. Most cases compare raw
 * bytes, because a save rewrites only the keys it owns, in place. Comments, other sections, line
 * endings, stale keys and text in other encodings are left as they were. writeFile and the
 * FileBytes helpers put exact bytes on disk and read them back, and loadSettings often runs after
 * a save to prove that reading and writing agree. Further load and save pairs cover history
 * pausing, shortcut keys, POST forms and history storage, all in the same section.
 */
#include "FileBytes.h"
#include "reliability/ReadOpenFault.h"
#include "core/AppError.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace sorvanta;
using namespace sorvanta::test;

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void settingsPath_data();
    void settingsPath();
    void loads_data();
    void loads();
    void missingFileGivesDefaults();
    void savesBytes_data();
    void savesBytes();
    void roundTrip();
    void keywords_data();
    void keywords();
    void keepsBytesOfOtherEncodings_data();
    void keepsBytesOfOtherEncodings();
    void saveFailureNamesPath();
    void unreadableFileIsNotOverwritten_data();
    void unreadableFileIsNotOverwritten();
    void historyPaused_data();
    void historyPaused();
    void historyPausedIsWrittenBesideTheTabs();
    void shortcutKeys_data();
    void shortcutKeys();
    void shortcutKeysRoundTrip_data();
    void shortcutKeysRoundTrip();
    void fileWithoutShortcutsKeepsItsBytes();
    void searchFormsKeepTheirBytes_data();
    void searchFormsKeepTheirBytes();
    void searchFormsAreWritten_data();
    void searchFormsAreWritten();
    void historySettings_data();
    void historySettings();
    void historyFolderIsSetAndUnsetInPlace();

private:
    static QString writeFile(const QTemporaryDir& dir, const QByteArray& contents);
};

// Writes exactly the given bytes to Tamrin.ini in the temporary directory and returns its path;
// the directory must outlive every use of that path.
QString SettingsTest::writeFile(const QTemporaryDir& dir, const QByteArray& contents)
{
    const QString path = dir.filePath(QStringLiteral("Tamrin.ini"));
    writeBytes(path, contents);
    return path;
}

// The settings file sits beside the executable: only the last extension of the file name is
// swapped for .ini, a dot in a directory name is not taken for one, and a name without an
// extension just gains .ini.
void SettingsTest::settingsPath_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");

    QTest::newRow("no extension") << "/opt/app/Tamrin" << "/opt/app/Tamrin.ini";
    QTest::newRow("extension replaced") << "/opt/app/Tamrin.exe" << "/opt/app/Tamrin.ini";
    QTest::newRow("last dot only") << "/opt/app/my.tool.bin" << "/opt/app/my.tool.ini";
    QTest::newRow("dot in a directory") << "/opt/v1.2/Tamrin" << "/opt/v1.2/Tamrin.ini";
    QTest::newRow("bare name") << "Tamrin" << "Tamrin.ini";
}

void SettingsTest::settingsPath()
{
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(settingsPathFor(executable), settings);
}

// savedTabCount is the #_tabs value as read, capped at 30; tabs holds that many entries, each
// empty where its keys are missing.
void SettingsTest::loads_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("savedTabCount");
    QTest::addColumn<bool>("tabsBottom");
    QTest::addColumn<QStringList>("names");     // one per tab loaded
    QTest::addColumn<QStringList>("addresses");

    QTest::newRow("two tabs at the bottom")
        << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=1\r\ntab_name_1=Alpha\r\n"
                      "tab_address_1=https://a.example/?q=TEST\r\ntab_name_2=Beta\r\ntab_address_2=b?TEST\r\n")
        << 2 << true << QStringList{"Alpha", "Beta"} << QStringList{"https://a.example/?q=TEST", "b?TEST"};
    // A hex count is accepted; tabs 1 and 2 have no keys and so load as empty entries.
    QTest::newRow("hex count") << QByteArray("[Tamrin SETTINGS]\n#_tabs=0x3\ntab_name_3=C\n") << 3 << false
                               << QStringList{"", "", "C"} << QStringList{"", "", ""};
    // A negative or non-numeric count gives no tabs at all, even when tab keys are present.
    QTest::newRow("negative count") << QByteArray("[Tamrin SETTINGS]\n#_tabs=-2\ntab_name_1=A\n") << 0 << false
                                    << QStringList{} << QStringList{};
    QTest::newRow("count not a number") << QByteArray("[Tamrin SETTINGS]\n#_tabs=two\ntab_name_1=A\n") << 0
                                        << false << QStringList{} << QStringList{};
    QTest::newRow("missing name keeps its address")
        << QByteArray("[Tamrin SETTINGS]\n#_tabs=2\ntab_name_1=A\ntab_address_1=a\ntab_address_2=b\n") << 2 << false
        << QStringList{"A", ""} << QStringList{"a", "b"};
    // tabs_bottom is true for any non-zero number, negative ones included, and false for text or
    // an empty value.
    QTest::newRow("bottom 2") << QByteArray("[Tamrin SETTINGS]\ntabs_bottom=2\n") << 0 << true << QStringList{}
                              << QStringList{};
    QTest::newRow("bottom -1") << QByteArray("[Tamrin SETTINGS]\ntabs_bottom=-1\n") << 0 << true << QStringList{}
                               << QStringList{};
    QTest::newRow("bottom yes") << QByteArray("[Tamrin SETTINGS]\ntabs_bottom=yes\n") << 0 << false
                                << QStringList{} << QStringList{};
    QTest::newRow("bottom empty") << QByteArray("[Tamrin SETTINGS]\ntabs_bottom=\n") << 0 << false << QStringList{}
                                  << QStringList{};
    // The reader skips a UTF-8 byte order mark, accepts lone CR line ends and ignores ; comment
    // lines. It matches section and key names in any case, trims blanks around the = sign, and
    // strips surrounding double or single quotes while keeping the blanks inside them.
    QTest::newRow("quotes, comments, case, BOM, CR only")
        << QByteArray("\xEF\xBB\xBF; saved tabs\r[tamrin settings]\r#_TABS = 1 \r;tab_name_1=Old\r"
                      "TAB_NAME_1 = \"  Spaced  \"\rtab_address_1='q=TEST'\r")
        << 1 << false << QStringList{"  Spaced  "} << QStringList{"q=TEST"};
    // When a key or the whole section repeats, the first value read wins, so the second #_tabs=2
    // is ignored.
    QTest::newRow("first duplicates win")
        << QByteArray("[Tamrin SETTINGS]\n#_tabs=1\ntab_name_1=First\ntab_name_1=Second\n"
                      "[Tamrin SETTINGS]\n#_tabs=2\n")
        << 1 << false << QStringList{"First"} << QStringList{""};
    // A header missing its closing bracket still opens the section.
    QTest::newRow("header lost its bracket")
        << QByteArray("[Tamrin SETTINGS\r\n#_tabs=1\r\ntab_name_1=A\r\ntab_address_1=a?TEST\r\n") << 1 << false
        << QStringList{"A"} << QStringList{"a?TEST"};
    // Values are read as UTF-8.
    QTest::newRow("non-ASCII text") << QByteArray("[Tamrin SETTINGS]\n#_tabs=1\ntab_name_1=Caf\xC3\xA9\n") << 1
                                    << false << QStringList{QString::fromUtf8("Café")} << QStringList{""};

    // 31 tabs are written to the file but only the first 30 load, with empty addresses since none
    // were written.
    QByteArray many = "[Tamrin SETTINGS]\n#_tabs=31\n";
    QStringList manyNames;
    for (int n = 1; n <= 31; ++n) {
        many += "tab_name_" + QByteArray::number(n) + "=T" + QByteArray::number(n) + "\n";
        if (n <= 30)
            manyNames << QStringLiteral("T%1").arg(n);
    }
    QTest::newRow("above 30 loads the first 30") << many << 30 << false << manyNames << QStringList(30, QString());
}

void SettingsTest::loads()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, savedTabCount);
    QFETCH(bool, tabsBottom);
    QFETCH(QStringList, names);
    QFETCH(QStringList, addresses);

    const QTemporaryDir dir;
    // The temporary directory and its file are removed when dir goes out of scope, after
    // loadSettings has read them.
    const TabSettings settings = loadSettings(writeFile(dir, contents));
    QCOMPARE(settings.savedTabCount, savedTabCount);
    QCOMPARE(settings.tabsBottom, tabsBottom);
    QStringList readNames;
    QStringList readAddresses;
    for (const TabEntry& tab : settings.tabs) {
        readNames << tab.caption;
        readAddresses << tab.address;
    }
    QCOMPARE(readNames, names);
    QCOMPARE(readAddresses, addresses);
}

// A missing file is not an error: the default settings come back.
void SettingsTest::missingFileGivesDefaults()
{
    const QTemporaryDir dir;
    QCOMPARE(loadSettings(dir.filePath(QStringLiteral("Tamrin.ini"))), TabSettings{});
}

void SettingsTest::savesBytes_data()
{
    // An empty before means the file does not exist when the save starts.
    QTest::addColumn<QByteArray>("before");  // empty: no file
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<QByteArray>("after");

    // A new file starts with the section header and uses CRLF line ends; #_tabs and tabs_bottom
    // are written even when there are no tabs.
    QTest::newRow("no tabs, no file") << QByteArray() << 0
                                      << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\ntabs_bottom=0\r\n");
    QTest::newRow("two tabs, no file")
        << QByteArray() << 2
        << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=N1\r\ntab_address_1=A1\r\n"
                      "tab_name_2=N2\r\ntab_address_2=A2\r\n");
    // Saving one tab over three rewrites tab 1 and the counts in place, keeping their LF endings,
    // and leaves tabs 2 and 3, the comment and the other section byte for byte.
    QTest::newRow("stale higher tabs kept, other lines untouched")
        << QByteArray("; mine\n[Other]\nx=1\n[Tamrin SETTINGS]\n#_tabs=3\ntabs_bottom=1\ntab_name_1=a\n"
                      "tab_address_1=b\ntab_name_2=c\ntab_address_2=d\ntab_name_3=e\ntab_address_3=f\n")
        << 1
        << QByteArray("; mine\n[Other]\nx=1\n[Tamrin SETTINGS]\n#_tabs=1\ntabs_bottom=0\ntab_name_1=N1\n"
                      "tab_address_1=A1\ntab_name_2=c\ntab_address_2=d\ntab_name_3=e\ntab_address_3=f\n");
}

void SettingsTest::savesBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(int, tabCount);
    QFETCH(QByteArray, after);

    const QTemporaryDir dir;
    // The file is only created when there are bytes for it, so the empty rows test saving to a
    // missing file.
    const QString path = before.isEmpty() ? dir.filePath(QStringLiteral("Tamrin.ini")) : writeFile(dir, before);
    TabSettings settings;
    for (int n = 1; n <= tabCount; ++n)
        settings.tabs.append({QStringLiteral("N%1").arg(n), QStringLiteral("A%1").arg(n)});
    saveSettings(path, settings);

    QCOMPARE(readBytes(path), after);
}

// Saves 32 tabs with awkward text: accented, empty, quoted, comment and bracket characters, and a
// 3000-character address. Checks that only 30 are written and that they load back equal.
void SettingsTest::roundTrip()
{
    TabSettings saved;
    saved.tabsBottom = true;
    saved.tabs = {{QString::fromUtf8("Wörterbuch"), QStringLiteral("https://dict.example/?q=TEST&lang=de")},
                  {QString(), QString()},
                  {QStringLiteral("\"Quoted\""), QStringLiteral("'q=TEST'")},
                  {QStringLiteral("#;[x]"), QStringLiteral("https://x.example/") + QString(3000, u'a')}};
    for (int n = 5; n <= 32; ++n)
        saved.tabs.append({QStringLiteral("T%1").arg(n), QStringLiteral("A%1").arg(n)});
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tamrin.ini"));
    saveSettings(path, saved);

    const QByteArray contents = readBytes(path);
    // The count written is the capped 30, not the 32 in the list, and nothing past tab 30 reaches
    // the file.
    QVERIFY(contents.contains("\r\n#_tabs=30\r\n"));
    QVERIFY(!contents.contains("tab_name_31"));

    // Loading reports the capped count as savedTabCount, so the expected value has that set as
    // well as its list cut to 30.
    TabSettings expected = saved;
    expected.tabs.resize(30);
    expected.savedTabCount = 30;
    // The caption wrapped in double quotes must come back with its quotes even though loading
    // strips quotes, so the save has to write such values in a form that survives that stripping.
    QCOMPARE(loadSettings(path), expected);
}

void SettingsTest::keywords_data()
{
    QTest::addColumn<QByteArray>("before");    // empty: no file
    QTest::addColumn<QStringList>("keywords");  // of tabs N1, N2, ... with addresses A1, A2, ...
    QTest::addColumn<QByteArray>("after");

    // A keyword is written as tab_keyword_N right after that tab's address, and an empty keyword
    // writes no key.
    QTest::newRow("beside the tab's name and address")
        << QByteArray() << QStringList{"w", ""}
        << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=N1\r\ntab_address_1=A1\r\n"
                      "tab_keyword_1=w\r\ntab_name_2=N2\r\ntab_address_2=A2\r\n");
    // In an LF file, lines already there keep LF. The old tab_keyword_1 line is dropped, and the
    // added keys go in with CRLF ahead of the trailing comment.
    QTest::newRow("a tab that lost its keyword loses the key")
        << QByteArray("[Tamrin SETTINGS]\n#_tabs=2\ntab_name_1=a\ntab_address_1=b\ntab_keyword_1=old\n; note\n")
        << QStringList{"", "n"}
        << QByteArray("[Tamrin SETTINGS]\n#_tabs=2\ntab_name_1=N1\ntab_address_1=A1\ntabs_bottom=0\r\n"
                      "tab_name_2=N2\r\ntab_address_2=A2\r\ntab_keyword_2=n\r\n; note\n");
    QTest::newRow("non-ASCII keyword") << QByteArray() << QStringList{"ü"}
                                       << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\n"
                                                     "tab_name_1=N1\r\ntab_address_1=A1\r\ntab_keyword_1=\xC3\xBC\r\n");
}

void SettingsTest::keywords()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, keywords);
    QFETCH(QByteArray, after);

    const QTemporaryDir dir;
    const QString path = before.isEmpty() ? dir.filePath(QStringLiteral("Tamrin.ini")) : writeFile(dir, before);
    TabSettings settings;
    for (int n = 1; n <= keywords.size(); ++n)
        settings.tabs.append({QStringLiteral("N%1").arg(n), QStringLiteral("A%1").arg(n), keywords[n - 1]});
    saveSettings(path, settings);

    QCOMPARE(readBytes(path), after);
    // Reading back must give the same tabs, keywords included.
    QCOMPARE(loadSettings(path).tabs, settings.tabs);
}

// Builds the bytes expected once a third tab is saved: the count goes from 2 to 3 and the new
// tab's lines are appended with CRLF. The input must contain #_tabs=2.
static QByteArray withThirdTab(QByteArray contents)
{
    return contents.replace("#_tabs=2", "#_tabs=3") + "tab_name_3=N\r\ntab_address_3=n?TEST\r\n";
}

void SettingsTest::keepsBytesOfOtherEncodings_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("firstAddress");  // as read
    QTest::addColumn<QByteArray>("after");       // once a third tab "N" / "n?TEST" is added

    // A file in a single-byte code page rather than UTF-8, whose tabs must still load, and save
    // back, byte for byte.
    const QByteArray cp1252 = "[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=Caf\xE9\r\n"
                              "tab_address_1=https://x.example/?q=TEST&r=\xE0\xF1\r\ntab_name_2=\xC4rger\r\n"
                              "tab_address_2=b\r\n";
    // Each byte that is not UTF-8 reads as the lone code unit 0xDC00 + byte.
    QTest::newRow("cp1252") << cp1252
                            << QStringLiteral("https://x.example/?q=TEST&r=") + QChar(0xDCE0) + QChar(0xDCF1)
                            << withThirdTab(cp1252);
    // "\xC8\xCD\xCB" is an Arabic word in cp1256; "\xD9\x88" happens to be valid UTF-8 and stays too.
    const QByteArray cp1256 = "[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=\xC8\xCD\xCB\r\n"
                              "tab_address_1=q=\xD9\x88TEST\r\ntab_name_2=\xE1\xED\r\ntab_address_2=b\r\n";
    QTest::newRow("cp1256") << cp1256 << QString::fromUtf8("q=\u0648TEST") << withThirdTab(cp1256);
    // The same kind of file stored as UTF-16LE; utf16 turns the text into those bytes, and a save
    // must keep writing that encoding.
    const QString arabic = QString::fromUtf8("\u0628\u062D\u062B");
    const QString utf16Text = QStringLiteral("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=") + arabic
        + QStringLiteral("\r\ntab_address_1=https://x.example/") + arabic + QStringLiteral("?q=TEST\r\ntab_name_2=Z\r\ntab_address_2=b\r\n");
    QTest::newRow("UTF-16LE") << utf16(utf16Text) << QStringLiteral("https://x.example/") + arabic + QStringLiteral("?q=TEST")
                              << utf16(QString(utf16Text).replace(QStringLiteral("#_tabs=2"), QStringLiteral("#_tabs=3"))
                                       + QStringLiteral("tab_name_3=N\r\ntab_address_3=n?TEST\r\n"));
}

void SettingsTest::keepsBytesOfOtherEncodings()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, firstAddress);
    QFETCH(QByteArray, after);

    const QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    TabSettings settings = loadSettings(path);
    QCOMPARE(settings.tabs.size(), 2);
    QCOMPARE(settings.tabs[0].address, firstAddress);

    // Saving what was loaded, with no change, must give back the original bytes, including any
    // that are not valid UTF-8.
    saveSettings(path, settings);
    QCOMPARE(readBytes(path), before);

    // Adding a tab must change only the count and append the new tab's lines in the file's own
    // encoding, as the expected bytes show.
    settings.tabs.append({QStringLiteral("N"), QStringLiteral("n?TEST")});
    saveSettings(path, settings);
    QCOMPARE(readBytes(path), after);
    QCOMPARE(loadSettings(path).tabs, settings.tabs);
}

// A directory standing where the file should be makes the write fail; the error must name the path
// in native separators and then give the system's reason.
void SettingsTest::saveFailureNamesPath()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tamrin.ini"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Tamrin.ini/inside")));
    try {
        saveSettings(path, TabSettings{});
        QFAIL("saving over a directory succeeded");
    } catch (const AppError& error) {
        const QString start = QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path);
        QVERIFY2(error.message().startsWith(start), qPrintable(error.message()));
        // The message must run on past the path, so that some reason text follows it.
        QVERIFY2(error.message().size() > start.size() + 2, "the system's reason is missing");
    }
    // The failed save must not have removed or replaced the directory.
    QVERIFY(QDir(path + QStringLiteral("/inside")).exists());
}

void SettingsTest::unreadableFileIsNotOverwritten_data()
{
    QTest::addColumn<bool>("byModeBits");
    // Root reads a file whatever its mode bits; a failing open stops everyone.
    QTest::newRow("read fails") << false;
    if (geteuid() != 0)
        QTest::newRow("mode bits forbid reading") << true;
}

// Saving over a file that cannot be read must throw and leave the file unchanged, since a save
// merges into the file's current bytes, which it cannot see here.
void SettingsTest::unreadableFileIsNotOverwritten()
{
    QFETCH(bool, byModeBits);
    const QTemporaryDir dir;
    const QByteArray original = "[Tamrin SETTINGS]\r\n#_tabs=1\r\n; keep me\r\n";
    const QString path = writeFile(dir, original);
    {
        std::unique_ptr<ReadOpenFault> fault;
        // WriteOwner alone removes read permission for everyone, the owner included.
        if (byModeBits)
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        else
            fault = std::make_unique<ReadOpenFault>(path);
        // The block's end destroys any fault before the file is read back below.
        QVERIFY_THROWS_EXCEPTION(AppError, saveSettings(path, TabSettings{}));
    }
    // Read permission is given back so readBytes can check that the file kept its bytes.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readBytes(path), original);
}

// history_paused counts only inside the settings section; an absent key, 0, or no file at all
// means not paused.
void SettingsTest::historyPaused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("paused");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("absent") << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\n") << false;
    QTest::newRow("0") << QByteArray("[Tamrin SETTINGS]\r\nhistory_paused=0\r\n") << false;
    QTest::newRow("1") << QByteArray("[Tamrin SETTINGS]\r\nhistory_paused=1\r\n") << true;
    QTest::newRow("other section") << QByteArray("[Other]\r\nhistory_paused=1\r\n") << false;
}

void SettingsTest::historyPaused()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, paused);
    const QTemporaryDir dir;
    const QString path = contents.isEmpty() ? dir.filePath(QStringLiteral("Tamrin.ini")) : writeFile(dir, contents);
    QCOMPARE(loadHistoryPaused(path), paused);
}

// saveHistoryPaused appends the key at the end of the section, saveSettings keeps it, and false is
// written as 0 rather than removing the key.
void SettingsTest::historyPausedIsWrittenBesideTheTabs()
{
    const QTemporaryDir dir;
    const QString path = writeFile(dir, "[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=a\r\n");
    saveHistoryPaused(path, true);
    QCOMPARE(readBytes(path),
             QByteArray("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=a\r\nhistory_paused=1\r\n"));
    // Aggregate fields in order: tabs, tabsBottom, savedTabCount.
    saveSettings(path, TabSettings{{{QStringLiteral("b"), QStringLiteral("B")}}, true, 1});
    QVERIFY(loadHistoryPaused(path));
    saveHistoryPaused(path, false);
    QVERIFY(readBytes(path).contains("\r\nhistory_paused=0\r\n"));
    QVERIFY(!loadHistoryPaused(path));
}

// Absent keys give Ctrl+Alt+Space for showing and nothing for selection; a key that is present
// with no value clears the shortcut instead of falling back to the default.
void SettingsTest::shortcutKeys_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("selection");
    QTest::newRow("missing keys give the defaults") << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\n")
                                                    << "Ctrl+Alt+Space" << "";
    QTest::newRow("empty show key clears it") << QByteArray("[Tamrin SETTINGS]\r\nshortcut_show=\r\n") << ""
                                              << "";
    QTest::newRow("both set") << QByteArray("[Tamrin SETTINGS]\r\nshortcut_show=Meta+S\r\n"
                                            "shortcut_selection=Ctrl+Shift+F12\r\n")
                              << "Meta+S" << "Ctrl+Shift+F12";
    QTest::newRow("other section does not count") << QByteArray("[Other]\r\nshortcut_show=Meta+S\r\n")
                                                   << "Ctrl+Alt+Space" << "";
}

void SettingsTest::shortcutKeys()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, show);
    QFETCH(QString, selection);
    const QTemporaryDir dir;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(loadShortcutKeys(writeFile(dir, contents)), (ShortcutKeys{show, selection}));
}

void SettingsTest::shortcutKeysRoundTrip_data()
{
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("selection");
    QTest::newRow("defaults") << "Ctrl+Alt+Space" << "";
    QTest::newRow("both cleared") << "" << "";
    QTest::newRow("both changed") << "Meta+Space" << "Ctrl+Alt+S";
}

// Saving shortcut keys must leave the existing tab entries readable as before.
void SettingsTest::shortcutKeysRoundTrip()
{
    QFETCH(QString, show);
    QFETCH(QString, selection);
    const QTemporaryDir dir;
    const QString path = writeFile(dir, "[Tamrin SETTINGS]\r\n#_tabs=1\r\ntab_name_1=a\r\n");
    saveShortcutKeys(path, ShortcutKeys{show, selection});
    QCOMPARE(loadShortcutKeys(path), (ShortcutKeys{show, selection}));
    // value(0) yields an empty entry instead of an out-of-range access if no tab loads, so a lost
    // tab shows up as a failed comparison.
    QCOMPARE(loadSettings(path).tabs.value(0).caption, QStringLiteral("a"));
}

// ShortcutKeys{} equals the defaults read when the keys are missing, and saveSettings adds no
// shortcut keys, so the file keeps its bytes.
void SettingsTest::fileWithoutShortcutsKeepsItsBytes()
{
    const QTemporaryDir dir;
    const QByteArray before("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=a\r\n"
                            "tab_address_1=http://a/\r\n");
    const QString path = writeFile(dir, before);
    QCOMPARE(loadShortcutKeys(path), ShortcutKeys{});
    saveSettings(path, loadSettings(path));
    QCOMPARE(readBytes(path), before);
}

// Registers the type again for this test file's std::optional data columns.
Q_DECLARE_METATYPE(std::optional<QString>)

void SettingsTest::searchFormsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<std::optional<QString>>("post");  // of the first tab
    QTest::addColumn<QString>("encoding");

    // Tabs with neither tab_post_N nor tab_encoding_N load as GET engines with an empty
    // SearchForm, and a save adds no form keys to them.
    QTest::newRow("a file of before POST engines")
        << QByteArray("[Tamrin SETTINGS]\n#_tabs=2\ntabs_bottom=0\n; mine\ntab_name_1=Web\ntab_address_1=http://a/?q=TEST\n"
                      "tab_keyword_1=w\ntab_name_2=Two\ntab_address_2=http://b/?q=TEST\n")
        << std::optional<QString>() << "";
    QTest::newRow("a POST engine in its own encoding")
        << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=1\r\ntab_name_1=Library\r\n"
                      "tab_address_1=http://lib/find\r\ntab_post_1=q=TEST&lang=en\r\ntab_encoding_1=EUC-KR\r\n"
                      "tab_name_2=Two\r\ntab_address_2=http://b/?q=TEST\r\n")
        << std::optional(QStringLiteral("q=TEST&lang=en")) << "EUC-KR";
    // A tab_post_N key with no value gives a present but empty body, which differs from having no
    // key at all.
    QTest::newRow("an empty body stays a POST engine")
        << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=0\r\ntab_name_1=Library\r\n"
                      "tab_address_1=http://lib/find\r\ntab_post_1=\r\ntab_name_2=Two\r\ntab_address_2=http://b/\r\n")
        << std::optional(QStringLiteral("")) << "";
}

// Checks the form fields of tab 1, that tab 2 has none, and that saving what was read writes the
// same bytes, LF endings included.
void SettingsTest::searchFormsKeepTheirBytes()
{
    QFETCH(QByteArray, contents);
    QFETCH(std::optional<QString>, post);
    QFETCH(QString, encoding);
    const QTemporaryDir dir;
    const QString path = writeFile(dir, contents);
    const TabSettings settings = loadSettings(path);
    QCOMPARE(settings.tabs.size(), 2);
    QCOMPARE(settings.tabs[0].form.post, post);
    QCOMPARE(settings.tabs[0].form.encoding, encoding);
    QCOMPARE(settings.tabs[1].form, SearchForm{});
    saveSettings(path, settings);
    QCOMPARE(readBytes(path), contents);
}

void SettingsTest::searchFormsAreWritten_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<std::optional<QString>>("post");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("after");

    const QByteArray plain("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=N\r\ntab_address_1=A\r\n");
    // The form keys are added with CRLF right after the tab's address line.
    QTest::newRow("a tab becomes a POST engine")
        << plain << std::optional(QStringLiteral("q=TEST")) << "windows-1251"
        << plain + "tab_post_1=q=TEST\r\ntab_encoding_1=windows-1251\r\n";
    // Clearing the post removes both tab_post_1 and tab_encoding_1.
    QTest::newRow("a POST engine becomes a GET one")
        << plain + "tab_post_1=q=TEST\r\ntab_encoding_1=EUC-KR\r\n" << std::optional<QString>() << "" << plain;
}

void SettingsTest::searchFormsAreWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(std::optional<QString>, post);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, after);
    const QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    TabSettings settings;
    settings.tabs.append({QStringLiteral("N"), QStringLiteral("A"), {}, {post, encoding}});
    saveSettings(path, settings);
    QCOMPARE(readBytes(path), after);
    QCOMPARE(loadSettings(path).tabs, settings.tabs);
}

void SettingsTest::historySettings_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("keep");
    // An absent folder reads as empty, meaning the program's folder, and a keep of 0 means history
    // is kept forever.
    QTest::newRow("none: the program's folder, kept forever") << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\n") << ""
                                                             << "" << 0;
    QTest::newRow("all three") << QByteArray("[Tamrin SETTINGS]\r\nhistory_folder=/home/a/Sync/Sorvanta\r\n"
                                             "machine_name=laptop-a1b2c3\r\nhistory_keep_months=12\r\n")
                               << "/home/a/Sync/Sorvanta" << "laptop-a1b2c3" << 12;
    // A negative month count also reads as 0, that is, forever.
    QTest::newRow("negative months keep forever") << QByteArray("[Tamrin SETTINGS]\r\nhistory_keep_months=-3\r\n")
                                                  << "" << "" << 0;
    // The folder is read as UTF-8 with its inner blanks kept, with no quoting needed.
    QTest::newRow("folder with blanks and non-ASCII")
        << QByteArray("[Tamrin SETTINGS]\r\nhistory_folder=/media/Ma cl\xc3\xa9\r\n") << "/media/Ma cl\u00e9" << "" << 0;
}

void SettingsTest::historySettings()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, folder);
    QFETCH(QString, machine);
    QFETCH(int, keep);
    const QTemporaryDir dir;
    QCOMPARE(loadHistorySettings(writeFile(dir, contents)), (HistorySettings{folder, machine, keep}));
}

void SettingsTest::historyFolderIsSetAndUnsetInPlace()
{
    // Unsetting leaves the file as it was before: no empty key behind.
    const QTemporaryDir dir;
    const QByteArray before("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntab_name_1=a\r\n");
    const QString path = writeFile(dir, before);
    // Each setter appends its key at the end of the section when the key is new.
    saveHistoryFolder(path, QStringLiteral("/srv/shared history"));
    QCOMPARE(readBytes(path), before + "history_folder=/srv/shared history\r\n");
    saveMachineName(path, QStringLiteral("pc-000001"));
    saveHistoryKeepMonths(path, 6);
    QCOMPARE(loadHistorySettings(path), (HistorySettings{QStringLiteral("/srv/shared history"), QStringLiteral("pc-000001"), 6}));
    // An empty folder removes the history_folder line rather than writing it empty, while the
    // other two keys stay where they were.
    saveHistoryFolder(path, QString());
    QCOMPARE(readBytes(path), before + "machine_name=pc-000001\r\nhistory_keep_months=6\r\n");
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
