#pragma once

#include "core/SearchRequest.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QSplitter;
class QToolButton;

namespace sorvanta {

class ComparePane;
class WebView;

// Makes a browser for a compare's other panes; the caller owns it.
using BrowserMaker = std::function<WebView*()>;

// One engine beside the main pane, with the request its search sends.
struct PaneEngine {
    QString caption;
    SearchRequest request;
};

// The browser area: the main browser alone, or a compare of it beside other
// engines' browsers in a splitter, side by side or top to bottom. The main pane
// stays the window's browser; closing panes down to one shows it alone again.
class ComparePanes : public QWidget {
    Q_OBJECT
public:
    ComparePanes(WebView& mainBrowser, BrowserMaker makeBrowser, QWidget* parent = nullptr);

    // Every other pane loads its address at once; the main pane shows what the
    // window searched with it. Panes of an earlier compare go first.
    void open(const QString& mainEngine, const QList<PaneEngine>& others);
    void closeOthers();

    // Every browser, and each one opened from now on, private or not.
    void setPrivate(bool on);

    int paneCount() const { return static_cast<int>(others_.size()) + 1; }
    Qt::Orientation orientation() const;
    void turn();

signals:
    // A link the page menu of another pane sends to the desktop's browser.
    void openLinkExternally(const QString& address);

protected:
    void changeEvent(QEvent* event) override;

private:
    void keepInsideWhenMirrored();
    void closePane(ComparePane* pane);
    void showChrome();
    void shareEqually();

    BrowserMaker makeBrowser_;
    QSplitter* splitter_;
    ComparePane* main_;
    QToolButton* turn_;
    QList<ComparePane*> others_;
    bool private_ = false;
};

}  // namespace sorvanta
