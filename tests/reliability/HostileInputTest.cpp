// Inputs far outside normal use: garbage or huge settings files, a keyword of a
// megabyte, a statistics file of 200,000 lines, and texts made of the very
// characters the file formats use. Each loads or searches correctly.

#include "EntryTexts.h"
#include "FileTools.h"
#include "core/KeywordLog.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsLine.h"
#include "core/StatisticsView.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void randomSettingsFileGivesDefaults();
    void settingsDirectoryGivesDefaults();
    void tabCountIsCapped_data();
    void tabCountIsCapped();
    void megabyteKeywordIsRecorded();
    void hugeStatisticsFileRefreshes();
    void formatCharactersRoundTrip_data();
    void formatCharactersRoundTrip();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    // A fixed locale keeps alphabetical order the same on every machine.
    ListOrder order_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

void HostileInputTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void HostileInputTest::randomSettingsFileGivesDefaults()
{
    // This makes 10 MiB of random bytes. fillRange writes size/4 32-bit words, which covers the
    // whole buffer since the size divides by 4.
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed makes the garbage identical on every run.
    QRandomGenerator random(20070301);
    random.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    const QString ini = path(QStringLiteral("Tamrin.ini"));
    writeBytes(ini, garbage);

    // A file of pure garbage loads as the default settings.
    QCOMPARE(loadSettings(ini), TabSettings());

    // A save adds its section and keeps every byte that was there.
    TabSettings tabs;
    tabs.tabs = {{"Web", "http://127.0.0.1/?q=TEST"}};
    saveSettings(ini, tabs);
    // The save adds its section after the existing bytes and leaves every garbage byte in place.
    QVERIFY(readBytes(ini).startsWith(garbage));
    QCOMPARE(loadSettings(ini).tabs, tabs.tabs);
}

void HostileInputTest::settingsDirectoryGivesDefaults()
{
    const QString ini = path(QStringLiteral("Tamrin.ini"));
    // A directory sits at the settings path, so there is no file to read.
    QVERIFY(QDir().mkpath(ini));
    QCOMPARE(loadSettings(ini), TabSettings());
}

void HostileInputTest::tabCountIsCapped_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("tabs");

    // Counts up to the largest int, including in hex, are capped at kMaxTabs. Counts beyond the
    // int range or negative give no tabs at all.
    QTest::newRow("largest int") << QByteArray("2147483647") << kMaxTabs;
    QTest::newRow("largest int in hex") << QByteArray("0x7FFFFFFF") << kMaxTabs;
    QTest::newRow("one past the largest int") << QByteArray("2147483648") << 0;
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << 0;
    QTest::newRow("smallest int") << QByteArray("-2147483648") << 0;
    QTest::newRow("31") << QByteArray("31") << kMaxTabs;
}

void HostileInputTest::tabCountIsCapped()
{
    QFETCH(QByteArray, count);
    QFETCH(int, tabs);

    QByteArray contents = "[Tamrin SETTINGS]\r\n#_tabs=" + count + "\r\n";
    // Forty tabs are written, more than the cap allows, so the count line alone decides how many
    // load.
    for (int n = 1; n <= 40; ++n) {
        contents += "tab_name_" + QByteArray::number(n) + "=Tab " + QByteArray::number(n) + "\r\n";
        contents += "tab_address_" + QByteArray::number(n) + "=http://127.0.0.1/" + QByteArray::number(n) + "\r\n";
    }
    const QString ini = path(QStringLiteral("Tamrin.ini"));
    writeBytes(ini, contents);

    const TabSettings loaded = loadSettings(ini);
    QCOMPARE(loaded.tabs.size(), tabs);
    // The saved count reports the capped value, not the number written in the file.
    QCOMPARE(loaded.savedTabCount, tabs);
    if (tabs > 0) {
        // Tabs load in file order, so the last one kept is tab 30.
        QCOMPARE(loaded.tabs.last().caption, QStringLiteral("Tab 30"));
        QCOMPARE(loaded.tabs.last().address, QStringLiteral("http://127.0.0.1/30"));
    }
}

void HostileInputTest::megabyteKeywordIsRecorded()
{
    QString keyword;
    // Pieces are added until the keyword reaches at least 1024 * 1024 characters.
    for (int i = 0; keyword.size() < 1024 * 1024; ++i)
        keyword += QStringLiteral("word%1 ").arg(i);
    const QString log = path(QStringLiteral("keywords.txt"));
    const QString stats = path(QStringLiteral("most_searched.txt"));
    KeywordRecorder recorder(log, stats, order_);
    recorder.record(keyword);
    recorder.record(QStringLiteral("short"));
    recorder.record(keyword);

    QCOMPARE(readBytes(log), keyword.toUtf8() + "\r\nshort\r\n" + keyword.toUtf8() + "\r\n");
    // The keyword recorded twice gets count 002 and comes after "short" with 001, so the file
    // lists counts in rising order.
    QCOMPARE(readBytes(stats), "001|short\r\n002|" + keyword.toUtf8() + "\r\n");

    SearchState state;
    state.MostSearchedFile = stats;
    state.ViewMode = 3;
    StatisticsView view(state, order_);
    view.cycle();  // the alphabetical view
    const auto shown = view.refresh();
    QVERIFY(shown.has_value());
    // "short" sorts before the keyword, which begins with "word0".
    QCOMPARE(test::textsOf(shown->entries), QStringList({QStringLiteral("short"), keyword}));
}

