/*
 * Answers site questions by key: from memory at once, by queueing while that key's box is open, or
 * by one modal question.
 */
#include "platform/SiteQuestions.h"

#include "platform/UserDialogs.h"

namespace sorvanta {

void SiteQuestions::ask(const QString& key, const QString& text, const std::function<void(bool)>& answer)
{
    if (const auto known = answers_.constFind(key); known != answers_.constEnd()) {
        answer(*known);
        return;
    }
    if (const auto open = waiting_.find(key); open != waiting_.end()) {
        open->append(answer);
        return;
    }
    // Registered before the box opens, so same-key asks during its event loop join this list.
    waiting_.insert(key, {answer});
    const bool yes = dialogs_.question(&parent_, text);
    answers_.insert(key, yes);
    for (const auto& waiter : waiting_.take(key))
        waiter(yes);
}

}  // namespace sorvanta
