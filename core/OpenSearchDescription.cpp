#include "core/OpenSearchDescription.h"

#include "core/AppError.h"
#include "core/InputEncoding.h"
#include "core/SearchAddress.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace sorvanta {

namespace {

struct UrlElement {
    QString type;
    QString method;
    QString rel;
    QString address;                        // the template attribute
    QList<QPair<QString, QString>> params;  // <Param name= value=/> children
};

struct Description {
    QString shortName;
    QString inputEncoding;  // the first <InputEncoding>; empty when none
    QList<UrlElement> urls;
};

// The texts of a refusal, in the user's language.
struct Refusals {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::OpenSearchDescription)
};

[[noreturn]] void refuse(const QString& why)
{
    //: %1 is why, one of the texts that follow, which start in lower case.
    throw AppError(Refusals::tr("This search engine cannot be added: %1").arg(why));
}

QString attribute(const QXmlStreamReader& xml, QLatin1StringView name)
{
    // Attributes are matched by local name, so prefixed forms such as
    // parameters:method count too.
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        if (a.name().compare(name, Qt::CaseInsensitive) == 0)
            return a.value().toString().trimmed();
    }
    return {};
}

// An "&" that starts no entity: the commonest slip in hand-written descriptions.
bool bareAmpersandBefore(const QString& text, qint64 offset)
{
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"));
    const qsizetype end = std::min<qsizetype>(offset, text.size());
    const qsizetype lineStart = text.lastIndexOf(u'\n', end - 1) + 1;
    const qsizetype at = text.lastIndexOf(u'&', end - 1);
    return at >= lineStart && !entity.match(QStringView(text).sliced(at)).hasMatch();
}

[[noreturn]] void refuseMalformed(const QXmlStreamReader& xml, const QByteArray& bytes)
{
    const QString place = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
        ? Refusals::tr("the description is not well-formed XML: it breaks off at line %1, column %2, before "
                          "its end.")
        : Refusals::tr("the description is not well-formed XML: it has a mistake at line %1, column %2.");
    QString why = place.arg(xml.lineNumber()).arg(xml.columnNumber());
    if (bareAmpersandBefore(QString::fromUtf8(bytes), xml.characterOffset()))
        why += u' ' + Refusals::tr("The likely cause is an \"&\" written bare where XML needs \"&amp;\".");
    refuse(why);
}

Description readDescription(QByteArrayView bytes)
{
    // Servers often send a line break before the XML declaration, which the
    // reader would refuse.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    while (!bytes.isEmpty() && QByteArrayView(" \t\r\n").contains(bytes.front()))
        bytes = bytes.sliced(1);
    const QByteArray text = bytes.toByteArray();
    QXmlStreamReader xml(text);
    Description description;
    int depth = 0;
    QString* textOf = nullptr;  // the element whose text is being read
    QString inputEncoding;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1 && xml.name() != QLatin1StringView("OpenSearchDescription")
                && xml.name() != QLatin1StringView("SearchPlugin"))
                refuse(Refusals::tr("the file is not an OpenSearch description."));
            if (depth == 2 && xml.name() == QLatin1StringView("ShortName")) {
                textOf = &description.shortName;
            } else if (depth == 2 && xml.name() == QLatin1StringView("InputEncoding")) {
                textOf = &inputEncoding;
            } else if (depth == 2 && xml.name() == QLatin1StringView("Url")) {
                description.urls.append({attribute(xml, QLatin1StringView("type")),
                                         attribute(xml, QLatin1StringView("method")),
                                         attribute(xml, QLatin1StringView("rel")),
                                         attribute(xml, QLatin1StringView("template")), {}});
            } else if (depth == 3 && xml.name() == QLatin1StringView("Param") && !description.urls.isEmpty()) {
                description.urls.back().params.append(
                    {attribute(xml, QLatin1StringView("name")), attribute(xml, QLatin1StringView("value"))});
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (textOf == &inputEncoding && description.inputEncoding.isEmpty())
                description.inputEncoding = inputEncoding.trimmed();
            textOf = nullptr;
            break;
        case QXmlStreamReader::Characters:
            if (textOf)
                *textOf += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        refuseMalformed(xml, text);
    description.shortName = description.shortName.simplified();
    return description;
}

