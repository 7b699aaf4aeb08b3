#pragma once

#include "core/ListOrder.h"
#include "core/MonthlyFiles.h"

#include <QString>

namespace sorvanta {

struct SearchState;

// Title of the program before any search; each search puts the keywords after
// kTitlePrefix.
inline constexpr char16_t kStartupTitle[] = u"Sorvanta v.3";
inline constexpr char16_t kTitlePrefix[] = u"Sorvanta v.3 - ";
inline constexpr char16_t kApplicationName[] = u"Sorvanta";

// What the start-up and shutdown sequences need of the window side.
class WindowSide {
public:
    virtual ~WindowSide() = default;

    virtual void SetCaption(const QString& text) = 0;
    virtual void SetAppTitle(const QString& text) = 0;
    virtual void setTrayHint(const QString& text) = 0;
    virtual void Label_SearchedClick() = 0;  // one cycle of the statistics view
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
    virtual void reportError(const QString& message) = 0;
};

// The title the window shows: the last search's (the start-up title before
// any), marked as private while the session is.
QString shownTitle(const SearchState& state);

// The caption, the application title and the tray hint, all at once.
void showTitle(WindowSide& window, const SearchState& state);

// The title after a search: kTitlePrefix and the keywords as typed.
QString searchTitle(const QString& keywords);

// The start-up sequence: titles, counters, the directory of the files (beside
// the executable, or `userDataDir` when that cannot be written), the history
// folder (a move into or out of it cut off before is finished or undone),
// monthly paths, the statistics brought in step with every machine's logs,
// months older than the user keeps deleted, one view cycle, then the settings. A failure while filling the statistics
// list is reported and the settings still load, so the next close cannot save
// an empty tab list.
void runStartup(SearchState& state, WindowSide& window, const QString& executablePath,
                const QString& userDataDir, const DateSource& today, const ListOrder& order);

// Closing the main window: writes the settings. Throws when they cannot be
// written, so the close is abandoned.
void runShutdown(WindowSide& window);

}  // namespace sorvanta
