/*
 * Hosts the search tab bar in a horizontal layout filled with the palette's Base colour, keeps a
 * margin on the side where the first tab stands, and turns left presses that reach the strip
 * itself into emptyPartPressed.
 */
#include "ui/TabBarStrip.h"

#include "ui/SearchTabBar.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace sorvanta {

namespace {

constexpr int TabBarMargin = 6;

}  // namespace

TabBarStrip::TabBarStrip(SearchTabBar& bar, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Search engines"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // Window takes the Base colour, the same one TabBarStyle gives tabs that are neither selected
    // nor hovered.
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    auto* strip = new QHBoxLayout(this);
    strip->addWidget(&bar);
    placeMargin();
}

void TabBarStrip::placeMargin()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    layout()->setContentsMargins(rightToLeft ? 0 : TabBarMargin, 0, rightToLeft ? TabBarMargin : 0, 0);
}

void TabBarStrip::changeEvent(QEvent* event)
{
    // Placed again on each direction change, so a switch to right to left at run time moves the
    // margin to the other side.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeMargin();
    QWidget::changeEvent(event);
}

void TabBarStrip::mousePressEvent(QMouseEvent* event)
{
    // Presses on a tab go to the tab bar itself; only those on the margin or past the last tab
    // arrive here.
    if (event->button() == Qt::LeftButton)
        emit emptyPartPressed();
    QWidget::mousePressEvent(event);
}

}  // namespace sorvanta
