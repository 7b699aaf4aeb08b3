/*
 * Feeds OpenSearch description documents to parseOpenSearchDescription, resolved against a fixed
 * base address, and checks what it returns or the AppError it throws. Accepted engines are checked
 * on caption, address, optional POST body and input encoding, with the search terms written as
 * TEST. Refused ones must carry a fixed opening phrase and a stated reason. Malformed XML must be
 * told with its line and column and, for a bare '&', the likely cause.
 */
#include "core/AppError.h"
#include "core/OpenSearchDescription.h"

#include <QTest>

#include <optional>

using namespace sorvanta;

// Registers std::optional<QString> so it can serve as a data column type for the POST body.
Q_DECLARE_METATYPE(std::optional<QString>)

class OpenSearchDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void readsEngine_data();
    void readsEngine();
    void refuses_data();
    void refuses();
    void readsFormsRealSitesPublish_data();
    void readsFormsRealSitesPublish();
    void malformedXmlIsToldInWords_data();
    void malformedXmlIsToldInWords();
};

namespace {

// Relative templates are resolved against this address: "/x" against the host, "x" against the
// "static/" folder.
const QUrl kBase(QStringLiteral("https://www.example.org/static/osd.xml"));

// Wraps a body in an XML declaration and a root element that declares the "ext" prefix, which some
// rows use for their own elements and parameters.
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

    // The suggestions Url comes first but the text/html one is used, and "&amp;" in the attribute
    // becomes a plain '&'.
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
    // Each optional parameter, marked by '?', is dropped together with its name and its '&',
    // leaving only "q=TEST".
    QTest::newRow("optional parameters dropped")
        << description("<ShortName>Forum</ShortName><Url type=\"text/html\" "
                       "template=\"https://f.example/s?q={searchTerms}&amp;p={startPage?}&amp;lang={language?}"
                       "&amp;n={count?}\"/>")
        << "Forum" << "https://f.example/s?q=TEST";
    // With no InputEncoding given, {inputEncoding} is filled with UTF-8, while the optional
    // {geo:box?} is dropped.
    QTest::newRow("prefixed optional and encodings filled")
        << description("<ShortName>Maps</ShortName><Url type=\"text/html\" template=\"https://m.example/"
                       "?ie={inputEncoding}&amp;q={searchTerms}&amp;geo={geo:box?}\"/>")
        << "Maps" << "https://m.example/?ie=UTF-8&q=TEST";
    // With a POST Url and a GET Url side by side, the address comes from the GET one.
    QTest::newRow("POST first, GET second")
        << description("<ShortName>Two</ShortName>"
                       "<Url type=\"text/html\" method=\"POST\" template=\"https://t.example/post\"/>"
                       "<Url type=\"text/html\" method=\"GET\" template=\"https://t.example/get?q={searchTerms}\"/>")
        << "Two" << "https://t.example/get?q=TEST";
    // A SearchPlugin root in another namespace is read too. The blanks in the name are trimmed and
    // collapsed, and the Params are appended as a query in document order.
    QTest::newRow("Param children")
        << QByteArray("<SearchPlugin xmlns=\"urn:example:plugins\">"
                      "<ShortName> Old  plugin </ShortName><Url type=\"text/html\" method=\"GET\" "
                      "template=\"https://o.example/s\"><Param name=\"q\" value=\"{searchTerms}\"/>"
                      "<Param name=\"src\" value=\"osd\"/></Url></SearchPlugin>")
        << "Old plugin" << "https://o.example/s?q=TEST&src=osd";
    // A charset parameter after the type still counts as text/html, and the terms may sit in the
    // path instead of the query.
    QTest::newRow("charset in type, terms in path")
        << description("<ShortName>Dict</ShortName><Url type=\"text/html; charset=UTF-8\" "
                       "template=\"https://d.example/word/{searchTerms}\"/>")
        << "Dict" << "https://d.example/word/TEST";
    QTest::newRow("blank line before the declaration")
        << "\r\n " + description("<ShortName>B</ShortName><Url type=\"text/html\" template=\"https://b.example/{searchTerms}\"/>")
        << "B" << "https://b.example/TEST";
    // With no ShortName, the caption falls back to the template's host.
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
    // Each reason needs only to appear somewhere in the message.
    QTest::addColumn<QString>("reason");  // part of the message

