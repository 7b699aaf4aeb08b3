#pragma once

#include "platform/WebView.h"

#include <QObject>

class QWebEnginePage;

namespace sorvanta {

// Asks a web page, once it has loaded, which OpenSearch descriptions it
// declares, and fetches one from inside the page, so the request goes out
// with the page's own profile, cookies and proxy.
class PageSearchEngineProbe : public QObject {
    Q_OBJECT
public:
    explicit PageSearchEngineProbe(QWebEnginePage& page);

    const QList<PageSearchEngine>& engines() const { return engines_; }
    void fetch(const QUrl& address, WebView::DescriptionHandler done);

private:
    void probe(bool loaded);

    QWebEnginePage& page_;
    QList<PageSearchEngine> engines_;
};

}  // namespace sorvanta