QStringList relations(const UrlElement& url)
{
    return url.rel.toLower().split(u' ', Qt::SkipEmptyParts);
}

// Any text/html Url leads to a results page unless its rel says otherwise.
bool isHtmlPage(const UrlElement& url)
{
    const QString type = url.type.section(u';', 0, 0).trimmed();
    const QStringList rel = relations(url);
    return type.compare(QStringLiteral("text/html"), Qt::CaseInsensitive) == 0
        && !rel.contains(QStringLiteral("suggestions")) && !rel.contains(QStringLiteral("self"));
}

bool isPost(const UrlElement& url)
{
    return url.method.compare(QStringLiteral("post"), Qt::CaseInsensitive) == 0;
}

// Lower is better: a results Url (rel empty or "results") before a search
// form or mobile page, and GET before POST.
int rank(const UrlElement& url)
{
    const QStringList rel = relations(url);
    const bool results = rel.isEmpty() || rel.contains(QStringLiteral("results"));
    return (results ? 0 : 2) + (isPost(url) ? 1 : 0);
}

// "{prefix:name?}": group 1 the prefix, group 2 the name, group 3 the "?" of an optional one.
const QRegularExpression& placeholder()
{
    static const QRegularExpression pattern(QStringLiteral("\\{(?:([^{}:]*):)?([^{}:?]*)(\\?)?\\}"));
    return pattern;
}

// An optional parameter, or one in another program's namespace ({moz:locale}),
// which only that program fills: a value that is only one of these is left out.
bool isLeftOut(const QString& value)
{
    const QRegularExpressionMatch match = placeholder().match(value);
    if (!match.hasMatch() || match.capturedLength() != value.size())
        return false;
    const bool optional = !match.captured(3).isEmpty();
    const bool foreign = !match.captured(1).isEmpty() && match.captured(2) != QLatin1StringView("searchTerms");
    return optional || foreign;
}

// Query items whose value is left out go with their name.
QString dropLeftOutItems(const QString& address)
{
    const qsizetype queryStart = address.indexOf(u'?');
    if (queryStart < 0)
        return address;
    qsizetype queryEnd = address.indexOf(u'#', queryStart);
    if (queryEnd < 0)
        queryEnd = address.size();
    QStringList kept;
    for (const QString& item : address.sliced(queryStart + 1, queryEnd - queryStart - 1).split(u'&')) {
        if (!isLeftOut(item.section(u'=', 1)))
            kept << item;
    }
    return address.first(queryStart + 1) + kept.join(u'&') + address.sliced(queryEnd);
}

// Fills the placeholders of one engine's address and body, counting the
// places the keywords go.
class TemplateFiller {
public:
    explicit TemplateFiller(QString encoding)
        : encoding_(std::move(encoding))
    {
    }

    // `text` with {searchTerms} as TEST and the encodings named; throws naming
    // a required parameter that only the engine's own forms could fill.
    QString fill(const QString& text)
    {
        QString filled;
        qsizetype from = 0;
        QRegularExpressionMatchIterator it = placeholder().globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            filled += text.sliced(from, match.capturedStart() - from);
            from = match.capturedEnd();
            const QString name = match.captured(2);
            if (name == QLatin1StringView("searchTerms")) {
                filled += QString::fromUtf16(kPlaceholder);
                ++terms_;
            } else if (name == QLatin1StringView("inputEncoding")) {
                filled += encoding_;
            } else if (name == QLatin1StringView("outputEncoding")) {
                filled += QStringLiteral("UTF-8");  // the browser reads any page's encoding
            } else if (match.captured(3).isEmpty()) {
                refuse(Refusals::tr("its address needs the parameter %1, which a tab cannot fill in.")
                           .arg(match.captured(0)));
            }
        }
        return filled + text.sliced(from);
    }

    // Throws unless the keywords have exactly one place.
    void checkTerms() const
    {
        if (terms_ == 0)
            refuse(Refusals::tr("its address has no {searchTerms}, so your keywords could not reach it."));
        if (terms_ > 1)
            refuse(Refusals::tr("it takes your keywords at %1 places ({searchTerms} more than once), and a "
                                   "tab fills only one.")
                       .arg(terms_));
    }

