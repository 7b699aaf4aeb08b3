#pragma once

#include "core/StatisticsMonth.h"
#include "ui/ErrorBoundary.h"

#include <QObject>
#include <QStringList>

#include <exception>
#include <memory>

class QLineEdit;

namespace sorvanta {

struct LoadedSuggestions;
struct SearchState;
class SuggestionPopup;
class SuggestionsLoader;
class UserDialogs;

// Offers the user's earlier keywords under the keyword field while they type.
// The index is built from every month's statistics on first typing, off the
// window's thread; searches made meanwhile are counted in when it arrives.
class KeywordSuggester : public QObject {
    Q_OBJECT
public:
    // state: where the statistics files are, once the program has started.
    KeywordSuggester(QLineEdit& field, const SearchState& state, StatisticsMonth currentMonth, UserDialogs& dialogs);

    // A search was just logged: it counts at once, without reading the files again.
    void countSearch(const QString& keyword);
    // The files changed behind the index: the next keystroke builds it again.
    void markStale() { stale_ = true; }

    // Enter's part: puts a highlighted suggestion into the field; false when none is.
    bool takeHighlighted();
    bool isOpen() const;
    void close();

signals:
    // A click put a suggestion into the field.
    void suggestionClicked();

private:
    void textEdited();
    void adopt(std::shared_ptr<LoadedSuggestions> loaded);
    void loadFailed(std::exception_ptr error);
    void showFor(const QString& text);

    QLineEdit& field_;
    const SearchState& state_;
    StatisticsMonth currentMonth_;
    ErrorBoundary boundary_;
    SuggestionPopup* popup_;
    SuggestionsLoader* loader_;
    std::shared_ptr<LoadedSuggestions> suggestions_;  // none until the first build ends
    bool stale_ = true;                                // built again at the next keystroke
    QStringList searchedWhileLoading_;                 // counted into the build that ends next
};

}  // namespace sorvanta
