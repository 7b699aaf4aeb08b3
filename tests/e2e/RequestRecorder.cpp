// A tiny web server for the real-window tests: it answers every request on
// 127.0.0.1 with a small page, or with a file of the optional directory that
// the request's path names, and appends each request line to a log file,
// followed by a line "cookie: <header>" for a request that sends cookies and
// a line "body: <bytes>" for one that sends a body. A request for /cookie?q=NAME
// is answered with a cookie NAME kept for a day, so a browser stores it on disk.
// It prints the port it listens on and runs until it is killed.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void appendLine(const QString& logPath, const QByteArray& line)
{
    QFile log(logPath);
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

// The file of `files` that the request line's path names (query left out), if any.
std::optional<QByteArray> servedFile(const QString& files, const QByteArray& requestLine)
{
    if (files.isEmpty())
        return std::nullopt;
    const QByteArray path = requestLine.split(' ').value(1).split('?').value(0);
    const QString name = QFileInfo(QString::fromUtf8(path)).fileName();
    QFile file(QDir(files).filePath(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The value of the request's header `name` (case aside); empty without one.
QByteArray headerValue(const QByteArray& header, const QByteArray& name)
{
    for (const QByteArray& line : header.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// A Set-Cookie header line for a request of /cookie?q=NAME; empty for any other.
QByteArray cookieToSet(const QByteArray& requestLine)
{
    const QByteArray target = requestLine.split(' ').value(1);
    if (!target.startsWith("/cookie?q="))
        return {};
    return "Set-Cookie: " + target.mid(10).split('&').value(0) + "=kept; Max-Age=86400; Path=/\r\n";
}

void answer(QTcpSocket* socket, const QString& files, const QByteArray& requestLine)
{
    QByteArray page = "<html><head><title>Results</title></head>"
                      "<body><h1>Results</h1><p>Served on 127.0.0.1.</p></body></html>";
    QByteArray type = "text/html; charset=utf-8";
    if (const auto file = servedFile(files, requestLine)) {
        page = *file;
        if (requestLine.contains(".xml"))
            type = "application/opensearchdescription+xml";
    }
    socket->write("HTTP/1.1 200 OK\r\n" + cookieToSet(requestLine) + "Content-Type: " + type + "\r\nContent-Length: "
                  + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
    socket->disconnectFromHost();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <request log> [<directory of files to serve>]\n", argv[0]);
        return 2;
    }
    const QString logPath = QString::fromLocal8Bit(argv[1]);
    const QString files = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, logPath, files] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, received, answered, logPath, files] {
                *received += socket->readAll();
                const qsizetype headerEnd = received->indexOf("\r\n\r\n");
                if (*answered || headerEnd < 0)
                    return;
                const QByteArray header = received->left(headerEnd);
                const qsizetype length = headerValue(header, "content-length").toLongLong();
                if (received->size() < headerEnd + 4 + length)
                    return;  // the body is still on its way
                *answered = true;
                const QByteArray requestLine = received->left(received->indexOf("\r\n"));
                appendLine(logPath, requestLine);
                if (const QByteArray cookies = headerValue(header, "cookie"); !cookies.isEmpty())
                    appendLine(logPath, "cookie: " + cookies);
                if (length > 0)
                    appendLine(logPath, "body: " + received->mid(headerEnd + 4, length));
                answer(socket, files, requestLine);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    std::printf("%d\n", server.serverPort());
    std::fflush(stdout);
    return app.exec();
}
