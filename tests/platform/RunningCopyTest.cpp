/*
 * Checks RunningCopy's single-instance hand-off over a local socket whose name is fresh for each
 * test. In launch, a first copy either listens, leaves a stale socket file or does nothing; a
 * second launch then tries to hand off a request, and the launch that could not hand off must
 * listen and catch later hand-offs. Each hand-off runs on its own thread because it waits for a
 * receipt that the listening copy, on the main thread, only sends while events are processed.
 */
#include "platform/RunningCopy.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

enum class Before { Nothing, StaleSocket, LiveCopy };

QString freshName()
{
    // A fresh name per test keeps runs apart, and 16 characters of the uuid keep the socket path
    // short enough for sun_path.
    return u"sorvanta-test-"_s + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// The socket file a copy that crashed leaves: bound once, nobody listening.
void leaveStaleSocket(const QString& name)
{
    const QByteArray path = QDir(QDir::tempPath()).filePath(name).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy truncates to the buffer size and always ends the path with a terminator.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    // bind alone creates the socket file; closing without ever listening leaves the file behind
    // with nothing accepting on it.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));
}

// A second launch's hand-off, from a thread of its own: it waits for the
// receipt, which the listening copy sends from this thread's event loop.
bool handOffFromAnotherThread(const QString& name, const QByteArray& request)
{
    bool handed = false;
    // handed is captured by reference, which holds because the loop below does not return until
    // the thread has finished.
    std::unique_ptr<QThread> launch(QThread::create([&] { handed = RunningCopy(name).handOff(request); }));
    launch->start();
    // Waiting in 10 ms slices with events processed between them lets the listener on this thread
    // answer; a plain wait would leave it unable to send the receipt.
    while (!launch->wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
    return handed;
}

}  // namespace

// The enum must be a registered metatype to serve as a data column.
Q_DECLARE_METATYPE(Before)

class RunningCopyTest : public QObject {
    Q_OBJECT
private slots:
    void launch_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("handedOff");
        QTest::addColumn<bool>("listens");
        QTest::newRow("no copy runs") << Before::Nothing << false << true;
        QTest::newRow("a crashed copy's socket") << Before::StaleSocket << false << true;
        QTest::newRow("a copy runs") << Before::LiveCopy << true << false;
    }
    void launch()
    {
        QFETCH(Before, before);
        const QString name = freshName();
        RunningCopy first(name);
        QSignalSpy firstReceived(&first, &RunningCopy::received);
        if (before == Before::LiveCopy)
            QVERIFY(first.listen());
        if (before == Before::StaleSocket)
            leaveStaleSocket(name);
        // A failed QVERIFY in a helper only leaves the helper, so the failure is checked here
        // before going on.
        if (QTest::currentTestFailed())
            return;

        const QByteArray request = "{\"keywords\":\"lisbon\",\"tab\":1}\n";
        QTEST(handOffFromAnotherThread(name, request), "handedOff");
        if (before == Before::LiveCopy) {
            QTRY_COMPARE(firstReceived.size(), 1);
            QCOMPARE(firstReceived.at(0).at(0).toByteArray(), request);
        }

        // The launch that could not hand off becomes the copy later launches find.
        RunningCopy second(name);
        QSignalSpy secondReceived(&second, &RunningCopy::received);
        // With a live first copy the second's listen must fail; in the other cases it takes over
        // the name, including over a stale socket file.
        QTEST(second.listen(), "listens");
        QVERIFY(handOffFromAnotherThread(name, "{\"keywords\":\"porto\",\"tab\":-1}\n"));
        // Later hand-offs reach the first copy when it is live, otherwise the second.
        QSignalSpy& taker = before == Before::LiveCopy ? firstReceived : secondReceived;
        QTRY_VERIFY(!taker.isEmpty() && taker.last().at(0).toByteArray().contains("porto"));
    }

    void aSilentConnectionIsNoRequest()
    {
        const QString name = freshName();
        RunningCopy copy(name);
        QSignalSpy received(&copy, &RunningCopy::received);
        QVERIFY(copy.listen());
        // A request without a line end counts as no request: the hand-off reports false and no
        // signal is emitted, so only the second request is received.
        QVERIFY(!handOffFromAnotherThread(name, "no line end"));
        QVERIFY(handOffFromAnotherThread(name, "{}\n"));
        QCOMPARE(received.size(), 1);
    }
};

QTEST_GUILESS_MAIN(RunningCopyTest)
#include "RunningCopyTest.moc"
