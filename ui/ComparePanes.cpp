/*
 * Builds the browser area. It holds the main browser's pane in a splitter and adds a pane for each
 * other engine when a compare opens, closing them one by one or all at once. The main pane's
 * header, with its turn button and its close box that ends the compare, shows only while other
 * panes exist. showChrome runs after each change to keep the header and the turn hint current. The
 * private setting is kept so that panes made later get it too.
 */
#include "ui/ComparePanes.h"

#include "core/AppError.h"
#include "platform/WebView.h"
#include "ui/ComparePane.h"

#include <QEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace sorvanta {

// main_ and turn_ are made without a parent; the splitter and the main pane's header take them
// over below.
ComparePanes::ComparePanes(WebView& mainBrowser, BrowserMaker makeBrowser, QWidget* parent)
    : QWidget(parent),
      makeBrowser_(std::move(makeBrowser)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      main_(new ComparePane(mainBrowser)),
      turn_(new QToolButton)
{
    setObjectName(QStringLiteral("ComparePanes"));
    splitter_->setObjectName(QStringLiteral("CompareSplitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(main_);
    main_->setCloseHint(tr("End the compare"));
    turn_->setObjectName(QStringLiteral("PaneTurn"));
    turn_->setIcon(QIcon(QStringLiteral(":/menu/turn.svg")));
    turn_->setIconSize(QSize(12, 12));
    main_->addHeaderButton(*turn_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    setFocusProxy(main_);
    // Applied once for the starting direction; changeEvent keeps it current afterwards.
    keepInsideWhenMirrored();
    showChrome();

    // The main pane's close box ends the compare: it closes every other pane, never the main one.
    connect(main_, &ComparePane::closeRequested, this, &ComparePanes::closeOthers);
    connect(turn_, &QToolButton::clicked, this, &ComparePanes::turn);
}

void ComparePanes::open(const QString& mainEngine, const QList<PaneEngine>& others)
{
    closeOthers();
    main_->setEngine(mainEngine);
    for (const PaneEngine& engine : others) {
        // An empty maker is treated like one that returns null, and open stops with AppError.
        WebView* browser = makeBrowser_ ? makeBrowser_() : nullptr;
        if (browser == nullptr)
            throw AppError(tr("No browser could be opened beside the first."));
        browser->setAccessibleName(tr("Web page of %1").arg(engine.caption));
        // Set before open below, so even the first load of the page is private.
        if (private_)
            browser->setPrivate(true);
        auto* pane = new ComparePane(*browser);
        pane->setEngine(engine.caption);
        splitter_->addWidget(pane);
        others_.append(pane);
        connect(pane, &ComparePane::closeRequested, this, [this, pane] { closePane(pane); });
        connect(browser, &WebView::openLinkExternally, this, &ComparePanes::openLinkExternally);
        browser->open(engine.request);
    }
    // Sizes are shared out only after all panes are in the splitter.
    shareEqually();
    showChrome();
}

void ComparePanes::setPrivate(bool on)
{
    private_ = on;
    main_->browser().setPrivate(on);
    for (const ComparePane* pane : std::as_const(others_))
        pane->browser().setPrivate(on);
}

void ComparePanes::closeOthers()
{
    // closePane removes the last entry each time, so the loop ends once the list is empty.
    while (!others_.isEmpty())
        closePane(others_.constLast());
}

void ComparePanes::closePane(ComparePane* pane)
{
    others_.removeOne(pane);
    // Hidden at once, so the splitter stops showing it before the deferred deletion.
    pane->hide();
    // Later: the close box that asked is still in the middle of its click.
    pane->deleteLater();
    showChrome();
}

Qt::Orientation ComparePanes::orientation() const
{
    return splitter_->orientation();
}

void ComparePanes::turn()
{
    splitter_->setOrientation(orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    shareEqually();
    showChrome();
}

void ComparePanes::shareEqually()
{
    // Whatever an earlier compare or the panes' own size hints would make of it.
    const int room = orientation() == Qt::Horizontal ? splitter_->width() : splitter_->height();
    // For example, a 900-pixel-wide splitter with three panes gets 300 each; std::max keeps every
    // size at least 1 when the splitter has no room yet.
    splitter_->setSizes(QList<int>(paneCount(), std::max(1, room / paneCount())));
}

void ComparePanes::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        keepInsideWhenMirrored();
    QWidget::changeEvent(event);
}

void ComparePanes::keepInsideWhenMirrored()
{
    // A right-to-left splitter places its panes one pixel past its own right edge.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    splitter_->setContentsMargins(mirrored ? 1 : 0, 0, 0, 0);
}

void ComparePanes::showChrome()
{
    // The header shows only during a compare; the main browser alone has none.
    main_->setHeaderShown(!others_.isEmpty());
    const QString hint = orientation() == Qt::Horizontal ? tr("Show the panes top to bottom")
                                                         : tr("Show the panes side by side");
    turn_->setToolTip(hint);
    turn_->setAccessibleName(hint);
}

}  // namespace sorvanta
