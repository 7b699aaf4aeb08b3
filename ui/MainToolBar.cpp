/*
 * Builds the window's tool bar through FlatToolBar's addButton, each action with an object name,
 * an icon resource and a translated text, grouped by separators into navigation, loading, search
 * and launching, then the site link. The public action pointers are filled here, so they stay null
 * until construction ends; Back and Forward start disabled and Search hidden.
 */
#include "ui/MainToolBar.h"

#include <QAction>

namespace sorvanta {

MainToolBar::MainToolBar(QWidget* parent) : FlatToolBar(parent)
{
    setObjectName(QStringLiteral("ToolBar1"));
    setAccessibleName(tr("Tool bar"));
    // Back and Forward get their icons from arrow() once, here, from the direction the bar has
    // while it is being built.
    back = addButton(QStringLiteral("ToolButton1"), arrow(true), tr("Back", "the browser goes back a page"));
    forward = addButton(QStringLiteral("ToolButton2"), arrow(false), tr("Forward", "the browser goes forward a page"));
    addSeparator();
    refresh = addButton(QStringLiteral("ToolButton3"), QStringLiteral(":/toolbar/refresh.svg"),
                        tr("Refresh", "loads the page again"));
    stop = addButton(QStringLiteral("ToolButton4"), QStringLiteral(":/toolbar/stop.svg"),
                     tr("Stop", "stops loading the page"));
    addSeparator();
    // Search alone gets an empty text and starts hidden.
    search = addButton(QStringLiteral("ToolButton5"), QStringLiteral(":/toolbar/search.svg"), QString());
    newApplication = addButton(QStringLiteral("ToolButton6"), QStringLiteral(":/toolbar/new.svg"),
                               tr("New Application", "starts a second copy of the program"));
    addSeparator();
    makerSite = addButton(QStringLiteral("ToolButton12"), QStringLiteral(":/toolbar/globe.svg"),
                          //: Opens the maker's web site; "Orvel CORP." is the maker's name.
                          tr("Orvel CORP. - ONLINE"));

    // Back and Forward wait for the first searches.
    back->setEnabled(false);
    forward->setEnabled(false);
    search->setVisible(false);
}

QString MainToolBar::arrow(bool towardsStart) const
{
    // Back in a left-to-right bar: true == true, back.svg; in a right-to-left bar: true == false,
    // forward.svg, pointing right; Forward there: false == false, back.svg.
    const bool pointsLeft = towardsStart == (layoutDirection() == Qt::LeftToRight);
    return pointsLeft ? QStringLiteral(":/toolbar/back.svg") : QStringLiteral(":/toolbar/forward.svg");
}

}  // namespace sorvanta
