#include "ui/KeywordSuggester.h"

#include "core/MonthStatistics.h"
#include "core/SearchState.h"
#include "ui/SuggestionPopup.h"
#include "ui/SuggestionsLoader.h"

#include <QLineEdit>

#include <utility>

namespace sorvanta {

KeywordSuggester::KeywordSuggester(QLineEdit& field, const SearchState& state, StatisticsMonth currentMonth,
                                   UserDialogs& dialogs)
    : QObject(&field),
      field_(field),
      state_(state),
      currentMonth_(currentMonth),
      boundary_(dialogs, field),
      popup_(new SuggestionPopup(field)),
      loader_(new SuggestionsLoader(this))
{
    // Typing, and only typing, offers the user's own earlier keywords.
    boundary_.connect(&field_, &QLineEdit::textEdited, this, &KeywordSuggester::textEdited);
    connect(popup_, &SuggestionPopup::suggestionClicked, this, &KeywordSuggester::suggestionClicked);
    connect(loader_, &SuggestionsLoader::loaded, this, &KeywordSuggester::adopt);
    connect(loader_, &SuggestionsLoader::failed, this, &KeywordSuggester::loadFailed);
}

void KeywordSuggester::textEdited()
{
    if (stale_) {
        // Cleared first: a file that cannot be read is reported once, not at every keystroke.
        stale_ = false;
        searchedWhileLoading_.clear();
        const QString dataDir = state_.DataDir;
        const QList<StatisticsMonth> months = availableMonths(dataDir, currentMonth_);
        loader_->load([dataDir, months] {
            return std::make_shared<LoadedSuggestions>(readAllMonthStatistics(dataDir, months));
        });
    }
    if (suggestions_)
        showFor(field_.text());
}

void KeywordSuggester::countSearch(const QString& keyword)
{
    // Counted in place: building the suggestions anew costs seconds on years of history.
    if (suggestions_)
        suggestions_->suggestions.add(keyword);
    if (loader_->isLoading())
        searchedWhileLoading_.append(keyword);
}

void KeywordSuggester::adopt(std::shared_ptr<LoadedSuggestions> loaded)
{
    suggestions_ = std::move(loaded);
    // Searches made while the files were read may or may not be in them: they
    // count now, and the next keystroke builds again to count them exactly.
    const QStringList searched = std::exchange(searchedWhileLoading_, {});
    for (const QString& keyword : searched)
        suggestions_->suggestions.add(keyword);
    stale_ = stale_ || !searched.isEmpty();
    // What was typed while the history loaded gets its suggestions now.
    if (field_.window()->focusWidget() == &field_ && !field_.text().isEmpty())
        showFor(field_.text());
}

void KeywordSuggester::loadFailed(std::exception_ptr error)
{
    if (error)
        boundary_.run([&] { std::rethrow_exception(error); });
}

void KeywordSuggester::showFor(const QString& text)
{
    // A private session shows nothing of the history.
    if (state_.PrivateSession)
        return;
    popup_->showSuggestions(suggestions_->suggestions.suggest(text));
}

bool KeywordSuggester::takeHighlighted()
{
    return popup_->takeHighlighted();
}

bool KeywordSuggester::isOpen() const
{
    return popup_->isVisible();
}

void KeywordSuggester::close()
{
    popup_->hide();
}

}  // namespace sorvanta
