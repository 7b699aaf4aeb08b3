#include "core/AppSequence.h"

#include "core/AppError.h"
#include "core/DataDir.h"
#include "core/HistoryExpiry.h"
#include "core/HistoryMove.h"
#include "core/KeywordHistory.h"
#include "core/SearchState.h"
#include "core/Settings.h"

#include <QCoreApplication>

#include <functional>

namespace sorvanta {

namespace {

// The words the user reads in the title, in the user's language.
struct TitleTexts {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::AppSequence)
};

}  // namespace

QString shownTitle(const SearchState& state)
{
    const QString title = state.LastTitle.isEmpty() ? QString::fromUtf16(kStartupTitle) : state.LastTitle;
    //: Ends the window's title while a private session is on; starts with a blank.
    return state.PrivateSession ? title + TitleTexts::tr(" (Private)") : title;
}

void showTitle(WindowSide& window, const SearchState& state)
{
    const QString title = shownTitle(state);
    window.SetCaption(title);
    window.SetAppTitle(title);
    window.setTrayHint(title);
}

QString searchTitle(const QString& keywords)
{
    return QString::fromUtf16(kTitlePrefix) + keywords;
}

namespace {

void reportingErrors(WindowSide& window, const std::function<void()>& step)
{
    try {
        step();
    } catch (const AppError& error) {
        window.reportError(error.message());
    }
}

}  // namespace

void runStartup(SearchState& state, WindowSide& window, const QString& executablePath,
                const QString& userDataDir, const DateSource& today, const ListOrder& order)
{
    state.LastTitle.clear();
    showTitle(window, state);
    state.BackCount = 0;
    state.ForwardCount = 0;
    state.ViewMode = 3;
    state.AppDir = appDirOf(executablePath);
    state.DataDir = chooseDataDir(state.AppDir, userDataDir);
    // One stamp for both files, so a start at the turn of a month cannot count
    // one month's log into the other month's statistics.
    const QString monthStamp = MonthStamp(today);
    state.MonthStamp = monthStamp;
    const QString settingsPath = settingsPathIn(state.DataDir, executablePath);
    reportingErrors(window, [&] { HistoryMove(state.DataDir, settingsPath).finishInterrupted(); });
    reportingErrors(window, [&] { openHistoryFolder(state, settingsPath); });
    const KeywordHistory history = keywordHistoryOf(state);
    state.KeywordsFile = history.ownLog(monthStamp);
    state.MostSearchedFile = history.statistics(monthStamp);
    if (const std::optional<StatisticsMonth> month = parseMonthStamp(monthStamp)) {
        reportingErrors(window, [&] { history.catchUp(order, *month); });
        // The user agreed to the deleting when choosing how long to keep.
        reportingErrors(window, [&] {
            carryOutExpiry(planExpiry(history, loadHistorySettings(settingsPath).keepMonths, *month));
        });
    }
    // An unreadable statistics file must not keep the tabs from loading: the
    // next close would otherwise save an empty tab list over them.
    reportingErrors(window, [&] { window.Label_SearchedClick(); });
    window.LoadSettings();
}

void runShutdown(WindowSide& window)
{
    window.SaveSettings();
}

}  // namespace sorvanta
