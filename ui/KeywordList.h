#pragma once

#include "core/KeywordEntries.h"

#include <QListView>

#include <optional>

namespace sorvanta {

class KeywordListModel;

// The statistics list. It tells when the user picks an entry with the mouse or
// the keyboard; filling it from code never does.
class KeywordList : public QListView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 13;

    explicit KeywordList(QWidget* parent = nullptr);

    // Replaces the entries, in the given order, with none selected.
    void showEntries(const KeywordEntries& entries);

    // The text of the entry the user picked last; nullopt when there is none.
    std::optional<QString> chosenText() const;

signals:
    void entryChosen();
    // The list's menu, at globalPos: on an entry, on the list's empty part
    // (nullopt), or by the menu key on the current entry.
    void menuRequested(const QPoint& globalPos, const std::optional<QString>& keyword);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool hasSelection() const;

    KeywordListModel* model_;
};

}  // namespace sorvanta
