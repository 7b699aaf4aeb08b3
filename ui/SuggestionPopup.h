#pragma once

#include <QListWidget>
#include <QStringList>

class QLineEdit;

namespace sorvanta {

// The list of suggestions under the keyword field. The field keeps the
// keyboard: Down highlights the first suggestion, Up and Down move, Esc closes
// the list and keeps the typed text. Highlighting never changes the field;
// Enter (through takeHighlighted) or a click puts the suggestion into it.
class SuggestionPopup : public QListWidget {
    Q_OBJECT
public:
    explicit SuggestionPopup(QLineEdit& field);

    // Shows the suggestions under the field, none highlighted; closes the list
    // when there are none.
    void showSuggestions(const QStringList& suggestions);

    // When the list is open with a suggestion highlighted: puts it into the
    // field, closes the list and returns true.
    bool takeHighlighted();

signals:
    // A click put a suggestion into the field.
    void suggestionClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveHighlight(int step);
    void place();

    QLineEdit& field_;
};

}  // namespace sorvanta
