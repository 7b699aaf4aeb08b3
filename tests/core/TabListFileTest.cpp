/*
 * Checks importing and exporting tab lists: planning which offered tabs join the bar, the summary
 * text of that plan, reading a settings file or an OpenSearch description, refusing other files,
 * and writing fresh settings. planImport takes the bar's addresses and keywords with the offered
 * tabs and yields the tabs to add. importSummary turns the plan into one sentence. readTabList and
 * writeFreshSettings use the same settings format, so an exported file reads back to the tabs that
 * were written.
 */
#include "FileBytes.h"
#include "core/AppError.h"
#include "core/TabListFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

using TabList = QList<TabEntry>;
Q_DECLARE_METATYPE(TabList)

class TabListFileTest : public QObject {
    Q_OBJECT

private slots:
    void plansImport_data();
    void plansImport();
    void readsFile_data();
    void readsFile();
    void refusesFile_data();
    void refusesFile();
    void exportReadsBackAsSettings();
};

namespace {

// Tabs named E<n> with a numbered local address and no keyword, for n from `from` to `to`
// inclusive.
TabList engines(int from, int to)
{
    TabList tabs;
    for (int n = from; n <= to; ++n)
        tabs.append({QStringLiteral("E%1").arg(n), QStringLiteral("http://127.0.0.1/%1?q=TEST").arg(n)});
    return tabs;
}

// The tabs with these keywords, in order.
TabList withKeywords(TabList tabs, const QStringList& keywords)
{
    for (qsizetype i = 0; i < tabs.size(); ++i)
        tabs[i].keyword = keywords.value(i);
    return tabs;
}

QStringList keywordsOf(const TabList& tabs)
{
    QStringList list;
    for (const TabEntry& tab : tabs)
        list << tab.keyword;
    return list;
}

QStringList addresses(const TabList& tabs)
{
    QStringList list;
    for (const TabEntry& tab : tabs)
        list << tab.address;
    return list;
}

}  // namespace

void TabListFileTest::plansImport_data()
{
    QTest::addColumn<TabList>("onBar");
    QTest::addColumn<TabList>("offered");
    QTest::addColumn<TabList>("added");
    QTest::addColumn<QString>("summary");

    // Offered tabs are checked against the bar's addresses: E2 is already there, so only E3 and E4
    // are added.
    QTest::newRow("two new, one known") << engines(1, 2) << engines(2, 4) << engines(3, 4)
                                        << "2 tabs added, 1 skipped (already on the bar).";
    // A count of one uses "tab", and no skip clause appears when nothing is skipped.
    QTest::newRow("one new") << TabList{} << engines(1, 1) << engines(1, 1) << "1 tab added.";
    QTest::newRow("all known") << engines(1, 3) << engines(1, 3) << TabList{}
                               << "0 tabs added, 3 skipped (already on the bar).";
    // A tab listed twice in the file is added once, and the repeat counts as already on the bar.
    QTest::newRow("twice in the file") << TabList{} << engines(1, 1) + engines(1, 1) << engines(1, 1)
                                       << "1 tab added, 1 skipped (already on the bar).";
    // With 28 on the bar, E27 and E28 are known, E29 and E30 fill it to 30, and E31 to E33 are
    // turned away for lack of room.
    QTest::newRow("fills up to 30") << engines(1, 28) << engines(27, 33) << engines(29, 30)
                                    << "2 tabs added, 2 skipped (already on the bar), "
                                       "3 skipped (the bar holds 30 tabs at most).";
    QTest::newRow("nothing offered") << engines(1, 1) << TabList{} << TabList{} << "0 tabs added.";
    QTest::newRow("keyword kept") << withKeywords(engines(1, 1), {"a"}) << withKeywords(engines(2, 2), {"b"})
                                  << withKeywords(engines(2, 2), {"b"}) << "1 tab added.";
    // A keyword matching a bar keyword in another case is dropped, but its engine is still added
    // with an empty keyword, and the note follows a semicolon.
    QTest::newRow("keyword of a tab on the bar, other case")
        << withKeywords(engines(1, 1), {"w"}) << withKeywords(engines(2, 3), {"W", "x"})
        << withKeywords(engines(2, 3), {"", "x"})
        << "2 tabs added; 1 engine kept without its keyword (used by another tab, or not one word).";
    // The first tab keeps the repeated keyword, and both later ones lose it.
    QTest::newRow("keyword twice in the file")
        << TabList{} << withKeywords(engines(1, 3), {"w", "w", "w"}) << withKeywords(engines(1, 3), {"w"})
        << "3 tabs added; 2 engines kept without their keywords (used by another tab, or not one word).";
    // A keyword with a space in it is dropped in the same way.
    QTest::newRow("not one word") << TabList{} << withKeywords(engines(1, 1), {"a b"}) << engines(1, 1)
                                  << "1 tab added; 1 engine kept without its keyword (used by another tab, or not one "
                                     "word).";
}

