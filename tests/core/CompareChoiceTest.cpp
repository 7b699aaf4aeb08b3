/*
 * Tests the choice of tabs to compare. parseCompareTabs reads a remembered list of 1-based tab
 * numbers into 0-based positions, and formatCompareTabs writes it back. CompareChoice keeps two to
 * four checked positions inside the tab bar, and loadCompareTabs and saveCompareTabs keep the list
 * as one line of a settings file. A CompareChoice starts from the remembered positions, falls back
 * to the current tab, and then changes through setChecked.
 */
#include "core/CompareChoice.h"
#include "core/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;

// Steps on a choice: "+3" checks the tab at position 3, "-3" unchecks it.
static void apply(CompareChoice& choice, const QStringList& steps)
{
    // The text after the sign is the position, so "+-1" checks position -1 and "-0" unchecks
    // position 0.
    for (const QString& step : steps)
        choice.setChecked(step.mid(1).toInt(), step.startsWith(u'+'));
}

class CompareChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void parsesTheRememberedTabs_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("three tabs") << QByteArray("2,5,7") << QList<int>{1, 4, 6};
        QTest::newRow("absent") << QByteArray() << QList<int>{};
        QTest::newRow("blanks around the numbers") << QByteArray(" 1 , 3 ") << QList<int>{0, 2};
        QTest::newRow("order as written") << QByteArray("4,1") << QList<int>{3, 0};
        QTest::newRow("a repeated tab counts once") << QByteArray("2,2,3") << QList<int>{1, 2};
        // Numbers below 1 give no position, since tab numbers start at 1.
        QTest::newRow("zero and negatives passed over") << QByteArray("0,-1,2") << QList<int>{1};
        QTest::newRow("words passed over") << QByteArray("two,3,,x4") << QList<int>{2};
        // "0x3" is passed over, so numbers are read as decimal only.
        QTest::newRow("hexadecimal is no tab number") << QByteArray("0x3,1") << QList<int>{0};
    }
    void parsesTheRememberedTabs()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, positions);
        QCOMPARE(parseCompareTabs(text), positions);
    }

    void formatsTabNumbersFromOne_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("three tabs") << QList<int>{1, 4, 6} << QByteArray("2,5,7");
        QTest::newRow("none") << QList<int>{} << QByteArray();
        // Each position is written one higher, so 0 becomes "1" and 29 becomes "30".
        QTest::newRow("the first tab") << QList<int>{0, 29} << QByteArray("1,30");
    }
    void formatsTabNumbersFromOne()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QByteArray, text);
        QCOMPARE(formatCompareTabs(positions), text);
        // Parsing the written text must give the same positions back.
        QCOMPARE(parseCompareTabs(text), positions);
    }

    void choosesTwoToFourEngines_data()
    {
        QTest::addColumn<int>("tabCount");
        QTest::addColumn<QList<int>>("remembered");
        QTest::addColumn<int>("currentTab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<bool>("complete");

        QTest::newRow("nothing remembered: the current tab") << 5 << QList<int>{} << 2 << QStringList{} << QList<int>{2} << false;
        QTest::newRow("one engine is no compare") << 5 << QList<int>{} << 0 << QStringList{} << QList<int>{0} << false;
        QTest::newRow("a second engine completes it") << 5 << QList<int>{} << 0 << QStringList{"+3"} << QList<int>{0, 3} << true;
        // Remembered positions come back sorted by their place in the bar, so {6, 1, 4} becomes
        // {1, 4, 6}, and two or more positions make the choice complete.
        QTest::newRow("remembered choice, in bar order") << 8 << QList<int>{6, 1, 4} << 0 << QStringList{} << QList<int>{1, 4, 6} << true;
        QTest::newRow("four engines") << 6 << QList<int>{} << 0 << QStringList{"+1", "+2", "+3"} << QList<int>{0, 1, 2, 3} << true;
        QTest::newRow("a fifth is refused") << 6 << QList<int>{0, 1, 2, 3} << 0 << QStringList{"+5"} << QList<int>{0, 1, 2, 3} << true;
        // Once the fifth is refused, unchecking position 1 makes room, and the same step then
        // succeeds, giving {0, 2, 3, 5}.
        QTest::newRow("one out, another in") << 6 << QList<int>{0, 1, 2, 3} << 0 << QStringList{"+5", "-1", "+5"} << QList<int>{0, 2, 3, 5} << true;
        QTest::newRow("unchecked down to one") << 6 << QList<int>{0, 1} << 0 << QStringList{"-0"} << QList<int>{1} << false;
        // With three tabs only position 1 is still in range, and a choice of one tab is
        // incomplete.
        QTest::newRow("tabs closed since are dropped") << 3 << QList<int>{1, 4, 6} << 0 << QStringList{} << QList<int>{1} << false;
        QTest::newRow("all remembered tabs gone: the current tab") << 3 << QList<int>{4, 6} << 1 << QStringList{} << QList<int>{1} << false;
        // The first four as written are kept, which are 7, 0, 1 and 2, and are then sorted, so 3
        // is dropped rather than 7.
        QTest::newRow("more than four remembered: the first four") << 8 << QList<int>{7, 0, 1, 2, 3} << 0 << QStringList{} << QList<int>{0, 1, 2, 7} << true;
        // With no tabs the current tab is -1, and nothing can be checked.
        QTest::newRow("no tabs at all") << 0 << QList<int>{0, 1} << -1 << QStringList{"+0"} << QList<int>{} << false;
        QTest::newRow("a tab outside the bar is refused") << 2 << QList<int>{} << 0 << QStringList{"+2", "+-1"} << QList<int>{0} << false;
        QTest::newRow("checked twice counts once") << 4 << QList<int>{} << 0 << QStringList{"+0", "+0"} << QList<int>{0} << false;
    }
    void choosesTwoToFourEngines()
    {
        QFETCH(int, tabCount);
        QFETCH(QList<int>, remembered);
        QFETCH(int, currentTab);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, positions);
        QFETCH(bool, complete);
        CompareChoice choice(tabCount, remembered, currentTab);
        apply(choice, steps);
        QCOMPARE(choice.positions(), positions);
        QCOMPARE(choice.isComplete(), complete);
        // isChecked must agree with positions for every tab in the bar.
        for (int position = 0; position < tabCount; ++position)
            QCOMPARE(choice.isChecked(position), positions.contains(position));
    }

    void fullChoiceOffersOnlyItsOwnTabs()
    {
        const CompareChoice choice(6, {0, 1, 2, 3}, 0);
        // A full choice still offers its own tabs so they can be unchecked, while a choice of
        // three still offers a fourth.
        QVERIFY(choice.canCheck(3));  // unchecking stays possible
        QVERIFY(!choice.canCheck(4));
        QVERIFY(CompareChoice(6, {0, 1, 2}, 0).canCheck(4));
    }

    void settingsKeepTheChoiceBesideOtherLines()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("Tamrin.ini"));
        // The existing lines end in CRLF. The saved line must be appended in the same style, and
        // every earlier byte must stay as it was.
        const QByteArray before("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=A\r\ntab_address_1=x\r\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        // A file without the compare line loads as an empty list.
        QCOMPARE(loadCompareTabs(path), QList<int>{});
        saveCompareTabs(path, {1, 4, 6});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before + "compare_tabs=2,5,7\r\n");
        file.close();
        QCOMPARE(loadCompareTabs(path), (QList<int>{1, 4, 6}));
    }
};

QTEST_GUILESS_MAIN(CompareChoiceTest)
#include "CompareChoiceTest.moc"
