#include "core/AppSequence.h"

#include "core/AppError.h"
#include "core/DataDir.h"
#include "core/SearchState.h"

namespace sorvanta {

void showTitle(WindowSide& window, const QString& title)
{
    window.SetCaption(title);
    window.SetAppTitle(title);
    window.setTrayHint(title);
}

QString searchTitle(const QString& keywords)
{
    return QString::fromUtf16(kTitlePrefix) + keywords;
}

void runStartup(SearchState& state, WindowSide& window, const QString& executablePath,
                const QString& userDataDir, const DateSource& today)
{
    showTitle(window, QString::fromUtf16(kStartupTitle));
    state.BackCount = 0;
    state.ForwardCount = 0;
    state.ViewMode = 3;
    state.AppDir = appDirOf(executablePath);
    state.DataDir = chooseDataDir(state.AppDir, userDataDir);
    // One stamp for both files, so a start at the turn of a month cannot count
    // one month's log into the other month's statistics.
    const QString monthStamp = MonthStamp(today);
    state.KeywordsFile = keywordsFilePath(state.DataDir, monthStamp);
    state.MostSearchedFile = mostSearchedFilePath(state.DataDir, monthStamp);
    // An unreadable statistics file must not keep the tabs from loading: the
    // next close would otherwise save an empty tab list over them.
    try {
        window.Label_SearchedClick();
    } catch (const AppError& error) {
        window.reportError(error.message());
    }
    window.LoadSettings();
}

void runShutdown(WindowSide& window)
{
    window.SaveSettings();
}

}  // namespace sorvanta
