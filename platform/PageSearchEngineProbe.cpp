/*
 * After each successful load, a script in the page lists its OpenSearch links as title and address
 * pairs; a new load empties the list first. fetch runs a synchronous request inside the page and
 * hands the caller's handler either the body as bytes or an error text. Both scripts run in the
 * application world, apart from the page's scripts.
 */
#include "platform/PageSearchEngineProbe.h"

#include <QPointer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace sorvanta {

namespace {

// [title, absolute href] of every declared description.
constexpr char16_t kFindEngines[] = uR"((function () {
  var found = [];
  document.querySelectorAll('link[rel~="search" i][href]').forEach(function (link) {
    var type = (link.getAttribute('type') || '').toLowerCase();
    if (type.indexOf('application/opensearchdescription+xml') === 0)
      found.push([link.title || '', link.href]);
  });
  return found;
})())";

// [status, text], the text's characters being the response's bytes. The
// request is synchronous, so one call of runJavaScript returns the answer.
constexpr char16_t kFetch[] = uR"((function (address) {
  try {
    var request = new XMLHttpRequest();
    request.open('GET', address, false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send();
    return [request.status, request.status === 200 ? request.responseText : request.statusText];
  } catch (e) {
    return [0, String(e)];
  }
})(%1))";

// Quotes text as a single-quoted JavaScript literal; backslashes are escaped first so the later
// escapes are not doubled.
QString jsString(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    quoted.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return u'\'' + quoted + u'\'';
}

QByteArray bytesOf(const QString& userDefined)
{
    QByteArray bytes;
    bytes.reserve(userDefined.size());
    for (const QChar c : userDefined)
        bytes += static_cast<char>(c.unicode() & 0xFF);
    return bytes;
}

}  // namespace

PageSearchEngineProbe::PageSearchEngineProbe(QWebEnginePage& page)
    : QObject(&page),
      page_(page)
{
    connect(&page_, &QWebEnginePage::loadStarted, this, [this] { engines_.clear(); });
    connect(&page_, &QWebEnginePage::loadFinished, this, &PageSearchEngineProbe::probe);
}

void PageSearchEngineProbe::probe(bool loaded)
{
    if (!loaded)
        return;
    // The answer arrives later; the guard drops it if the probe has gone by then.
    QPointer<PageSearchEngineProbe> alive(this);
    page_.runJavaScript(QString::fromUtf16(kFindEngines), QWebEngineScript::ApplicationWorld,
                        [alive](const QVariant& result) {
                            if (!alive)
                                return;
                            // The list is replaced, not added to, when answers overlap.
                            alive->engines_.clear();
                            for (const QVariant& entry : result.toList()) {
                                const QVariantList pair = entry.toList();
                                if (pair.size() == 2)
                                    alive->engines_.append({pair[0].toString().simplified(), QUrl(pair[1].toString())});
                            }
                        });
}

void PageSearchEngineProbe::fetch(const QUrl& address, WebView::DescriptionHandler done)
{
    const QString script = QString::fromUtf16(kFetch).arg(jsString(address.toString(QUrl::FullyEncoded)));
    //: Why a search engine's description could not be fetched.
    const QString noAnswer = tr("the page gave no answer");
    // The callback holds no pointer to the probe, only copies, so it does not depend on the probe
    // still existing.
    page_.runJavaScript(script, QWebEngineScript::ApplicationWorld, [done, address, noAnswer](const QVariant& result) {
        const QVariantList answer = result.toList();
        // Anything but a two-element list becomes the generic no-answer reason.
        if (answer.size() != 2) {
            done({}, noAnswer);
            return;
        }
        const int status = answer[0].toInt();
        if (status != 200) {
            // Status 0: refused before any answer, e.g. another site that allows no reading.
            done({}, status == 0 ? answer[1].toString()
                                 : QStringLiteral("%1 %2").arg(status).arg(answer[1].toString()).trimmed());
            return;
        }
        done(bytesOf(answer[1].toString()), QString());
    });
}

}  // namespace sorvanta
