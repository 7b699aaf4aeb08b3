/*
 * Checks that TabTable keeps its tabs and the shared SearchState in step. After each append, move,
 * close or change, the captions read from the table must match the addresses stored in
 * state.TabAddresses, and state.CurrentTab must point at the right tab. Each data-driven slot
 * pairs a _data table of rows with a test that fetches one row, builds tabs with fill and replays
 * the operation. The other slots check the tab limit, an emptied table, forms that travel with
 * their entries, and edits aimed outside the table.
 */
#include "core/SearchState.h"
#include "core/TabTable.h"

#include <QTest>

using namespace sorvanta;

namespace {

// Tabs named A, B, C... with the address a, b, c... as their templates.
void fill(TabTable& table, const QString& captions)
{
    // Lowercasing the caption to make the address lets a check compare the caption list and the
    // address list with a single toLower call, as moves and closes do.
    for (const QChar c : captions)
        table.append({c, c.toLower()});
}

// Joins every caption in tab order into one string, so a table holding tabs A, B and C reads as
// "ABC".
QString captionsOf(const TabTable& table)
{
    QString text;
    for (int i = 0; i < table.TabCount(); ++i)
        text += table.caption(i);
    return text;
}

QString addressesOf(const SearchState& state)
{
    QString text;
    for (const QString& address : state.TabAddresses)
        text += address.isEmpty() ? QStringLiteral(".") : address;
    return text;
}

}  // namespace

class TabTableTest : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void closes_data();
    void closes();
    void holdsThirtyTabs();
    void closingEveryTab();
    void formsFollowTheirTabs();
    void changes_data();
    void changes();
};

void TabTableTest::moves_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<int>("currentAfter");

    // Each row gives the selected tab, the move, the expected order and where the selection lands.
    // For example, with B selected at 1, moving A from 0 to 2 gives BCAD and B now sits at 0, so
    // the selection follows the tab rather than the index.
    QTest::newRow("selected first onto third") << 0 << 0 << 2 << "BCAD" << 2;
    QTest::newRow("selected shifts left") << 1 << 0 << 2 << "BCAD" << 0;
    QTest::newRow("selected last onto first") << 3 << 3 << 0 << "DABC" << 0;
    QTest::newRow("selected shifts right") << 0 << 3 << 0 << "DABC" << 1;
    QTest::newRow("selected outside the move") << 3 << 0 << 2 << "BCAD" << 3;
    // A move onto itself, or to an index past the last tab (4 of four), leaves both the order and
    // the selection as they were.
    QTest::newRow("onto itself") << 1 << 1 << 1 << "ABCD" << 1;
    QTest::newRow("beyond the table") << 1 << 1 << 4 << "ABCD" << 1;
}

void TabTableTest::moves()
{
    QFETCH(int, current);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, captions);
    QFETCH(int, currentAfter);

    SearchState state;
    TabTable table(state);
    fill(table, QStringLiteral("ABCD"));
    table.select(current);
    // Taken before the move, so the last check can prove the same tab is still the one shown.
    const QString shownAddress = table.currentEntry().address;
    table.move(from, to);

    QCOMPARE(captionsOf(table), captions);
    // Only the first four slots are compared, since the state also holds empty slots beyond the
    // open tabs.
    QCOMPARE(addressesOf(state).first(4), captions.toLower());
    QCOMPARE(state.CurrentTab, currentAfter);
    QCOMPARE(table.currentEntry().address, shownAddress);
}

void TabTableTest::closes_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<int>("currentAfter");

    // The third column is the index handed to close as the tab to select afterwards, counted in
    // the numbering after removal. In "left of selected", C is selected at 2; closing A moves C to
    // 1, so 1 is both passed and expected.
    QTest::newRow("selected middle, right one follows") << 1 << 1 << 1 << "ACD" << 1;
    QTest::newRow("selected rightmost, left one follows") << 3 << 3 << 2 << "ABC" << 2;
    QTest::newRow("left of selected") << 2 << 0 << 1 << "BCD" << 1;
    QTest::newRow("right of selected") << 1 << 3 << 1 << "ABC" << 1;
}

void TabTableTest::closes()
{
    QFETCH(int, current);
    QFETCH(int, index);
    QFETCH(int, selectedAfter);
    QFETCH(QString, captions);
    QFETCH(int, currentAfter);

    SearchState state;
    TabTable table(state);
    fill(table, QStringLiteral("ABCD"));
    table.select(current);
    table.close(index, selectedAfter);

    QCOMPARE(captionsOf(table), captions);
    // Closing one of four tabs must leave the freed slot empty: three addresses, then kMaxTabs - 3
    // dots, so no stale address stays behind after the shift.
    QCOMPARE(addressesOf(state), captions.toLower() + QString(kMaxTabs - 3, u'.'));
    QCOMPARE(state.CurrentTab, currentAfter);
    // currentEntry must return the entry that the new CurrentTab names.
    QCOMPARE(table.currentEntry().address, captions.at(currentAfter).toLower());
}