    QTest::newRow("malformed") << QByteArray("<OpenSearchDescription><ShortName>x</Short")
                               << "not well-formed XML";
    QTest::newRow("empty") << QByteArray() << "not well-formed XML";
    QTest::newRow("an HTML page") << QByteArray("<html><body>hi</body></html>") << "not an OpenSearch description";
    // A valid description whose Description alone is 1 MB is refused on size.
    QTest::newRow("oversize") << description("<ShortName>Big</ShortName><Description>" + QByteArray(1024 * 1024, 'x')
                                             + "</Description><Url type=\"text/html\" template=\"https://b.example/"
                                               "?q={searchTerms}\"/>")
                              << "larger than 1 MB";
    QTest::newRow("no searchTerms")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" template=\"https://x.example/\"/>")
        << "no {searchTerms}";
    // A POST Param that needs a parameter with no value to give makes the whole Url unusable.
    QTest::newRow("POST needing more than the terms")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" method=\"post\" "
                       "template=\"https://x.example/s\"><Param name=\"q\" value=\"{searchTerms}\"/>"
                       "<Param name=\"from\" value=\"{startIndex}\"/></Url>")
        << "needs the parameter {startIndex}";
    QTest::newRow("POST without the terms")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" method=\"post\" "
                       "template=\"https://x.example/s\"><Param name=\"all\" value=\"1\"/></Url>")
        << "no {searchTerms}";
    // The message counts the places the terms appear, because a tab fills only one.
    QTest::newRow("terms twice")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" "
                       "template=\"https://x.example/?q={searchTerms}&amp;hl={searchTerms}\"/>")
        << "at 2 places ({searchTerms} more than once), and a tab fills only one";
    QTest::newRow("terms in the template and a Param")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" method=\"post\" "
                       "template=\"https://x.example/{searchTerms}\"><Param name=\"q\" value=\"{searchTerms}\"/></Url>")
        << "{searchTerms} more than once";
    QTest::newRow("unknown encoding")
        << description("<ShortName>X</ShortName><InputEncoding>x-klingon</InputEncoding>"
                       "<Url type=\"text/html\" template=\"https://x.example/?q={searchTerms}\"/>")
        << "the encoding \"x-klingon\", which this system does not know";
    // A browser-only parameter in the template is refused and named with its prefix. Such values
    // in Params are dropped instead, as the real-site rows show.
    QTest::newRow("browser-only parameter in the path, named whole")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" "
                       "template=\"https://x.example/{moz:locale}/search?q={searchTerms}\"/>")
        << "needs the parameter {moz:locale},";
    QTest::newRow("a search form's Url without the terms")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" rel=\"searchform\" "
                       "template=\"https://x.example/\"/>")
        << "no {searchTerms}";
    // A text/html Url with rel "self" does not count as one to search with.
    QTest::newRow("only a text/html Url about itself")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" rel=\"self\" "
                       "template=\"https://x.example/?q={searchTerms}\"/>")
        << "no Url of type text/html";
    QTest::newRow("required parameter")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" "
                       "template=\"https://x.example/?q={searchTerms}&amp;start={startIndex}\"/>")
        << "{startIndex}";
    QTest::newRow("only suggestions")
        << description("<ShortName>X</ShortName><Url type=\"application/x-suggestions+json\" "
                       "template=\"https://x.example/?q={searchTerms}\"/>")
        << "no Url of type text/html";
    // Only web addresses are taken, so a javascript: template is refused even though it holds the
    // terms.
    QTest::newRow("not a web address")
        << description("<ShortName>X</ShortName><Url type=\"text/html\" template=\"javascript:alert('{searchTerms}')\"/>")
        << "not a web address";
}

