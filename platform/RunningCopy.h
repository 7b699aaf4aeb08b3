#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace sorvanta {

// The one copy of the program that takes later launches' requests, found by a
// local socket's name.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    explicit RunningCopy(QString name, QObject* parent = nullptr);

    // Gives one request line to the copy listening under the name and waits
    // for its receipt; false when no live copy took it.
    bool handOff(const QByteArray& request);

    // Listens for later launches; false when a live copy already does. A
    // socket left by a copy that crashed is removed first.
    bool listen();

signals:
    void received(const QByteArray& request);

private:
    void acceptConnection();

    QString name_;
    QLocalServer server_;
};

}  // namespace sorvanta
