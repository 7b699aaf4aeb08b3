/*
 * Checks buildSearchRequest, which turns a tab's engine entry and the typed keywords into the
 * address to open and, for POST engines, the form body to send. Whether the entry's optional post
 * text is present decides between GET and POST. Its encoding names the character set the keywords
 * are escaped in, and an empty encoding gives the same result as the UTF-8 escaping of
 * BuildSearchAddress. Rows that should succeed compare both results, and rows that should fail
 * compare the exact text of the AppError thrown.
 */
#include "core/AppError.h"
#include "core/SearchRequest.h"

#include <QTest>

#include <optional>

using namespace sorvanta;

// QTest data columns need registered types; these let a row carry an absent POST body, or an
// absent expected body, as an empty optional.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class SearchRequestTest : public QObject {
    Q_OBJECT

private slots:
    void builds_data();
    void builds();
    void refuses_data();
    void refuses();
};

void SearchRequestTest::builds_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::optional<QString>>("post");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("expectedAddress");
    QTest::addColumn<std::optional<QByteArray>>("expectedBody");

    const QString get = QStringLiteral("http://127.0.0.1/s?q=TEST");
    const QString form = QStringLiteral("http://127.0.0.1/find");
    // An empty post means a GET engine, and an empty expected body means that no body is sent.
    const std::optional<QString> none;
    const std::optional<QByteArray> noBody;
    QTest::newRow("GET as ever") << get << none << "" << "red apple" << "http://127.0.0.1/s?q=red+apple" << noBody;
    // Each encoding row expects the percent-escaped bytes of the keywords in the named encoding,
    // with blanks still turned into plus signs.
    QTest::newRow("Korean for an EUC-KR engine")
        << get << none << "EUC-KR" << QString::fromUtf8("한국 지도") << "http://127.0.0.1/s?q=%C7%D1%B1%B9+%C1%F6%B5%B5"
        << noBody;
    QTest::newRow("Japanese for an EUC-JP engine")
        << get << none << "EUC-JP" << QString::fromUtf8("東京") << "http://127.0.0.1/s?q=%C5%EC%B5%FE" << noBody;
    QTest::newRow("Cyrillic for a windows-1251 engine")
        << get << none << "windows-1251" << QString::fromUtf8("привет мир")
        << "http://127.0.0.1/s?q=%EF%F0%E8%E2%E5%F2+%EC%E8%F0" << noBody;
    QTest::newRow("Latin-1 for an ISO-8859-1 engine")
        << get << none << "ISO-8859-1" << QString::fromUtf8("Mötley Crüe") << "http://127.0.0.1/s?q=M%F6tley+Cr%FCe"
        << noBody;
    // A character the engine's encoding cannot hold is not dropped: it goes out as an escaped
    // character reference, while the other characters use the encoding's own bytes.
    QTest::newRow("what the encoding lacks, as browsers send it")
        << get << none << "windows-1251" << QString::fromUtf8("Ж 日") << "http://127.0.0.1/s?q=%C6+%26%2326085%3B"
        << noBody;
    // For POST the address is used as given and only the body takes the keywords; the template's
    // own & and = stay, while the & typed in the keywords is escaped.
    QTest::newRow("POST body") << form << std::optional(QStringLiteral("q=TEST&lang=en")) << "" << "a b&c"
                               << form << std::optional(QByteArray("q=a+b%26c&lang=en"));
    QTest::newRow("TEST first in the body") << form << std::optional(QStringLiteral("TEST")) << "" << "x"
                                            << form << std::optional(QByteArray("x"));
    // Template characters around TEST, such as : and *, are kept as written; only the inserted
    // keywords are escaped.
    QTest::newRow("TEST in the middle of a field")
        << form << std::optional(QStringLiteral("mode=all&q=title:TEST*&n=10")) << "" << "C++"
        << form << std::optional(QByteArray("mode=all&q=title:C%2B%2B*&n=10"));
    // One rule for the address and the body: the first TEST takes the keywords.
    QTest::newRow("TEST twice in the body") << form << std::optional(QStringLiteral("q=TEST&again=TEST")) << ""
                                            << "x" << form << std::optional(QByteArray("q=x&again=TEST"));
    // A body with no TEST is still sent, unchanged.
    QTest::newRow("body without TEST sent as it is")
        << form << std::optional(QStringLiteral("all=1")) << "" << "x" << form << std::optional(QByteArray("all=1"));
    QTest::newRow("body in the engine's encoding")
        << form << std::optional(QStringLiteral("text=TEST")) << "windows-1251" << QString::fromUtf8("Москва")
        << form << std::optional(QByteArray("text=%CC%EE%F1%EA%E2%E0"));
    // With POST, a TEST in the address is replaced too, by the same keywords.
    QTest::newRow("TEST in both address and body")
        << "http://127.0.0.1/find/TEST" << std::optional(QStringLiteral("q=TEST")) << "" << "y"
        << "http://127.0.0.1/find/y" << std::optional(QByteArray("q=y"));
}

void SearchRequestTest::builds()
{
    QFETCH(QString, address);
    QFETCH(std::optional<QString>, post);
    QFETCH(QString, encoding);
    QFETCH(QString, keywords);
    QFETCH(QString, expectedAddress);
    QFETCH(std::optional<QByteArray>, expectedBody);

    // Fields in order: caption, address template, keyword, then the form with its post body and
    // encoding.
    const TabEntry engine{QStringLiteral("Engine"), address, {}, {post, encoding}};
    const SearchRequest request = buildSearchRequest(engine, keywords);
    QCOMPARE(request.address, expectedAddress);
    QCOMPARE(request.formBody, expectedBody);
}

void SearchRequestTest::refuses_data()
{
    QTest::addColumn<std::optional<QString>>("post");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("message");

    // A POST body that is present but empty is refused, and the message names the tab's caption so
    // the user can find it.
    QTest::newRow("empty body")
        << std::optional(QString()) << ""
        << "The tab \"Library\" sends its searches as POST but has no body to send. Give it one in Edit Tab, "
           "for example q=TEST.";
    // An encoding name the system does not know is refused, even for a GET engine.
    QTest::newRow("unknown encoding") << std::optional<QString>() << "x-klingon"
                                      << "The encoding \"x-klingon\" is not known to this system.";
}

void SearchRequestTest::refuses()
{
    QFETCH(std::optional<QString>, post);
    QFETCH(QString, encoding);
    QFETCH(QString, message);
    const TabEntry engine{QStringLiteral("Library"), QStringLiteral("http://127.0.0.1/find?q=TEST"), {}, {post, encoding}};
    // Reaching QFAIL means no exception came; an exception of another type is not caught here and
    // fails the test.
    try {
        buildSearchRequest(engine, QStringLiteral("x"));
        QFAIL("the request was built");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), message);
    }
}

QTEST_GUILESS_MAIN(SearchRequestTest)
#include "SearchRequestTest.moc"
