/*
 * Builds the statistics panel and its context menu, and handles what the menu offers: forgetting a
 * keyword in the shown month, pausing the history, exporting statistics to CSV and opening the
 * trends window. The list's menuRequested goes to showMenu, which records the keyword the menu was
 * opened on for forgetKeyword. The month selector starts with only the current month until
 * refreshMonths reads the available months from the data folder. Changes to the counts, from a
 * forgotten keyword, a moved history or expired months, all end in keywordForgotten. paused_ holds
 * the pause state, and showPaused keeps the label and every pause item's check mark in step with
 * it.
 */
#include "ui/KeywordHistoryPanel.h"

#include "core/DataDir.h"
#include "core/ForgetRecords.h"
#include "core/KeywordHistory.h"
#include "core/KeywordTrends.h"
#include "core/MonthStatistics.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsCsv.h"
#include "platform/UserDialogs.h"
#include "ui/ClickableLabel.h"
#include "ui/FlatMenu.h"
#include "ui/HistoryFolderRoom.h"
#include "ui/HistoryKeepRoom.h"
#include "ui/KeywordList.h"
#include "ui/MirroredPlaces.h"
#include "ui/MonthBar.h"
#include "ui/MonthTitles.h"
#include "ui/QuickKeywordLabel.h"
#include "ui/TrendsWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <utility>

