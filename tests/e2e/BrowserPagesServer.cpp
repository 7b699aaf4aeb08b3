// Pages that ask real things of a browser, for the real-window browser test.
// It serves plain HTTP and, with a self-signed certificate, HTTPS, both on
// 127.0.0.1, and appends every request line to a log ("https " before those
// that came over TLS). It prints the two ports and runs until it is killed.

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

namespace {

// One response: its Content-Type value, its body, and any extra header lines, each of which ends
// in CR LF.
struct Reply {
    QByteArray type;
    QByteArray body;
    QByteArray extraHeaders;
};

// Wraps a body in a full HTML page. The big class makes links and buttons 400 pixels tall and full
// width, so a click in the window lands on them.
QByteArray page(const QByteArray& title, const QByteArray& body)
{
    return "<!doctype html><html><head><title>" + title + "</title>"
           "<style>body{margin:0;font:16px sans-serif} .big{display:block;width:100%;height:400px;"
           "background:#cde;border:0;font-size:24px}</style></head><body>" + body + "</body></html>";
}

Reply html(const QByteArray& title, const QByteArray& body)
{
    return {"text/html; charset=utf-8", page(title, body), {}};
}

Reply replyFor(const QByteArray& path, const QByteArray& download)
{
    // Each known page reports what its script sees by fetching a path, which the request log then
    // records. Unknown paths fall through to a page that just shows the path.
    if (path == "/links")
        return html("Links", "<a class=big href='/blank-target' target='_blank'>A result in a new tab</a>");
    // The pages those open, telling when they have loaded.
    if (path == "/blank-target" || path == "/opened-by-script")
        return html(path.mid(1), "<p>Opened</p><script>fetch('" + path + "-loaded')</script>");
    if (path == "/script-open")
        return html("Script", "<button class=big onclick=\"window.open('/opened-by-script')\">Open</button>");
    if (path == "/fullscreen")
        return html("Full screen",
                             "<button class=big onclick='document.documentElement.requestFullscreen()'>"
                             "Full screen</button>");
    if (path == "/popup")
        return html("Popup", "<button class=big onclick=\"window.open('/sign-in', 'signin', 'width=420,height=320')\">"
                             "Sign in</button><p id=said></p><script>window.onmessage = e => "
                             "{ document.getElementById('said').textContent = e.data; "
                             "fetch('/opener-heard-' + e.data); }</script>");
    if (path == "/sign-in")
        return html("Sign in", "<button class=big onclick=\"window.opener.postMessage('signed-in', '*'); "
                               "window.close()\">Done</button>");
    if (path == "/notify")
        return html("Notify", "<button class=big onclick=\"Notification.requestPermission().then("
                              "p => fetch('/permission-' + p))\">Notify me</button>");
    // Asks for notifications as it loads and reports the answer.
    if (path == "/ask-notify")
        return html("Ask notify", "<p>Asking</p><script>Notification.requestPermission().then("
                                  "p => fetch('/permission?' + p))</script>");
    // Pages that try things by themselves, each telling when its script is through.
    if (path == "/popup-storm")
        return html("Popup storm", "<div style='position:fixed;inset:0;z-index:-1;background:#3366cc'></div>"
                                   "<button class=big onclick=\"window.open('/clicked-popup', 'clicked', "
                                   "'width=420,height=320')\">Open</button><script>for (let i = 0; i < 30; ++i) "
                                   "window.open('/storm-popup-' + i, 'storm' + i, 'width=300,height=200'); "
                                   "fetch('/popup-storm-done')</script>");
    if (path == "/clicked-popup")
        return html("Clicked popup", "<button class=big onclick='window.close()'>Close</button>");
    if (path == "/download-storm")
        return html("Download storm", "<p>Downloading</p><script>for (let i = 0; i < 20; ++i) { "
                                      "const a = document.createElement('a'); a.href = '/storm-' + i + '.bin'; "
                                      "a.download = ''; document.body.append(a); a.click(); } "
                                      "fetch('/download-storm-done')</script>");
    if (path == "/steady")
        return html("Steady", "<div style='position:fixed;inset:0;background:#22aa66'></div>");
    // Lines of one large word, so a double-click anywhere in the view picks it.
    if (path == "/word")
        return html("Word", "<div style='font:25vw/1 monospace'>wombat<br>wombat<br>wombat<br>wombat</div><script>"
                            "document.onselectionchange = () => { const s = String(getSelection()).trim(); "
                            "if (s) fetch('/selected-' + s); }</script>");
    if (path == "/far-link")
        return html("Far link", "<a class=big style='height:100vh' href='/elsewhere' "
                                "oncontextmenu=\"fetch('/menu-on-link')\">A link</a>");
    // The page's width in its own pixels, which zoom shrinks.
    if (path == "/zoom")
        return html("Zoom", "<p>Zoom</p><script>fetch('/zoom-width-' + innerWidth)</script>");
    // Two matches a screen apart: the page tells when the view scrolls to the second.
    if (path == "/far-matches")
        return html("Far matches", "<p>quokka</p><div style='height:3000px'></div><p>quokka</p><script>"
                                   "let told = false; addEventListener('scroll', () => { if (!told && "
                                   "scrollY > 1500) { told = true; fetch('/second-match-shown'); } })</script>");
    if (path == "/set-cookie")
        return {"text/html; charset=utf-8", page("Cookie", "<p>Cookie set</p><script>fetch('/set-cookie-loaded')</script>"),
                "Set-Cookie: kept=yes; Max-Age=86400; Path=/\r\n"};
    if (path == "/find")
        return html("Find", "<p>A haystack with a needle, another needle and a third needle.</p>");
    if (path == "/report.bin" || path == "/broken.bin" || path == "/stalled.bin"
        || (path.startsWith("/storm-") && path.endsWith(".bin")))
        return {"application/octet-stream", download,
                "Content-Disposition: attachment; filename=\"" + path.mid(1) + "\"\r\n"};
    // The path is HTML-escaped before it goes into the heading, so a path containing markup shows
    // as text.
    return html(path, "<h1>" + QString::fromUtf8(path).toHtmlEscaped().toUtf8() + "</h1>");
}

void appendLine(const QString& logPath, const QByteArray& line)
{
    QFile log(logPath);
    // Each line reopens the log in append mode; a log that cannot be opened is skipped without a
    // message.
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

void serve(QTcpServer& server, const QString& logPath, const QByteArray& download, const QByteArray& scheme)
{
    // Takes every connection that is waiting when notified. Each connection gets its own receive
    // buffer, held by the read handler through a shared pointer.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server, logPath, download, scheme] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
                *received += socket->readAll();
                // Nothing is answered until the blank line that ends the request headers has
                // arrived.
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray requestLine = received->left(received->indexOf("\r\n"));
                const QByteArray headers = received->left(end);
                // The request is dropped from the buffer so that a next request on the same
                // connection starts at the front.
                received->remove(0, end + 4);
                appendLine(logPath, scheme + requestLine);
                // The cookie a request carries, on a line of its own under it.
                for (const QByteArray& header : headers.split('\n'))
                    if (header.toLower().startsWith("cookie:"))
                        appendLine(logPath, "  " + header.trimmed());
                // The path is the second word of the request line, for example /links from GET
                // /links HTTP/1.1; a line without a second word gives an empty path.
                const QByteArray path = requestLine.split(' ').value(1);
                const Reply reply = replyFor(path, download);
                // A download that breaks off: a tenth of what the header promised, then
                // the end. One that stalls: a tenth, then nothing until the browser goes.
                const bool breakOff = path == "/broken.bin";
                const bool partOnly = breakOff || path == "/stalled.bin";
                // Content-Length always states the full size, so a partial body leaves the browser
                // short of data. Cache-Control: no-store makes the browser ask again every time.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + reply.type + "\r\nContent-Length: "
                              + QByteArray::number(reply.body.size()) + "\r\n" + reply.extraHeaders
                              + "Cache-Control: no-store\r\n\r\n"
                              + (partOnly ? reply.body.left(reply.body.size() / 10) : reply.body));
                // Closing after the first tenth ends the transfer early. A stalled download
                // instead keeps its socket open; for example, a 1000-byte file sends 100 bytes,
                // then either closes or waits.
                if (breakOff)
                    socket->disconnectFromHost();
            });
            // Each socket is deleted once the peer closes the connection.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray readAll(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    // A missing input file ends the program with exit code 2, the same code as a usage error.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    return file.readAll();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <request log> <download bytes> <certificate.pem> <key.pem>\n", argv[0]);
        return 2;
    }
    const QString logPath = QString::fromLocal8Bit(argv[1]);
    const QByteArray download = readAll(argv[2]);

    QTcpServer plain;
    QSslServer secure;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readAll(argv[3])));
    // The private key is read as an RSA key.
    tls.setPrivateKey(QSslKey(readAll(argv[4]), QSsl::Rsa));
    secure.setSslConfiguration(tls);
    // Port 0 lets the system choose a free port for each server, which is why both ports are
    // printed.
    if (!plain.listen(QHostAddress::LocalHost, 0) || !secure.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    serve(plain, logPath, download, "");
    serve(secure, logPath, download, "https ");

    // Prints the plain port first, then the TLS port, and flushes so a parent reading the pipe
    // gets them before the event loop starts.
    std::printf("%d %d\n", plain.serverPort(), secure.serverPort());
    std::fflush(stdout);
    return app.exec();
}
