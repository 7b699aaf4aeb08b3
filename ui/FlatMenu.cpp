/*
 * Gives a menu a flat look of its own: a shaded picture column at the leading edge, a framed
 * highlight and a drawn tick, all in fixed colours. A private proxy style overrides the menu's
 * metrics, item sizes and the painting of panel, frame and items, and hands every other element to
 * the desktop style. Right-to-left menus are handled by laying every place out left to right and
 * mirroring it.
 */
#include "ui/FlatMenu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace sorvanta {

namespace {

constexpr int PictureSize = 16;
// With 16 px pictures the column is 24 px wide and an item at least 22 px tall.
constexpr int ColumnWidth = PictureSize + 8;
constexpr int TextGap = 8;
constexpr int ItemHeight = PictureSize + 6;
constexpr int SeparatorHeight = 5;

const QColor BodyColour(255, 255, 255);
const QColor ColumnColour(236, 233, 216);
const QColor FrameColour(138, 134, 122);
const QColor HighlightFill(193, 210, 238);
const QColor HighlightFrame(49, 106, 197);
const QColor SeparatorColour(197, 194, 184);
const QColor TextColour(0, 0, 0);
const QColor DisabledTextColour(141, 141, 141);

// Paints the menu's panel and items; everything else comes from the desktop style.
class FlatMenuStyle : public QProxyStyle {
public:
    // The panel border is 1 px; items touch its sides and keep 1 px from its top and bottom.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth: return 1;
        case PM_MenuHMargin: return 0;
        case PM_MenuVMargin: return 1;
        case PM_SmallIconSize: return PictureSize;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {size.width(), SeparatorHeight};
        const QFontMetrics metrics(item->font);
        const QStringList parts = item->text.split(u'\t');
        // Width is column, gap, caption and 24 px to spare, plus the shortcut text after a tab and
        // 16 px more; a 60 px caption gives 24 + 8 + 60 + 24 = 116, and a 40 px shortcut raises it
        // to 172.
        int width = ColumnWidth + TextGap + metrics.horizontalAdvance(parts.value(0)) + 24;
        if (parts.size() > 1)
            width += metrics.horizontalAdvance(parts.value(1)) + 16;
        // Height keeps 3 px above and below the text but never drops under 22 px: a 17 px font
        // gives 23.
        return {width, std::max(ItemHeight, metrics.height() + 6)};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelMenu:
            paintBody(painter, option->rect, option->direction);
            return;
        case PE_FrameMenu:
            painter->setPen(FrameColour);
            painter->setBrush(Qt::NoBrush);
            // The rectangle shrinks by one pixel right and bottom so the 1 px outline stays inside
            // the widget.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuEmptyArea) {
            paintBody(painter, option->rect, option->direction);
            return;
        }
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        paintItem(painter, *item, widget);
    }

private:
    // The picture column stands at the menu's leading edge: the left, or the
    // right when the menu runs right to left.
    static void paintBody(QPainter* painter, const QRect& rect, Qt::LayoutDirection direction)
    {
        painter->fillRect(rect, BodyColour);
        // This column is one pixel wider than an item's, so it meets the item column that starts 1
        // px in past the panel border.
        painter->fillRect(visualRect(direction, rect, QRect(rect.left(), rect.top(), ColumnWidth + 1, rect.height())),
                          ColumnColour);
    }

    void paintItem(QPainter* painter, const QStyleOptionMenuItem& item, const QWidget* widget) const
    {
        const QRect r = item.rect;
        // Places are worked out left to right and mirrored for a right-to-left menu.
        const auto place = [&item, &r](const QRect& leftToRight) { return visualRect(item.direction, r, leftToRight); };
        painter->fillRect(r, BodyColour);
        painter->fillRect(place(QRect(r.left(), r.top(), ColumnWidth, r.height())), ColumnColour);

        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            // The separator line starts where captions start and runs to the trailing edge across
            // the item's middle row.
            const QRect line = place(QRect(QPoint(r.left() + ColumnWidth + TextGap, r.center().y()),
                                           QPoint(r.right(), r.center().y())));
            painter->setPen(SeparatorColour);
            painter->drawLine(line.left(), line.top(), line.right(), line.top());
            return;
        }

        const bool enabled = item.state & State_Enabled;
        // Disabled items never show the highlight, even under the pointer.
        const bool selected = enabled && (item.state & State_Selected);
        if (selected) {
            painter->setPen(HighlightFrame);
            painter->setBrush(HighlightFill);
            painter->drawRect(r.adjusted(1, 0, -2, -1));
        }

        // The picture is centred in the column: (24 - 16) / 2 = 4 px in from its edge.
        const QRect pictureRect = place(QRect(r.left() + (ColumnWidth - PictureSize) / 2,
                                              r.top() + (r.height() - PictureSize) / 2, PictureSize, PictureSize));
        // An icon wins over the tick, so a checked item with an icon shows only the icon.
        if (!item.icon.isNull()) {
            item.icon.paint(painter, pictureRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        } else if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
            paintTick(painter, pictureRect, enabled);
        }

        const QStringList parts = item.text.split(u'\t');
        // Caption and shortcut share one text box that stops 16 px before the trailing edge; the
        // caption goes at one end and the text after the tab at the other.
        const QRect textRect = place(r.adjusted(ColumnWidth + TextGap, 0, -16, 0));
        painter->setFont(item.font);
        painter->setPen(enabled ? TextColour : DisabledTextColour);
        const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        painter->drawText(textRect, flags | Qt::AlignLeft, parts.value(0));
        if (parts.size() > 1)
            painter->drawText(textRect, flags | Qt::AlignRight, parts.value(1));

        if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
            QStyleOption arrow = item;
            // The 8 px arrow sits 12 px from the trailing edge, centred on the item's height, and
            // points away from the picture column.
            arrow.rect = place(QRect(r.right() - 12, r.top() + (r.height() - 8) / 2, 8, 8));
            // ButtonText carries the item's text colour into the base style's arrow.
            arrow.palette.setColor(QPalette::ButtonText, enabled ? TextColour : DisabledTextColour);
            const bool leftToRight = item.direction != Qt::RightToLeft;
            QProxyStyle::drawPrimitive(leftToRight ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft, &arrow, painter,
                                       widget);
        }
    }

    static void paintTick(QPainter* painter, const QRect& r, bool enabled)
    {
        // Saving and restoring keeps the antialiasing and the 2 px pen from reaching later
        // painting.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(enabled ? TextColour : DisabledTextColour, 2));
        // Three points make the tick: down from the left to near the bottom, then up to the top
        // right.
        const QPointF points[] = {{r.left() + 3.5, r.center().y() + 0.5},
                                  {r.left() + 6.5, r.bottom() - 3.5},
                                  {r.right() - 2.5, r.top() + 3.5}};
        painter->drawPolyline(points, 3);
        painter->restore();
    }
};

}  // namespace

FlatMenu::FlatMenu(QWidget* parent) : QMenu(parent)
{
    // The style is parented to the menu, as setStyle takes no ownership, so it is deleted with the
    // menu.
    auto* style = new FlatMenuStyle;
    style->setParent(this);
    setStyle(style);
}

}  // namespace sorvanta
