/*
 * Checks nextZoomStep, which moves a zoom factor to the neighbouring step of a fixed ladder from
 * 0.25 to 5.0, zooming in or out by the sign of direction.
 */
#include "core/ZoomSteps.h"

#include <QTest>

class ZoomStepsTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

void ZoomStepsTest::steps_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("expected");

    QTest::newRow("in from 100%") << 1.0 << 1 << 1.1;
    QTest::newRow("out from 100%") << 1.0 << -1 << 0.9;
    QTest::newRow("in stops at 500%") << 5.0 << 1 << 5.0;
    QTest::newRow("out stops at 25%") << 0.25 << -1 << 0.25;
    // A factor between steps goes to the next step in that direction: 1.17 goes in to 1.25 and out
    // to 1.1.
    QTest::newRow("between steps, in") << 1.17 << 1 << 1.25;
    QTest::newRow("between steps, out") << 1.17 << -1 << 1.1;
    // 1.0999 counts as the 1.1 step, so zooming in moves on to 1.25.
    QTest::newRow("engine rounding stays on its step") << 1.0999 << 1 << 1.25;
    // Factors outside the ladder come back to its nearest end.
    QTest::newRow("beyond the top, out") << 7.0 << -1 << 5.0;
    QTest::newRow("below the bottom, in") << 0.1 << 1 << 0.25;
}

void ZoomStepsTest::steps()
{
    QFETCH(double, factor);
    QFETCH(int, direction);
    QFETCH(double, expected);
    QCOMPARE(sorvanta::nextZoomStep(factor, direction), expected);
}

QTEST_GUILESS_MAIN(ZoomStepsTest)
#include "ZoomStepsTest.moc"
