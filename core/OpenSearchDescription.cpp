#include "core/OpenSearchDescription.h"

#include "core/AppError.h"
#include "core/SearchAddress.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace sorvanta {

namespace {

struct UrlElement {
    QString type;
    QString method;
    QString rel;
    QString address;                     // the template attribute
    QList<QPair<QString, QString>> params;  // <Param name= value=/> children
};

struct Description {
    QString shortName;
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

Description readDescription(QByteArrayView bytes)
{
    // Servers often send a line break before the XML declaration, which the
    // reader would refuse.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    while (!bytes.isEmpty() && QByteArrayView(" \t\r\n").contains(bytes.front()))
        bytes = bytes.sliced(1);
    QXmlStreamReader xml(bytes.toByteArray());
    Description description;
    int depth = 0;
    bool inShortName = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1 && xml.name() != QLatin1StringView("OpenSearchDescription")
                && xml.name() != QLatin1StringView("SearchPlugin"))
                refuse(Refusals::tr("the file is not an OpenSearch description."));
            if (depth == 2 && xml.name() == QLatin1StringView("ShortName")) {
                inShortName = true;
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
            inShortName = false;
            break;
        case QXmlStreamReader::Characters:
            if (inShortName)
                description.shortName += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        //: %1 is what the XML reader found wrong, %2 the line it found it on.
        refuse(Refusals::tr("the description is not well-formed XML (%1, line %2).")
                   .arg(xml.errorString())
                   .arg(xml.lineNumber()));
    }
    description.shortName = description.shortName.simplified();
    return description;
}

bool isHtmlResults(const UrlElement& url)
{
    const QString type = url.type.section(u';', 0, 0).trimmed();
    const bool results = url.rel.isEmpty()
        || url.rel.split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("results"), Qt::CaseInsensitive);
    return results && type.compare(QStringLiteral("text/html"), Qt::CaseInsensitive) == 0;
}

bool isGet(const UrlElement& url)
{
    return url.method.isEmpty() || url.method.compare(QStringLiteral("get"), Qt::CaseInsensitive) == 0;
}

// "{prefix:name?}": group 1 the name, group 2 the "?" of an optional one.
const QRegularExpression& placeholder()
{
    static const QRegularExpression pattern(QStringLiteral("\\{(?:[^{}:]*:)?([^{}:?]*)(\\?)?\\}"));
    return pattern;
}

bool isOptionalPlaceholder(const QString& text)
{
    const QRegularExpressionMatch match = placeholder().match(text);
    return match.hasMatch() && match.capturedLength() == text.size() && !match.captured(2).isEmpty();
}

// Query items whose whole value is an optional placeholder go with their name.
QString dropOptionalItems(const QString& address)
{
    const qsizetype queryStart = address.indexOf(u'?');
    if (queryStart < 0)
        return address;
    qsizetype queryEnd = address.indexOf(u'#', queryStart);
    if (queryEnd < 0)
        queryEnd = address.size();
    QStringList kept;
    for (const QString& item : address.sliced(queryStart + 1, queryEnd - queryStart - 1).split(u'&')) {
        if (!isOptionalPlaceholder(item.section(u'=', 1)))
            kept << item;
    }
    return address.first(queryStart + 1) + kept.join(u'&') + address.sliced(queryEnd);
}

// The template with {searchTerms} as TEST and no placeholder left; throws
// naming a required parameter that only the engine's own forms could fill.
QString fillTemplate(QString address)
{
    address = dropOptionalItems(address);
    QString filled;
    bool hasTerms = false;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = placeholder().globalMatch(address);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        filled += address.sliced(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(1);
        if (name == QLatin1StringView("searchTerms")) {
            filled += QString::fromUtf16(kPlaceholder);
            hasTerms = true;
        } else if (name == QLatin1StringView("inputEncoding") || name == QLatin1StringView("outputEncoding")) {
            filled += QStringLiteral("UTF-8");  // the browser sends and reads UTF-8
        } else if (match.captured(2).isEmpty()) {
            //: %1 is the parameter's name; the braces stay.
            refuse(Refusals::tr("its address needs the parameter {%1}, which a tab cannot fill in.").arg(name));
        }
    }
    filled += address.sliced(from);
    if (!hasTerms)
        refuse(Refusals::tr("its address has no {searchTerms}, so your keywords could not reach it."));
    return filled;
}

QString withParams(const UrlElement& url)
{
    QString address = url.address;
    for (const auto& [name, value] : url.params) {
        if (name.isEmpty())
            continue;
        address += (address.contains(u'?') ? u'&' : u'?') + name + u'=' + value;
    }
    return address;
}

}  // namespace

TabEntry parseOpenSearchDescription(QByteArrayView xml, const QUrl& descriptionAddress)
{
    if (xml.size() > kMaxDescriptionSize)
        refuse(Refusals::tr("the description is larger than 1 MB."));
    const Description description = readDescription(xml);

    QList<UrlElement> html;
    for (const UrlElement& url : description.urls) {
        if (isHtmlResults(url))
            html.append(url);
    }
    if (html.isEmpty())
        refuse(Refusals::tr("it offers no address for a results page (no Url of type text/html)."));
    const auto get = std::find_if(html.cbegin(), html.cend(), isGet);
    if (get == html.cend())
        refuse(Refusals::tr("it only takes POST requests, which a tab address cannot make."));

    QString address = fillTemplate(withParams(*get));
    const QUrl parsed(address);
    if (parsed.isRelative())
        address = descriptionAddress.resolved(parsed).toString();
    const QString scheme = QUrl(address).scheme();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        //: %1 is the address the description gives.
        refuse(Refusals::tr("its address is not a web address: %1").arg(address));
    const QString name = description.shortName.isEmpty() ? QUrl(address).host() : description.shortName;
    return {name, address};
}

}  // namespace sorvanta