void TabListFileTest::plansImport()
{
    QFETCH(TabList, onBar);
    QFETCH(TabList, offered);
    QFETCH(TabList, added);
    QFETCH(QString, summary);
    // Only the bar's addresses and keywords go in, not its names.
    const ImportPlan plan = planImport(addresses(onBar), offered, keywordsOf(onBar));
    QCOMPARE(plan.added, added);
    QCOMPARE(importSummary(plan), summary);
}

void TabListFileTest::readsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<TabList>("tabs");

    // The settings format has a section header, a tab count, a bottom flag and 1-based name and
    // address pairs.
    QTest::newRow("settings file") << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=1\r\n"
                                                 "tab_name_1=E1\r\ntab_address_1=http://127.0.0.1/1?q=TEST\r\n"
                                                 "tab_name_2=E2\r\ntab_address_2=http://127.0.0.1/2?q=TEST\r\n")
                                   << engines(1, 2);
    // Bare LF line endings are accepted too.
    QTest::newRow("settings file with no tabs") << QByteArray("[Tamrin SETTINGS]\n#_tabs=0\n") << TabList{};
    // A byte-order mark and spaces before the XML declaration are accepted. The result equals
    // engines(1, 1), whose address has TEST where the template has {searchTerms}.
    QTest::newRow("OpenSearch description")
        << QByteArray("\xEF\xBB\xBF  <?xml version=\"1.0\"?>\n<OpenSearchDescription><ShortName>E1</ShortName>"
                      "<Url type=\"text/html\" template=\"http://127.0.0.1/1?q={searchTerms}\"/>"
                      "</OpenSearchDescription>")
        << engines(1, 1);
}

void TabListFileTest::readsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(TabList, tabs);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("engines"));
    writeBytes(path, contents);
    QCOMPARE(readTabList(path), tabs);
}

void TabListFileTest::refusesFile_data()
{
    QTest::addColumn<QByteArray>("contents");  // empty: no file
    QTest::addColumn<QString>("reason");

    // No file is written for this row, and the expected reason is only the file name, which the
    // path already holds.
    QTest::newRow("missing") << QByteArray() << "engines";
    QTest::newRow("other text") << QByteArray("hello\n") << "neither a list of tabs nor an OpenSearch description";
    QTest::newRow("other section") << QByteArray("[Other]\n#_tabs=1\n")
                                   << "neither a list of tabs nor an OpenSearch description";
    // A template without a scheme and host is refused as not a web address.
    QTest::newRow("relative template in a file")
        << QByteArray("<OpenSearchDescription><ShortName>X</ShortName>"
                      "<Url type=\"text/html\" template=\"/s?q={searchTerms}\"/></OpenSearchDescription>")
        << "not a web address";
}

void TabListFileTest::refusesFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("engines"));
    // An empty contents column means the file is never created.
    if (!contents.isEmpty())
        writeBytes(path, contents);
    try {
        readTabList(path);
        QFAIL("the file was read");
    } catch (const AppError& error) {
        // Every refusal names the path along with the reason.
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

void TabListFileTest::exportReadsBackAsSettings()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exported.ini"));
    // Stale content in another section must not survive the export.
    writeBytes(path, "[Old]\r\nstale=1\r\n");
    TabSettings settings;
    settings.tabs = engines(1, 2);
    settings.tabsBottom = true;
    writeFreshSettings(path, settings);
    // The export replaces the whole file, uses CRLF endings and writes the bottom flag as 1.
    QCOMPARE(readBytes(path), QByteArray("[Tamrin SETTINGS]\r\n#_tabs=2\r\ntabs_bottom=1\r\n"
                                         "tab_name_1=E1\r\ntab_address_1=http://127.0.0.1/1?q=TEST\r\n"
                                         "tab_name_2=E2\r\ntab_address_2=http://127.0.0.1/2?q=TEST\r\n"));
    // Reading the export back gives exactly the written tabs.
    QCOMPARE(readTabList(path), settings.tabs);
}

QTEST_GUILESS_MAIN(TabListFileTest)
#include "TabListFileTest.moc"
