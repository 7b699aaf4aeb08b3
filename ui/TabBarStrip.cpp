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
    setAccessibleName(QStringLiteral("Search engines"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(TabBarMargin, 0, 0, 0);
    strip->addWidget(&bar);
}

void TabBarStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit emptyPartPressed();
    QWidget::mousePressEvent(event);
}

}  // namespace sorvanta