void OpenSearchDescriptionTest::refuses()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    // Every refusal must come as an AppError; if the call returns, the row fails.
    try {
        parseOpenSearchDescription(xml, kBase);
        QFAIL("the description was taken");
    } catch (const AppError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("This search engine cannot be added: ")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

// Shapes taken from the descriptions browsers ship and sites publish.
void OpenSearchDescriptionTest::readsFormsRealSitesPublish_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::optional<QString>>("post");
    QTest::addColumn<QString>("encoding");

    // An empty optional marks a GET engine with no POST body. In the first row, elements with the
    // "os" prefix are read by their local names. That row also shows the suggestions Url skipped,
    // the search form Url used as the only text/html one, its {moz:...} Params dropped,
    // {inputEncoding} filled with UTF-8, and an empty encoding expected for UTF-8.
    const std::optional<QString> get;
    // The reader goes by the elements' local names, whatever namespace their prefix names.
    QTest::newRow("browser's plugin: search form Url with Params and browser-only values")
        << QByteArray(R"(<SearchPlugin xmlns="http://www.mozilla.org/2006/browser/search/"
              xmlns:os="http://127.0.0.1/opensearch/1.1/">
<os:ShortName>Findr</os:ShortName>
<os:Description>Findr web search</os:Description>
<os:InputEncoding>UTF-8</os:InputEncoding>
<os:Image width="16" height="16">data:image/x-icon;base64,AAABAAEAEBAAAAEAIABoBAAAFgAAACgAAAAQAAAAIAAAAAEAIAAAAAAA</os:Image>
<os:Url type="application/x-suggestions+json" method="GET" template="https://suggest.findr.example/complete/search">
  <os:Param name="client" value="firefox"/>
  <os:Param name="q" value="{searchTerms}"/>
</os:Url>
<os:Url type="text/html" method="GET" template="https://www.findr.example/search" rel="searchform">
  <os:Param name="client" value="{moz:distributionID}"/>
  <os:Param name="hl" value="{moz:locale}"/>
  <os:Param name="q" value="{searchTerms}"/>
  <os:Param name="ie" value="{inputEncoding}"/>
</os:Url>
<SearchForm>https://www.findr.example/</SearchForm>
</SearchPlugin>
)") << "https://www.findr.example/search?q=TEST&ie=UTF-8" << get << "";
    // The Url with rel "results" gives the address, not the mobile or the search form one listed
    // before it.
    QTest::newRow("mobile and search form Urls beside the results one")
        << description(R"(<ShortName>Shop</ShortName>
  <Url type="text/html" rel="mobile" template="https://m.shop.example/s?k={searchTerms}"/>
  <Url type="text/html" rel="searchform" template="https://www.shop.example/s?k={searchTerms}&amp;ref=form"/>
  <Url type="text/html" rel="results" template="https://www.shop.example/s?k={searchTerms}"/>
  <Url type="application/x-suggestions+json" rel="suggestions" template="https://c.shop.example/?q={searchTerms}"/>)")
        << "https://www.shop.example/s?k=TEST" << get << "";
    QTest::newRow("only a mobile Url")
        << description(R"(<ShortName>Wiki</ShortName>
  <Url type="text/html" rel="mobile" template="https://en.m.wiki.example/w/index.php?search={searchTerms}"/>)")
        << "https://en.m.wiki.example/w/index.php?search=TEST" << get << "";
    // The first Url needs {startIndex}, so the search form Url is taken instead of refusing the
    // description, unlike the "required parameter" refusal.
    QTest::newRow("the best Url needs more, the search form does not")
        << description(R"(<ShortName>Paged</ShortName>
  <Url type="text/html" template="https://p.example/s?q={searchTerms}&amp;from={startIndex}"/>
  <Url type="text/html" rel="searchform" template="https://p.example/s?q={searchTerms}"/>)")
        << "https://p.example/s?q=TEST" << get << "";
    // A named encoding other than UTF-8 is kept in the form and written into {inputEncoding}, and
    // the optional {ext:where?} is dropped.
    QTest::newRow("Korean portal in EUC-KR")
        << description(R"(<ShortName>포털 검색</ShortName>
  <Description>포털 검색</Description>
  <InputEncoding>EUC-KR</InputEncoding>
  <Image height="16" width="16" type="image/x-icon">https://www.portal.example/favicon.ico</Image>
  <Url type="text/html" method="get" template="https://search.portal.example/search.php?ie={inputEncoding}&amp;query={searchTerms}&amp;where={ext:where?}"/>)")
        << "https://search.portal.example/search.php?ie=EUC-KR&query=TEST" << get << "EUC-KR";
    QTest::newRow("Russian engine in windows-1251")
        << description(R"(<ShortName>Поиск</ShortName>
  <InputEncoding>windows-1251</InputEncoding>
  <Url type="text/html" template="https://www.poisk.example/yandsearch?text={searchTerms}&amp;lr={geo:region?}"/>)")
        << "https://www.poisk.example/yandsearch?text=TEST" << get << "windows-1251";
    // UTF-8 in any case is the default, so the form's encoding stays empty.
    QTest::newRow("UTF-8 named in lower case is no encoding of its own")
        << description(R"(<ShortName>U</ShortName><InputEncoding>utf-8</InputEncoding>
  <Url type="text/html" template="https://u.example/?q={searchTerms}"/>)")
        << "https://u.example/?q=TEST" << get << "";
    // For POST the address is the template itself. The body holds the Params joined with '&',
    // leaving out the optional one and the browser-only one.
    QTest::newRow("library catalogue that takes POST only")
        << description(R"(<ShortName>Library</ShortName>
  <Url type="text/html" method="post" template="https://lib.example/catalog/search">
    <Param name="q" value="{searchTerms}"/>
    <Param name="lang" value="en"/>
    <Param name="page" value="{startPage?}"/>
    <Param name="ui" value="{moz:locale}"/>
  </Url>)")
        << "https://lib.example/catalog/search" << std::optional(QStringLiteral("q=TEST&lang=en")) << "";
    // A relative POST template keeps its own query. Blanks in a value become '+', and
    // {inputEncoding} is filled with the declared encoding.
    QTest::newRow("POST Params with blanks and signs, in windows-1251")
        << description(R"(<ShortName>Archive</ShortName><InputEncoding>windows-1251</InputEncoding>
  <Url type="text/html" method="POST" template="/cgi/find?mode=full">
    <Param name="what" value="all of it"/>
    <Param name="text" value="{searchTerms}"/>
    <Param name="cp" value="{inputEncoding}"/>
  </Url>)")
        << "https://www.example.org/cgi/find?mode=full"
        << std::optional(QStringLiteral("what=all+of+it&text=TEST&cp=windows-1251")) << "windows-1251";
    // A Param after a template ending in '?' or '&' adds no second separator.
    QTest::newRow("Param after a template ending in ?")
        << description(R"(<ShortName>Q</ShortName>
  <Url type="text/html" template="https://q.example/search?"><Param name="q" value="{searchTerms}"/></Url>)")
        << "https://q.example/search?q=TEST" << get << "";
    QTest::newRow("Param after a template ending in &")
        << description(R"(<ShortName>Q</ShortName>
  <Url type="text/html" template="https://q.example/search?src=osd&amp;"><Param name="q" value="{searchTerms}"/></Url>)")
        << "https://q.example/search?src=osd&q=TEST" << get << "";
}

