#pragma once

#include "core/SearchRequest.h"
#include "platform/PlatformExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace sorvanta {

// A search engine the page shown declares with
// <link rel="search" type="application/opensearchdescription+xml">.
struct PageSearchEngine {
    QString title;
    QUrl descriptionAddress;
    bool operator==(const PageSearchEngine&) const = default;
};

// The embedded browser as the main window drives it: addresses and the four
// navigation commands go in, with the search engines of the page it shows;
// what the user asks of the page's own menu comes out as signals. Links
// followed inside a page stay the browser's business.
class SORVANTA_PLATFORM_EXPORT WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Navigate(const QString& address) = 0;  // returns at once
    // Sends `formBody` to `address` as a form does (POST,
    // application/x-www-form-urlencoded); returns at once.
    virtual void NavigatePost(const QString& address, const QByteArray& formBody) = 0;
    // A search's request: a POST where it carries a body, else Navigate.
    void open(const SearchRequest& request)
    {
        if (request.formBody)
            NavigatePost(request.address, *request.formBody);
        else
            Navigate(request.address);
    }
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;

    // On: the page moves to a profile that keeps nothing on disk (cookies,
    // cache, history), shared by the private panes and discarded when the last
    // leaves. Off: back to the normal profile, its cookies as they were.
    virtual void setPrivate(bool on) = 0;

    // The caption of the engine that the page menu's search offers.
    virtual void setSearchEngineName(const QString& caption) = 0;
    // Leaves full screen or closes the find bar, whichever is open first;
    // false when neither was.
    virtual bool dismissOverlay() = 0;
    virtual bool isLoading() const = 0;

    // The engines the page now shown declares, in page order.
    virtual QList<PageSearchEngine> pageSearchEngines() const = 0;

    // Called once with the description's bytes, or with an empty text and
    // the reason it could not be fetched.
    using DescriptionHandler = std::function<void(const QByteArray& text, const QString& failure)>;
    // Fetches a description through the browser's own network stack, with the
    // page's cookies and proxy; returns at once.
    virtual void fetchDescription(const QUrl& address, DescriptionHandler done) = 0;

signals:
    // The page menu's "Search ... with ..." on the selected text.
    void searchRequested(const QString& text);
    // The page menu's "Open Link in Desktop Browser".
    void openLinkExternally(const QString& address);

    // The user asked, from the page itself (its context menu), to add one of
    // its engines; the main window then fetches it and opens Add Tab filled in.
    void addSearchEngineRequested(const sorvanta::PageSearchEngine& engine);
};

}  // namespace sorvanta
