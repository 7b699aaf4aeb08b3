/*
 * A frameless tool-tip window that shows suggestions for one field without taking focus: it
 * filters the field's events, so Up, Down and Esc reach it through the field, and the field losing
 * focus or hiding closes it. showSuggestions refills, sizes and shows the list; takeHighlighted
 * and a click both copy the current row into the field and hide the list.
 */
#include "ui/SuggestionPopup.h"

#include "ui/OwnDirectionDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace sorvanta {

SuggestionPopup::SuggestionPopup(QLineEdit& field)
    : QListWidget(field.window()), field_(field)
{
    // A window of its own that never takes the keyboard from the field.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("KeywordSuggestions"));
    setAccessibleName(tr("Suggestions"));
    setItemDelegate(new OwnDirectionDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    field_.installEventFilter(this);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        field_.setText(item->text());
        hide();
        emit suggestionClicked();
    });
}

void SuggestionPopup::showSuggestions(const QStringList& suggestions)
{
    clear();
    if (suggestions.isEmpty()) {
        hide();
        return;
    }
    addItems(suggestions);
    // Nothing highlighted, so takeHighlighted returns false until Up or Down picks a row.
    setCurrentRow(-1);
    place();
    show();
}

void SuggestionPopup::place()
{
    const int rows = count();
    // Five rows of 18 px with a 1 px frame give 92 px; the max keeps at least 1 px per row. The
    // width follows the field's.
    const int height = rows * std::max(sizeHintForRow(0), 1) + 2 * frameWidth();
    setFixedSize(field_.width(), height);
    // A tool-tip window is top level, so it is placed in screen coordinates, just under the
    // field's lower edge.
    move(field_.mapToGlobal(QPoint(0, field_.height())));
}

bool SuggestionPopup::takeHighlighted()
{
    if (!isVisible() || currentItem() == nullptr)
        return false;
    field_.setText(currentItem()->text());
    hide();
    return true;
}

void SuggestionPopup::moveHighlight(int step)
{
    // With no highlight, Up or Down picks row 0; otherwise the step is clamped: Down on the last
    // of 5 rows stays at 4, Up on row 0 stays at 0.
    const int row = currentRow() < 0 ? 0 : std::clamp(currentRow() + step, 0, count() - 1);
    setCurrentRow(row);
}

bool SuggestionPopup::eventFilter(QObject* watched, QEvent* event)
{
    // While the list is closed the field keeps every key, arrows included.
    if (watched != &field_ || !isVisible())
        return QListWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
        // Not consumed, so the field still gets its focus-out and hide events.
        hide();
    } else if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            moveHighlight(1);
            // Consumed, so the field's cursor does not move; other keys, Enter and typing among
            // them, go on to the field.
            return true;
        case Qt::Key_Up:
            moveHighlight(-1);
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        default:
            break;
        }
    }
    return QListWidget::eventFilter(watched, event);
}

}  // namespace sorvanta