void TabTableTest::holdsThirtyTabs()
{
    SearchState state;
    TabTable table(state);
    // append returns the index it used, which runs 0 through kMaxTabs - 1 in turn.
    for (int i = 0; i < kMaxTabs; ++i)
        QCOMPARE(table.append({QString::number(i), QStringLiteral("q=TEST&n=%1").arg(i)}), i);
    QVERIFY(table.isFull());
    // A full table refuses one more tab by returning -1 and keeps its count unchanged.
    QCOMPARE(table.append({QStringLiteral("extra"), QStringLiteral("x")}), -1);
    QCOMPARE(table.TabCount(), kMaxTabs);
    QCOMPARE(table.address(kMaxTabs - 1), QStringLiteral("q=TEST&n=29"));
    // Indexes outside 0 to kMaxTabs - 1 give an empty address rather than failing.
    QVERIFY(table.address(kMaxTabs).isEmpty());
    QVERIFY(table.address(-1).isEmpty());

    // Selecting past the end is ignored: CurrentTab stays at 0, where the first append put it.
    table.select(kMaxTabs);
    QCOMPARE(state.CurrentTab, 0);
}

void TabTableTest::closingEveryTab()
{
    SearchState state;
    TabTable table(state);
    fill(table, QStringLiteral("AB"));
    // The second close passes -1 because no tab is left to select. CurrentTab then holds -1, and
    // currentEntry yields an empty address.
    table.close(0, 0);
    table.close(0, -1);
    QCOMPARE(table.TabCount(), 0);
    QCOMPARE(state.CurrentTab, -1);
    QVERIFY(table.currentEntry().address.isEmpty());

    // The bar selects the first tab added to an empty bar.
    table.append({QStringLiteral("C"), QStringLiteral("c")});
    QCOMPARE(state.CurrentTab, 0);
    QCOMPARE(table.currentEntry().address, QStringLiteral("c"));
}

void TabTableTest::formsFollowTheirTabs()
{
    SearchState state;
    TabTable table(state);
    // This tab carries form data and is added first, so the move below carries it to the end while
    // the tabs without a form shift left.
    const SearchForm post{QStringLiteral("q=TEST"), QStringLiteral("EUC-KR")};
    table.append({QStringLiteral("P"), QStringLiteral("p"), {}, post});
    fill(table, QStringLiteral("AB"));
    table.move(0, 2);
    QCOMPARE(table.entry(2), (TabEntry{QStringLiteral("P"), QStringLiteral("p"), {}, post}));
    QCOMPARE(table.entry(0).form, SearchForm{});
    table.select(2);
    QCOMPARE(table.currentEntry().form, post);
    // Closing the tab before it shifts P from 2 to 1 with its form intact.
    table.close(0, 1);
    QCOMPARE(table.entry(1).form, post);
    // change replaces the whole entry, so an entry given without a form clears the form P had.
    table.change(1, {QStringLiteral("P"), QStringLiteral("p")});
    QCOMPARE(table.entry(1).form, SearchForm{});
}

void TabTableTest::changes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QString>("addresses");

    // 27 dots fill the slots after the three open tabs, since kMaxTabs is 30.
    const QString empty(27, u'.');
    QTest::newRow("middle in place") << 1 << "AXC" << "axc" + empty;
    QTest::newRow("last") << 2 << "ABX" << "abx" + empty;
    // Indexes 3 and -1 fall outside the three tabs, so change does nothing.
    QTest::newRow("outside the table") << 3 << "ABC" << "abc" + empty;
    QTest::newRow("negative") << -1 << "ABC" << "abc" + empty;
}

void TabTableTest::changes()
{
    QFETCH(int, index);
    QFETCH(QString, captions);
    QFETCH(QString, addresses);
    SearchState state;
    TabTable table(state);
    fill(table, QStringLiteral("ABC"));
    table.select(1);
    table.change(index, {QStringLiteral("X"), QStringLiteral("x")});
    QCOMPARE(captionsOf(table), captions);
    QCOMPARE(addressesOf(state), addresses);
    // No change moves the selection, which stays on tab 1 in every row.
    QCOMPARE(state.CurrentTab, 1);
}

QTEST_GUILESS_MAIN(TabTableTest)
#include "TabTableTest.moc"
