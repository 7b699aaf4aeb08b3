/*
 * Lets the user pick the shared history folder, or go back to the program's own folder, then moves
 * this machine's logs and updates the search state to match. addItem wires the menu item to
 * choose, choose turns the dialog's answer into a folder (empty for the program's own folder), and
 * moveTo does the work. moveTo moves the files first, then updates the state's folder and keywords
 * file, then brings the statistics up to date and emits historyMoved.
 */
#include "ui/HistoryFolderRoom.h"

#include "core/DataDir.h"
#include "core/HistoryMove.h"
#include "core/KeywordHistory.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace sorvanta {

HistoryFolderRoom::HistoryFolderRoom(SearchState& state, const ListOrder& order, UserDialogs& dialogs,
                                     QString executablePath, QWidget& window)
    : QObject(&window),
      state_(state),
      order_(order),
      dialogs_(dialogs),
      executablePath_(std::move(executablePath)),
      window_(window),
      boundary_(dialogs, window)
{
}

QAction* HistoryFolderRoom::addItem(QMenu& menu)
{
    QAction* item = menu.addAction(tr("History Folder\u2026"));
    item->setObjectName(QStringLiteral("HistoryFolder2"));
    boundary_.connect(item, &QAction::triggered, this, &HistoryFolderRoom::choose);
    return item;
}

void HistoryFolderRoom::choose()
{
    const UserDialogs::FolderChoice choice =
        dialogs_.chooseFolder(&window_, tr("History Folder"), state_.HistoryFolder, tr("Use the Program's Folder"));
    if (choice.kind == UserDialogs::FolderChoice::Kind::Cancelled)
        return;
    // Reset becomes the empty string, which moveTo treats as the program's own data folder.
    moveTo(choice.kind == UserDialogs::FolderChoice::Kind::Reset ? QString() : choice.folder);
}

void HistoryFolderRoom::moveTo(const QString& folder)
{
    // Choosing the folder already in use moves nothing and emits no signal.
    if (folder == state_.HistoryFolder)
        return;
    const QString settingsPath = settingsPathIn(state_.DataDir, executablePath_);
    // The name is made before the first move, so the folder never changes under it.
    if (!folder.isEmpty())
        state_.MachineName = machineNameIn(settingsPath);
    // An empty folder stands for the data folder itself; any other resolves to this machine's own
    // folder under it, using MachineName.
    const auto ownFolderOf = [this](const QString& historyFolder) {
        return historyFolder.isEmpty() ? state_.DataDir : HistoryFolder(historyFolder, state_.MachineName).ownFolder();
    };
    HistoryMove(state_.DataDir, settingsPath).move(ownFolderOf(state_.HistoryFolder), ownFolderOf(folder), folder,
                                                   state_.HistoryFolder);
    // Updated only after the move, so ownFolderOf above still saw the old folder as the source.
    state_.HistoryFolder = folder;
    const KeywordHistory history = keywordHistoryOf(state_);
    state_.KeywordsFile = history.ownLog(state_.MonthStamp);
    // When the month stamp does not parse, no statistics are rebuilt, yet historyMoved is still
    // emitted.
    if (const std::optional<StatisticsMonth> month = parseMonthStamp(state_.MonthStamp)) {
        if (history.folder())
            history.catchUp(order_, *month);
        else
            history.rebuildAll(order_, *month);
    }
    emit historyMoved();
}

}  // namespace sorvanta
