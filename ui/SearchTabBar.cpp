#include "ui/SearchTabBar.h"

#include "ui/TabBarStyle.h"

#include <QIcon>
#include <QMouseEvent>

namespace sorvanta {

SearchTabBar::SearchTabBar(QWidget* parent) : QTabBar(parent)
{
    auto* style = new TabBarStyle;
    style->setParent(this);
    setStyle(style);

    setMovable(true);
    setTabsClosable(true);
    setUsesScrollButtons(true);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setSelectionBehaviorOnRemove(QTabBar::SelectRightTab);
    setIconSize(QSize(16, 16));
    setAttribute(Qt::WA_Hover);
    // The selection changes by a press only, so keys never pick another engine.
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(BarHeight);

    connect(this, &QTabBar::tabCloseRequested, this, &SearchTabBar::closeTab);
}

namespace {

// A caption shows as typed: "&" marks no shortcut.
QString shownCaption(QString caption)
{
    return caption.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

int SearchTabBar::appendTab(const QString& caption, const QString& keyword)
{
    // Captioned when added: the bar announces its first tab as current at once.
    const int index = addTab(QIcon(QStringLiteral(":/tabs/tab.svg")), shownCaption(caption));
    setCaption(index, caption, keyword);
    return index;
}

void SearchTabBar::setCaption(int index, const QString& caption, const QString& keyword)
{
    setTabText(index, shownCaption(caption));
    setTabToolTip(index, keyword.isEmpty() ? QString() : QStringLiteral("Keyword: %1").arg(keyword));
}

void SearchTabBar::setDockedBottom(bool bottom)
{
    setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
}

void SearchTabBar::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

QSize SearchTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(BarHeight);
    return size;
}

void SearchTabBar::closeTab(int index)
{
    removeTab(index);
    emit tabClosed(index, currentIndex());
}

}  // namespace sorvanta
