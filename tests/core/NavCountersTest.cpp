/*
 * Replays strings of searches, Backs and Forwards on a fresh SearchState through countSearch,
 * countBack and countForward, then checks both counters and the button states that navButtonsFor
 * derives from them. In every row the counts include the current page on each side, and a button
 * is enabled only when its count is at least 2.
 */
#include "core/NavCounters.h"
#include "core/SearchState.h"

#include <QTest>

using namespace sorvanta;

class NavCountersTest : public QObject {
    Q_OBJECT

private slots:
    void followsSteps_data();
    void followsSteps();
};

void NavCountersTest::followsSteps_data()
{
    // Steps: S a search, B Back, F Forward.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("backCount");
    QTest::addColumn<int>("forwardCount");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("forwardEnabled");

    // Before any search both counts are 0. After the first search both are 1, and both buttons
    // stay disabled.
    QTest::newRow("before any search") << "" << 0 << 0 << false << false;
    QTest::newRow("first search") << "S" << 1 << 1 << false << false;
    QTest::newRow("two searches") << "SS" << 2 << 1 << true << false;
    // Back moves one page from the back count to the forward count: 2 and 1 become 1 and 2.
    QTest::newRow("then Back") << "SSB" << 1 << 2 << false << true;
    QTest::newRow("then Forward") << "SSBF" << 2 << 1 << true << false;
    QTest::newRow("three searches, Back twice") << "SSSBB" << 1 << 3 << false << true;
    // A search after two Backs raises the back count from 1 to 2 and sets the forward count to 1,
    // so the two pages that lay ahead are gone.
    QTest::newRow("a search drops what lay ahead") << "SSSBBS" << 2 << 1 << true << false;
}

void NavCountersTest::followsSteps()
{
    QFETCH(QString, steps);
    SearchState state;
    // Any character other than 'S' or 'B' counts as Forward.
    for (const QChar step : steps) {
        if (step == u'S')
            countSearch(state);
        else if (step == u'B')
            countBack(state);
        else
            countForward(state);
    }
    QFETCH(int, backCount);
    QFETCH(int, forwardCount);
    QFETCH(bool, backEnabled);
    QFETCH(bool, forwardEnabled);
    QCOMPARE(state.BackCount, backCount);
    QCOMPARE(state.ForwardCount, forwardCount);
    // The parentheses keep the comma in the braced initialiser from splitting the macro's
    // arguments.
    QCOMPARE(navButtonsFor(state), (NavButtonsState{backEnabled, forwardEnabled}));
}

QTEST_GUILESS_MAIN(NavCountersTest)
#include "NavCountersTest.moc"
