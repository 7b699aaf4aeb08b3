#include "core/AppError.h"
#include "core/OpenSearchDescription.h"

#include <QTest>

using namespace sorvanta;

class OpenSearchDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void readsEngine_data();
    void readsEngine();
    void refuses_data();
    void refuses();
};

namespace {

const QUrl kBase(QStringLiteral("https://www.example.org/static/osd.xml"));

QByteArray description(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<OpenSearchDescription xmlns:ext=\"urn:example:extensions\">\n"
        + body + "\n</OpenSearchDescription>\n";
}

}  // namespace

void OpenSearchDescriptionTest::readsEngine_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");

    QTest::newRow("encyclopedia with suggestions and icon")
        << description("  <ShortName>Wiki (en)</ShortName>\n  <Description>Wiki (en)</Description>\n"
                       "  <Image height=\"16\" width=\"16\" type=\"image/x-icon\">https://w.example/favicon.ico</Image>\n"
                       "  <Url type=\"application/x-suggestions+json\" method=\"get\" "
                       "template=\"https://w.example/api?action=opensearch&amp;search={searchTerms}\"/>\n"
                       "  <Url type=\"text/html\" method=\"get\" "
                       "template=\"https://w.example/w/index.php?title=Special:Search&amp;search={searchTerms}\"/>\n"
                       "  <ext:SearchForm>https://w.example/wiki/Special:Search</ext:SearchForm>")
        << "Wiki (en)" << "https://w.example/w/index.php?title=Special:Search&search=TEST";
    QTest::newRow("relative template, no method")
        << description("<ShortName>Shop</ShortName><Url type=\"text/html\" template=\"/search?q={searchTerms}\"/>")
        << "Shop" << "https://www.example.org/search?q=TEST";
    QTest::newRow("template relative to the description's folder")
        << description("<ShortName>Docs</ShortName><Url type=\"text/html\" template=\"find?q={searchTerms}\"/>")
        << "Docs" << "https://www.example.org/static/find?q=TEST";
    QTest::newRow("optional parameters dropped")
        << description("<ShortName>Forum</ShortName><Url type=\"text/html\" "
                       "template=\"https://f.example/s?q={searchTerms}&amp;p={startPage?}&amp;lang={language?}"
                       "&amp;n={count?}\"/>")
        << "Forum" << "https://f.example/s?q=TEST";
    QTest::newRow("prefixed optional and encodings filled")
        << description("<ShortName>Maps</ShortName><Url type=\"text/html\" template=\"https://m.example/"
                       "?ie={inputEncoding}&amp;q={searchTerms}&amp;geo={geo:box?}\"/>")
        << "Maps" << "https://m.example/?ie=UTF-8&q=TEST";
    QTest::newRow("POST first, GET second")
        << description("<ShortName>Two</ShortName>"
                       "<Url type=\"text/html\" method=\"POST\" template=\"https://t.example/post\"/>"
                       "<Url type=\"text/html\" method=\"GET\" template=\"https://t.example/get?q={searchTerms}\"/>")
        << "Two" << "https://t.example/get?q=TEST";
    QTest::newRow("Param children")
        << QByteArray("<SearchPlugin xmlns=\"urn:example:plugins\">"
                      "<ShortName> Old  plugin </ShortName><Url type=\"text/html\" method=\"GET\" "
                      "template=\"https://o.example/s\"><Param name=\"q\" value=\"{searchTerms}\"/>"
                      "<Param name=\"src\" value=\"osd\"/></Url></SearchPlugin>")
        << "Old plugin" << "https://o.example/s?q=TEST&src=osd";
    QTest::newRow("charset in type, terms in path")
        << description("<ShortName>Dict</ShortName><Url type=\"text/html; charset=UTF-8\" "
                       "template=\"https://d.example/word/{searchTerms}\"/>")
        << "Dict" << "https://d.example/word/TEST";
    QTest::newRow("blank line before the declaration")
        << "\r\n " + description("<ShortName>B</ShortName><Url type=\"text/html\" template=\"https://b.example/{searchTerms}\"/>")
        << "B" << "https://b.example/TEST";
    QTest::newRow("no ShortName takes the host")
        << description("<Url type=\"text/html\" template=\"https://n.example/?q={searchTerms}\"/>")
        << "n.example" << "https://n.example/?q=TEST";
}

void OpenSearchDescriptionTest::readsEngine()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    const TabEntry engine = parseOpenSearchDescription(xml, kBase);
    QCOMPARE(engine.caption, caption);
    QCOMPARE(engine.address, address);
}

void OpenSearchDescriptionTest::refuses_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("reason");  // part of the message

    QTest::newRow("malformed") << QByteArray("<OpenSearchDescription><ShortName>x</Short")
                               << "not well-formed XML";
    QTest::newRow("empty") << QByteArray() << "not well-formed XML";
    QTest::newRow("an HTML page") << QByteArray("<html><body>hi</body></html>") << "not an OpenSearch description";
    QTest::newRow("oversize") << description("<ShortName>Big</ShortName><Description>" + QByteArray(1024 * 1024, 'x')
                                             + "</Description><Url type=\"text/html\" template=\"https://b.example/"
                                               "?q={searchTerms}\"/>")
                              << "larger than 1 MB";
    QTest::newRow("no searchTerms")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" template=\"https://x.example/\"/>")
        << "no {searchTerms}";
    QTest::newRow("only POST")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" method=\"post\" "
                       "template=\"https://x.example/s\"><Param name=\"q\" value=\"{searchTerms}\"/></Url>")
        << "only takes POST";
    QTest::newRow("required parameter")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" "
                       "template=\"https://x.example/?q={searchTerms}&amp;start={startIndex}\"/>")
        << "{startIndex}";
    QTest::newRow("only suggestions")
        << description("<ShortName>X</ShortName><Url type=\"application/x-suggestions+json\" "
                       "template=\"https://x.example/?q={searchTerms}\"/>")
        << "no Url of type text/html";
    QTest::newRow("not a web address")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" template=\"javascript:alert('{searchTerms}')\"/>")
        << "not a web address";
}

void OpenSearchDescriptionTest::refuses()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    try {
        parseOpenSearchDescription(xml, kBase);
        QFAIL("the description was taken");
    } catch (const AppError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("This search engine cannot be added: ")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(OpenSearchDescriptionTest)
#include "OpenSearchDescriptionTest.moc"