namespace sorvanta {

namespace {

constexpr int PanelWidth = 161;
// The text colour of the statistics entries.
const QColor KeywordColour(0, 89, 179);

}  // namespace

KeywordHistoryPanel::KeywordHistoryPanel(SearchState& state, QString executablePath,
                                         StatisticsMonth currentMonth, ListOrder& order, UserDialogs& dialogs,
                                         QWidget* parent)
    : QFrame(parent),
      state_(state),
      executablePath_(std::move(executablePath)),
      currentMonth_(currentMonth),
      order_(order),
      dialogs_(dialogs),
      boundary_(dialogs, *this),
      viewLabel_(new ClickableLabel(tr("Keywords - Most Searched"), this)),
      months_(new MonthBar(this)),
      pausedLabel_(new QLabel(tr("History paused"), this)),
      list_(new KeywordList(this))
{
    setObjectName(QStringLiteral("Panel2"));
    setAccessibleName(tr("Statistics", "the panel of keyword statistics"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFixedWidth(PanelWidth);

    viewLabel_->setObjectName(QStringLiteral("Label_Searched"));
    viewLabel_->setFixedHeight(13);
    months_->setObjectName(QStringLiteral("MonthSelector"));
    // Only the current month until refreshMonths lists the months that have files.
    months_->setMonths({currentMonth_}, currentMonth_);

    list_->setObjectName(QStringLiteral("KeywordsSorted"));
    list_->setAccessibleName(tr("Keyword statistics"));
    QPalette colours = list_->palette();
    // The list's background takes the panel's window colour, so it does not stand out from the
    // frame around it.
    colours.setColor(QPalette::Base, palette().color(QPalette::Window));
    colours.setColor(QPalette::Text, KeywordColour);
    list_->setPalette(colours);

    pausedLabel_->setObjectName(QStringLiteral("Label_HistoryPaused"));
    pausedLabel_->setAccessibleName(pausedLabel_->text());
    pausedLabel_->setStyleSheet(QStringLiteral("color: rgb(176, 0, 0); font-weight: bold;"));
    pausedLabel_->hide();

    // Inside the 1 px bevel: the label at (6, 8), the month selector at (8, 24),
    // the list under it down to 12 px above the panel's bottom edge.
    auto* column = new QVBoxLayout(this);
    // With the 1 px frame, left 5 and top 7 put the label at (1+5, 1+7) = (6, 8); the 13 px label
    // plus 3 px spacing put the month bar at y 8+13+3 = 24, and its 2 px indent at x 6+2 = 8;
    // bottom 11 leaves 1+11 = 12 px under the list.
    column->setContentsMargins(5, 7, 7, 11);
    column->setSpacing(3);
    column->addWidget(viewLabel_);
    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(2, 0, 0, 0);
    indented->setSpacing(3);
    indented->addWidget(months_);
    indented->addWidget(pausedLabel_);
    // Stretch 1: the list takes whatever height the label and month bar leave.
    indented->addWidget(list_, 1);
    column->addLayout(indented, 1);

    quickKeywords_ = QuickKeywordLabel::createColumn(*this);
    // Above the list that covers them, so a label that is ever shown takes its clicks.
    for (QuickKeywordLabel* label : quickKeywords_)
        label->raise();
    new MirroredPlaces(*this, QList<QWidget*>(quickKeywords_.begin(), quickKeywords_.end()));

    buildMenu();
    connect(months_, &MonthBar::monthChosen, this, &KeywordHistoryPanel::monthChosen);
    boundary_.connect(months_, &MonthBar::trendsClicked, this, &KeywordHistoryPanel::showTrends);
    boundary_.connect(list_, &KeywordList::menuRequested, this, &KeywordHistoryPanel::showMenu);
}

void KeywordHistoryPanel::buildMenu()
{
    menu_ = new FlatMenu(this);
    menu_->setObjectName(QStringLiteral("KeywordsSorted_Menu"));
    forget_ = menu_->addAction(QString());
    forget_->setObjectName(QStringLiteral("Forget1"));
    // Its check mark starts from paused_ and then follows pausedChanged, as addPauseItem sets up.
    addPauseItem(*menu_)->setObjectName(QStringLiteral("PauseHistory1"));
    // Kept so addMenuItem can insert other rooms' items before it, right after the pause item.
    afterPause_ = menu_->addSeparator();
    QAction* exportAll = menu_->addAction(tr("Export Statistics…"));
    exportAll->setObjectName(QStringLiteral("ExportStatistics1"));
    QAction* trends = menu_->addAction(tr("Trends…"));
    trends->setObjectName(QStringLiteral("Trends1"));
    auto* keep = new HistoryKeepRoom(state_, currentMonth_, dialogs_, executablePath_, *this);
    keep->addItem(*menu_);
    // Expired months change both the month list and the counts, so historyChanged refreshes both.
    connect(keep, &HistoryKeepRoom::historyExpired, this, &KeywordHistoryPanel::historyChanged);

    boundary_.connect(forget_, &QAction::triggered, this, &KeywordHistoryPanel::forgetKeyword);
    boundary_.connect(exportAll, &QAction::triggered, this, &KeywordHistoryPanel::exportStatistics);
    boundary_.connect(trends, &QAction::triggered, this, &KeywordHistoryPanel::showTrends);
}

StatisticsMonth KeywordHistoryPanel::selectedMonth() const
{
    return months_->selectedMonth();
}

bool KeywordHistoryPanel::showingCurrentMonth() const
{
    return selectedMonth() == currentMonth_;
}

void KeywordHistoryPanel::refreshMonths()
{
    // The second argument keeps the month the user had chosen selected.
    months_->setMonths(availableMonths(state_.DataDir, currentMonth_), selectedMonth());
}

void KeywordHistoryPanel::showMenu(const QPoint& globalPos, const std::optional<QString>& keyword)
{
    menuKeyword_ = keyword;
    // The forget item appears only when the menu was opened on an entry.
    forget_->setVisible(keyword.has_value());
    if (keyword)
        // An ampersand in the keyword is text, not a shortcut mark.
        //: %1 is the keyword whose searches are removed.
        forget_->setText(tr("Forget \"%1\"…").arg(QString(*keyword).replace(u'&', QLatin1String("&&"))));
    menu_->popup(globalPos);
}

void KeywordHistoryPanel::forgetKeyword()
{
    if (!menuKeyword_)
        return;
    const QString keyword = *menuKeyword_;
    // Read when the item is chosen, so the month is the one shown at that moment.
    const StatisticsMonth month = selectedMonth();
    //: %1 is the keyword, %2 the month, as "December 2026".
    if (!dialogs_.question(window(), tr("Remove every search of \"%1\" from %2? This cannot be undone.")
                                         .arg(keyword, monthTitle(month))))
        return;
    keywordHistoryOf(state_).forget(month.stamp(), keyword, newForgetId(state_.MachineName), order_);
    emit keywordForgotten();
}

QString KeywordHistoryPanel::settingsPath() const
{
    return settingsPathIn(state_.DataDir, executablePath_);
}

void KeywordHistoryPanel::setPaused(bool paused)
{
    // The check marks follow what the settings file holds.
    showPaused(paused_);
    // The triggered item has already flipped its own check; the call above set every pause item
    // back to the stored value, so if saving does not return, the marks still match the file.
    saveHistoryPaused(settingsPath(), paused);
    // Reached only after the save, so the new state is shown once it is stored.
    showPaused(paused);
}

QAction* KeywordHistoryPanel::addPauseItem(QMenu& menu)
{
    QAction* item = menu.addAction(tr("Pause keyword history"));
    item->setCheckable(true);
    item->setChecked(paused_);
    // Triggering passes the item's new checked value straight to setPaused.
    boundary_.connect(item, &QAction::triggered, this, &KeywordHistoryPanel::setPaused);
    // Keeps this item's check mark in step with later pause changes, including ones made from
    // other menus.
    connect(this, &KeywordHistoryPanel::pausedChanged, item, &QAction::setChecked);
    return item;
}

void KeywordHistoryPanel::historyChanged()
{
    refreshMonths();
    // Tells listeners to reload the counts; the signal is shared with forgetting a keyword.
    emit keywordForgotten();
}

void KeywordHistoryPanel::addMenuItem(QAction& item)
{
    // Each item goes just before the separator, so items appear in the order added, after the
    // pause item.
    menu_->insertAction(afterPause_, &item);
}

QAction* KeywordHistoryPanel::addHistoryFolderItem(QMenu& menu)
{
    // Parented to the panel; the item it returns is added to the caller's menu, not the panel's.
    auto* room = new HistoryFolderRoom(state_, order_, dialogs_, executablePath_, *this);
    connect(room, &HistoryFolderRoom::historyMoved, this, &KeywordHistoryPanel::historyChanged);
    return room->addItem(menu);
}

void KeywordHistoryPanel::showPaused(bool paused)
{
    paused_ = paused;
    pausedLabel_->setVisible(paused);
    emit pausedChanged(paused);
}

void KeywordHistoryPanel::exportStatistics()
{
    const StatisticsMonth shown = selectedMonth();
    //: %1 is the month shown, as "December 2026". The answers are Yes and No.
    const bool allMonths = dialogs_.question(
        window(), tr("Export the statistics of every month? No exports %1 alone.").arg(monthTitle(shown)));
    // A file name, which stays the same in every language.
    const QString suggestedName =
        QStringLiteral("keyword statistics %1.csv").arg(allMonths ? QStringLiteral("all months") : shown.isoMonth());
    const QString path = dialogs_.saveFileName(window(), tr("Export Statistics"), suggestedName,
                                               //: "*.csv" stays as it is.
                                               tr("CSV files (*.csv)"));
    // An empty path means the save dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    const QList<StatisticsMonth> months =
        allMonths ? availableMonths(state_.DataDir, currentMonth_) : QList<StatisticsMonth>{shown};
    exportStatisticsCsv(path, readAllMonthStatistics(state_.DataDir, months));
}

void KeywordHistoryPanel::showTrends()
{
    // Made once, on first use, as a child of the panel.
    if (trends_ == nullptr) {
        trends_ = new TrendsWindow(
            [this] {
                // The loader reads the files each time it runs, so every reload uses the current
                // counts and the month selected then.
                return keywordTrends(readAllMonthStatistics(state_.DataDir, availableMonths(state_.DataDir, currentMonth_)),
                                     selectedMonth());
            },
            dialogs_, this);
        trends_->setObjectName(QStringLiteral("Form_Trends"));
    }
    // An already visible window is reloaded in place; a hidden one is only shown.
    if (trends_->isVisible())
        trends_->reload();
    trends_->show();
    trends_->raise();
    trends_->activateWindow();
}

}  // namespace sorvanta
