/*
 * Shows the statistics entries in a single-selection, read-only list and turns user actions into
 * entryChosen and menuRequested. showEntries only resets the model, and keyPressEvent emits only
 * when a key moves or creates the selection, so filling from code stays silent. The menu request
 * carries the keyword under the pointer, or the current entry's for the menu key.
 */
#include "ui/KeywordList.h"

#include "ui/KeywordListModel.h"
#include "ui/OwnDirectionDelegate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace sorvanta {

KeywordList::KeywordList(QWidget* parent) : QListView(parent), model_(new KeywordListModel(RowHeight, this))
{
    setModel(model_);
    setItemDelegate(new OwnDirectionDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A mouse click on an entry counts as a choice.
    connect(this, &QListView::clicked, this, &KeywordList::entryChosen);
}

void KeywordList::showEntries(const KeywordEntries& entries)
{
    model_->reset(entries);
}

std::optional<QString> KeywordList::chosenText() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return current.data().toString();
}

bool KeywordList::hasSelection() const
{
    return selectionModel()->hasSelection();
}

void KeywordList::keyPressEvent(QKeyEvent* event)
{
    // Focus marks the first entry without choosing it; the first arrow chooses it.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // For example, focus has made row 0 current but unselected: Down selects row 0 instead of
    // moving to row 1.
    if (arrow && !hasSelection() && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(currentIndex(), QItemSelectionModel::ClearAndSelect);
        emit entryChosen();
        return;
    }
    const QModelIndex before = currentIndex();
    const bool hadSelection = hasSelection();
    QListView::keyPressEvent(event);
    // Emitted when the key moved the current entry or made a selection where none was; a key that
    // changes neither stays silent.
    if (currentIndex().isValid() && hasSelection() && (currentIndex() != before || !hadSelection))
        emit entryChosen();
}

void KeywordList::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex entry = byKey ? currentIndex() : indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // By the menu key the menu opens at the current entry's centre, or the viewport's when there
    // is none.
    const QPoint at = byKey ? viewport()->mapToGlobal(entry.isValid() ? visualRect(entry).center()
                                                                      : viewport()->rect().center())
                            : event->globalPos();
    emit menuRequested(at, entry.isValid() ? std::optional(entry.data().toString()) : std::nullopt);
    // Accepted so the event is not passed on to the parent.
    event->accept();
}

}  // namespace sorvanta
