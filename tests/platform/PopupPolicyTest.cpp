/*
 * Drives PopupPolicy through scripted steps and checks which popup requests it lets open. Each
 * data row is a list of steps: a gesture at a time in milliseconds, a site put on the allow list,
 * or a popup request with its time, whether the engine calls it user-initiated, and its host. The
 * test collects the allows() results in order and compares them with the expected list. A second
 * test checks UserGestures directly: a gesture that is noted and then forgotten cannot be taken
 * afterwards.
 */
#include "platform/PopupPolicy.h"

#include <QTest>

using sorvanta::PopupPolicy;

class PopupPolicyTest : public QObject {
    Q_OBJECT
private slots:
    // Steps: "gesture <ms>", "allow <host>", "popup <ms> <user|script> <host>".
    void popupsNeedTheirOwnGesture_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("opened");
        const QString userA = "popup %1 user a.example";
        QTest::newRow("no gesture") << QStringList{userA.arg(100)} << QList<bool>{false};
        QTest::newRow("script on load") << QStringList{"popup 0 script a.example"} << QList<bool>{false};
        QTest::newRow("a click opens one") << QStringList{"gesture 0", userA.arg(10)} << QList<bool>{true};
        // The gesture at 0 is spent by the popup at 10 ms, so the one at 20 ms finds nothing left
        // to take.
        QTest::newRow("one per click") << QStringList{"gesture 0", userA.arg(10), userA.arg(20)}
                                       << QList<bool>{true, false};
        QTest::newRow("a second click, a second popup")
            << QStringList{"gesture 0", userA.arg(10), "gesture 100", userA.arg(110)} << QList<bool>{true, true};
        QTest::newRow("the engine says it was no gesture")
            << QStringList{"gesture 0", "popup 10 script a.example"} << QList<bool>{false};
        // The script popup at 10 ms is refused yet still uses up the gesture at 0, so the user
        // popup at 20 ms is refused too.
        QTest::newRow("a refused popup spends the gesture")
            << QStringList{"gesture 0", "popup 10 script a.example", userA.arg(20)} << QList<bool>{false, false};
        // These two rows pin the edge: a gesture at 0 still counts at 5000 ms and no longer at
        // 5001 ms.
        QTest::newRow("fresh at its last moment") << QStringList{"gesture 0", userA.arg(5000)} << QList<bool>{true};
        QTest::newRow("stale after it") << QStringList{"gesture 0", userA.arg(5001)} << QList<bool>{false};
        QTest::newRow("an allowed site needs no gesture")
            << QStringList{"allow a.example", "popup 0 script a.example", "popup 1 script a.example"}
            << QList<bool>{true, true};
        QTest::newRow("allowing one site allows no other")
            << QStringList{"allow a.example", "popup 0 script b.example"} << QList<bool>{false};
    }
    void popupsNeedTheirOwnGesture()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, opened);
        PopupPolicy policy;
        QList<bool> got;
        for (const QString& step : steps) {
            // Steps split on single spaces, so no host may contain one; word[1] is the time or
            // host, word[2] user or script, word[3] the host.
            const QStringList word = step.split(' ');
            if (word[0] == "gesture")
                policy.noteGesture(word[1].toLongLong());
            else if (word[0] == "allow")
                policy.allowSite(word[1]);
            else
                got << policy.allows(word[3], word[2] == "user", word[1].toLongLong());
        }
        QCOMPARE(got, opened);
    }

    void aForgottenGestureAllowsNothing()
    {
        sorvanta::UserGestures gestures;
        gestures.note(0);
        gestures.forget();
        QVERIFY(!gestures.take(10));
    }
};

QTEST_MAIN(PopupPolicyTest)
#include "PopupPolicyTest.moc"
