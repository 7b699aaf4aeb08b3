/*
 * Checks that SIGTERM, SIGINT and SIGHUP are each caught while an EndSignals object exists. Two of
 * the same signal raised back to back produce a single endRequested.
 */
#include "platform/EndSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using sorvanta::EndSignals;

class EndSignalsTest : public QObject {
    Q_OBJECT
private slots:
    // Each of them would end the process at once without the handler.
    void signalsBecomeOneEndRequest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalsBecomeOneEndRequest()
    {
        QFETCH(int, signal);
        EndSignals signals_;
        QSignalSpy ends(&signals_, &EndSignals::endRequested);
        // std::raise returns 0 when the signal was sent.
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(std::raise(signal), 0);
        QVERIFY(ends.wait(5000));
        // The short wait lets a late second emission arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(EndSignalsTest)
#include "EndSignalsTest.moc"