private:
    QString encoding_;
    int terms_ = 0;
};

QList<QPair<QString, QString>> keptParams(const UrlElement& url)
{
    QList<QPair<QString, QString>> kept;
    for (const auto& param : url.params) {
        if (!param.first.isEmpty() && !isLeftOut(param.second))
            kept.append(param);
    }
    return kept;
}

// The Params joined onto the template's query, without a doubled "?" or "&".
QString withParams(QString address, const QList<QPair<QString, QString>>& params)
{
    for (const auto& [name, value] : params) {
        if (!address.contains(u'?'))
            address += u'?';
        else if (!address.endsWith(u'?') && !address.endsWith(u'&'))
            address += u'&';
        address += name + u'=' + value;
    }
    return address;
}

TabEntry engineFrom(const UrlElement& url, const QString& shortName, const QString& encoding,
                    const QUrl& descriptionAddress)
{
    TemplateFiller filler(isUtf8Encoding(encoding) ? QStringLiteral("UTF-8") : encoding);
    const QList<QPair<QString, QString>> params = keptParams(url);
    SearchForm form;
    if (!isUtf8Encoding(encoding))
        form.encoding = encoding;
    QString address;
    if (isPost(url)) {
        address = filler.fill(dropLeftOutItems(url.address));
        if (params.isEmpty())
            refuse(Refusals::tr("it only takes POST requests, and names no form field (<Param>) to send in them."));
        QStringList fields;
        for (const auto& [name, value] : params)
            fields << encodeQueryText(name) + u'=' + encodeQueryText(filler.fill(value));
        form.post = fields.join(u'&');
    } else {
        address = filler.fill(dropLeftOutItems(withParams(url.address, params)));
    }
    filler.checkTerms();

    const QUrl parsed(address);
    if (parsed.isRelative())
        address = descriptionAddress.resolved(parsed).toString();
    const QString scheme = QUrl(address).scheme();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        refuse(Refusals::tr("its address is not a web address: %1").arg(address));
    const QString name = shortName.isEmpty() ? QUrl(address).host() : shortName;
    return {name, address, {}, form};
}

}  // namespace

TabEntry parseOpenSearchDescription(QByteArrayView xml, const QUrl& descriptionAddress)
{
    if (xml.size() > kMaxDescriptionSize)
        refuse(Refusals::tr("the description is larger than 1 MB."));
    const Description description = readDescription(xml);

    QList<UrlElement> pages;
    for (const UrlElement& url : description.urls) {
        if (isHtmlPage(url))
            pages.append(url);
    }
    if (pages.isEmpty())
        refuse(Refusals::tr("it offers no address for a results page (no Url of type text/html)."));
    if (!isKnownEncoding(description.inputEncoding)) {
        refuse(Refusals::tr("it takes keywords in the encoding \"%1\", which this system does not know.")
                   .arg(description.inputEncoding));
    }
    std::stable_sort(pages.begin(), pages.end(),
                     [](const UrlElement& a, const UrlElement& b) { return rank(a) < rank(b); });
    // The best Url that works; when none does, why the best one does not.
    std::optional<AppError> bestRefusal;
    for (const UrlElement& url : std::as_const(pages)) {
        try {
            return engineFrom(url, description.shortName, description.inputEncoding, descriptionAddress);
        } catch (const AppError& refusal) {
            if (!bestRefusal)
                bestRefusal = refusal;
        }
    }
    throw *bestRefusal;
}

}  // namespace sorvanta
