/*
 * Offers the months-to-keep choice, stores it in the settings file and deletes the months that
 * fall outside it. choose reads the stored value to preselect the list, plans the expiry for the
 * chosen count, and asks first only when the plan deletes something. The choice is saved before
 * the plan is carried out, and historyExpired is emitted only for a plan that was not empty.
 */
#include "ui/HistoryKeepRoom.h"

#include "core/DataDir.h"
#include "core/HistoryExpiry.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <utility>

namespace sorvanta {

HistoryKeepRoom::HistoryKeepRoom(const SearchState& state, StatisticsMonth currentMonth, UserDialogs& dialogs,
                                 QString executablePath, QWidget& window)
    : QObject(&window),
      state_(state),
      currentMonth_(currentMonth),
      dialogs_(dialogs),
      executablePath_(std::move(executablePath)),
      window_(window),
      boundary_(dialogs, window)
{
}

QAction* HistoryKeepRoom::addItem(QMenu& menu)
{
    QAction* item = menu.addAction(tr("Keep History\u2026"));
    item->setObjectName(QStringLiteral("KeepHistory1"));
    boundary_.connect(item, &QAction::triggered, this, &HistoryKeepRoom::choose);
    return item;
}

void HistoryKeepRoom::choose()
{
    const QString settingsPath = settingsPathIn(state_.DataDir, executablePath_);
    QStringList items;
    // Each choice gets the "%1 months" text, except the value equal to kKeepForever, which shows
    // "Forever".
    for (const int months : kKeepChoices) {
        //: One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.
        const QString forMonths = tr("%1 months").arg(months);
        items << (months == kKeepForever ? tr("Forever") : forMonths);
    }
    const int kept = loadHistorySettings(settingsPath).keepMonths;
    // A stored value that is not among the choices preselects row 0.
    const auto current = std::find(std::begin(kKeepChoices), std::end(kKeepChoices), kept);
    const std::optional<int> chosen =
        dialogs_.chooseItem(&window_, tr("Keep History"), tr("Keep this computer's searches for:"), items,
                            current == std::end(kKeepChoices) ? 0 : int(current - std::begin(kKeepChoices)));
    // Cancel, or an index outside the list, leaves the setting and the files as they are.
    if (!chosen || *chosen < 0 || *chosen >= int(items.size()))
        return;
    const int months = kKeepChoices[*chosen];
    const Expiry expiry = planExpiry(keywordHistoryOf(state_), months, currentMonth_);
    // Only exactly one month gets the singular text; with zero months the plural text is built but
    // never shown.
    const QString question = expiry.months.size() == 1
        //: %1 is the number of files, which may be 1.
        ? tr("Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.")
              .arg(expiry.files.size())
        //: %1 is the number of months (2 or more), %2 the number of files (which may be 1).
        : tr("Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.")
              .arg(expiry.months.size())
              .arg(expiry.files.size());
    // An empty plan saves the new choice without asking, since nothing would be deleted.
    if (!expiry.isEmpty() && !dialogs_.question(&window_, question))
        return;
    saveHistoryKeepMonths(settingsPath, months);
    carryOutExpiry(expiry);
    if (!expiry.isEmpty())
        emit historyExpired();
}

}  // namespace sorvanta
