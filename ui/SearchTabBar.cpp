#include "ui/SearchTabBar.h"

#include "core/TabTable.h"
#include "ui/TabBarStyle.h"

#include <QIcon>
#include <QMouseEvent>

namespace sorvanta {

SearchTabBar::SearchTabBar(TabTable& engines, QWidget* parent) : QTabBar(parent), engines_(engines)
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
    // So every tab keeps its own engine.
    connect(this, &QTabBar::tabMoved, this, [this](int from, int to) { engines_.move(from, to); });
}

namespace {

// A caption shows as typed: "&" marks no shortcut.
QString shownCaption(QString caption)
{
    return caption.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

bool SearchTabBar::appendEngine(const TabEntry& engine)
{
    if (engines_.append(engine) < 0)
        return false;
    // Captioned when added: the bar announces its first tab as current at once.
    showEngine(addTab(QIcon(QStringLiteral(":/tabs/tab.svg")), shownCaption(engine.caption)), engine);
    return true;
}

void SearchTabBar::changeEngine(int index, const TabEntry& engine)
{
    engines_.change(index, engine);
    showEngine(index, engine);
}

void SearchTabBar::showEngine(int index, const TabEntry& engine)
{
    setTabText(index, shownCaption(engine.caption));
    //: %1 is the engine's keyword, which picks this tab when typed before the keywords.
    setTabToolTip(index, engine.keyword.isEmpty() ? QString() : tr("Keyword: %1").arg(engine.keyword));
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
    engines_.close(index, currentIndex());
}

}  // namespace sorvanta
