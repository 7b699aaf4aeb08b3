#pragma once

#include <QString>
#include <QWidget>

namespace sorvanta {

// The embedded browser as the main window drives it: addresses and the four
// navigation commands go in; what the user asks of the page's own menu comes
// out as signals. Links followed inside a page stay the browser's business.
class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Navigate(const QString& address) = 0;  // returns at once
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;

    // The caption of the engine that the page menu's search offers.
    virtual void setSearchEngineName(const QString& caption) = 0;
    // Leaves full screen or closes the find bar, whichever is open first;
    // false when neither was.
    virtual bool dismissOverlay() = 0;
    virtual bool isLoading() const = 0;

signals:
    // The page menu's "Search ... with ..." on the selected text.
    void searchRequested(const QString& text);
    // The page menu's "Open Link in Desktop Browser".
    void openLinkExternally(const QString& address);
};

}  // namespace sorvanta