void OpenSearchDescriptionTest::readsFormsRealSitesPublish()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, address);
    QFETCH(std::optional<QString>, post);
    QFETCH(QString, encoding);
    const TabEntry engine = parseOpenSearchDescription(xml, kBase);
    QCOMPARE(engine.address, address);
    QCOMPARE(engine.form.post, post);
    QCOMPARE(engine.form.encoding, encoding);
}

void OpenSearchDescriptionTest::malformedXmlIsToldInWords_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");

    // Every message here is compared whole, so this opening phrase must match exactly.
    const QString prefix = QStringLiteral("This search engine cannot be added: the description is not well-formed XML: ");
    // The position given is where the reader stopped, and the bare '&' is named as the likely
    // cause.
    QTest::newRow("bare & in a template")
        << QByteArray("<?xml version=\"1.0\"?>\n<OpenSearchDescription>\n"
                      "<Url type=\"text/html\" template=\"https://x.example/?a=1&b={searchTerms}\"/>\n"
                      "</OpenSearchDescription>\n")
        << prefix + "it has a mistake at line 3, column 57. The likely cause is an \"&\" written bare where XML "
                    "needs \"&amp;\".";
    QTest::newRow("bare & in the name")
        << QByteArray("<OpenSearchDescription>\n<ShortName>Tom & Jerry</ShortName>\n</OpenSearchDescription>")
        << prefix + "it has a mistake at line 2, column 17. The likely cause is an \"&\" written bare where XML "
                    "needs \"&amp;\".";
    // An '&' written as an entity is no cause, so the mismatched end tag is reported with its
    // position alone.
    QTest::newRow("entities are no cause")
        << QByteArray("<OpenSearchDescription>\n<ShortName>A &amp; B</Name>\n</OpenSearchDescription>")
        << prefix + "it has a mistake at line 2, column 27.";
    // A document that ends early is told as breaking off, with the position where it stopped.
    QTest::newRow("cut short")
        << QByteArray("<OpenSearchDescription>\n<ShortName>x</Short")
        << prefix + "it breaks off at line 2, column 19, before its end.";
}

void OpenSearchDescriptionTest::malformedXmlIsToldInWords()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    try {
        parseOpenSearchDescription(xml, kBase);
        QFAIL("the description was taken");
    } catch (const AppError& error) {
        // Unlike refuses, the whole message is compared, down to its last word.
        QCOMPARE(error.message(), message);
    }
}

QTEST_GUILESS_MAIN(OpenSearchDescriptionTest)
#include "OpenSearchDescriptionTest.moc"