void HostileInputTest::hugeStatisticsFileRefreshes()
{
    constexpr int kLines = 200000;
    QByteArray contents;
    // About 20 bytes per line are reserved to avoid repeated growth of the buffer.
    contents.reserve(kLines * 20);
    for (int line = 0; line < kLines; ++line)
        contents += countField(line / 100 + 1) + "|keyword " + QByteArray::number(kLines - line) + "\r\n";
    const QString stats = path(QStringLiteral("most_searched.txt"));
    writeBytes(stats, contents);

    SearchState state;
    state.MostSearchedFile = stats;
    StatisticsView view(state, order_);
    view.cycle();  // view 1: most searched first
    auto shown = view.refresh();
    QVERIFY(shown.has_value());
    QCOMPARE(state.StatsCount, kLines);
    QCOMPARE(shown->entries.size(), kLines);
    QCOMPARE(shown->entries.text(0), QStringLiteral("keyword 1"));
    QCOMPARE(shown->entries.text(kLines - 1), QStringLiteral("keyword 200000"));

    // The top-20 view keeps 20 of the 200,000 entries.
    view.cycle();  // view 2: top 20
    shown = view.refresh();
    QCOMPARE(shown->entries.size(), 20);
    view.cycle();
    view.cycle();  // view 4: alphabetical
    shown = view.refresh();
    QCOMPARE(shown->entries.size(), kLines);
    QCOMPARE(shown->entries.text(0), QStringLiteral("keyword 1"));
    // Alphabetical order compares text, not numbers, so "keyword 10" comes right after "keyword
    // 1".
    QCOMPARE(shown->entries.text(1), QStringLiteral("keyword 10"));
}

void HostileInputTest::formatCharactersRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    // Each text mixes the characters used by the statistics lines (the bar) and by the settings
    // file (quotes, semicolon, hash, equals, brackets).
    QTest::newRow("bars") << QStringLiteral("a|b||c|");
    QTest::newRow("leading bar and count") << QStringLiteral("|001|x");
    QTest::newRow("double quotes") << QStringLiteral("\"quoted\"");
    QTest::newRow("single quotes") << QStringLiteral("'quoted'");
    QTest::newRow("unmatched quotes") << QStringLiteral("\"half'");
    QTest::newRow("doubled quotes") << QStringLiteral("\"\"x\"\"");
    QTest::newRow("comment") << QStringLiteral(";not a comment");
    QTest::newRow("key line") << QStringLiteral("#_tabs=0");
    QTest::newRow("section") << QStringLiteral("[Tamrin SETTINGS]");
    QTest::newRow("everything") << QStringLiteral("\"|;#'=[x]|\"\"; #\"");
}

void HostileInputTest::formatCharactersRoundTrip()
{
    QFETCH(QString, text);

    // As a keyword: logged, counted and listed as typed.
    const QString log = path(QStringLiteral("keywords.txt"));
    const QString stats = path(QStringLiteral("most_searched.txt"));
    KeywordRecorder(log, stats, order_).record(text);
    QCOMPARE(readBytes(log), text.toUtf8() + "\r\n");
    // The count and its bar come first. Reading back must treat everything after the first bar as
    // the keyword, bars included.
    QCOMPARE(readBytes(stats), "001|" + text.toUtf8() + "\r\n");
    SearchState state;
    state.MostSearchedFile = stats;
    StatisticsView view(state, order_);
    // One cycle from the default view reaches view 1, which lists the single entry.
    view.cycle();
    QCOMPARE(test::textsOf(view.refresh()->entries), QStringList(text));

    // As a tab's caption and address, next to an ordinary tab.
    const QString ini = path(QStringLiteral("Tamrin.ini"));
    TabSettings settings;
    settings.tabs = {{text, text + QStringLiteral("?q=TEST")}, {QStringLiteral("Web"), QStringLiteral("http://127.0.0.1/")}};
    saveSettings(ini, settings);
    // Saving over an existing file replaces the tabs rather than adding to them, so two tabs load.
    saveSettings(ini, settings);  // saved over itself
    const TabSettings loaded = loadSettings(ini);
    QCOMPARE(loaded.tabs, settings.tabs);
    QCOMPARE(loaded.savedTabCount, 2);
}

QTEST_GUILESS_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
