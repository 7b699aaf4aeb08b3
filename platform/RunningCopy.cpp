#include "platform/RunningCopy.h"

#include <QLocalSocket>

namespace sorvanta {

namespace {

// Long enough for a busy copy to answer, short enough for a launch to go on.
constexpr int kAnswerMs = 3000;
constexpr char kReceipt[] = "ok\n";

}  // namespace

RunningCopy::RunningCopy(QString name, QObject* parent) : QObject(parent), name_(std::move(name))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &RunningCopy::acceptConnection);
}

bool RunningCopy::handOff(const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(request);
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer == kReceipt;
}

bool RunningCopy::listen()
{
    // Asked first, as Qt's listen takes a name over even from a live copy.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(kAnswerMs))
        return false;
    // Nobody answers on the name: a socket left by a copy that crashed, if any.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void RunningCopy::acceptConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine();
            socket->write(kReceipt);
            socket->flush();
            emit received(request);
        });
    }
}

}  // namespace sorvanta
