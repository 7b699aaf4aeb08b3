/*
 * Wires "Compare…" in the tab bar's menu and Ctrl+Shift+Return or Enter in the keyword field to a
 * single chooser dialog. Accepting it saves the chosen positions, runs the window's own search
 * with the first, and then opens the other engines in ComparePanes with the keywords that search
 * left in the field. Slots and the panes' external links go through boundary_.
 */
#include "ui/CompareRoom.h"

#include "core/DataDir.h"
#include "core/SearchRequest.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "platform/DesktopShell.h"
#include "ui/CompareChooser.h"
#include "ui/TabList.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include <utility>

namespace sorvanta {

// chooser_ starts null, so the first offerChoice opens a dialog.
CompareRoom::CompareRoom(const Parts& parts, std::function<void(int tab)> searchWithTab, QWidget& window)
    : QObject(&window),
      field_(parts.keywordField),
      tabs_(parts.tabs),
      state_(parts.state),
      executablePath_(parts.executablePath),
      shell_(parts.shell),
      searchWithTab_(std::move(searchWithTab)),
      window_(window),
      boundary_(parts.dialogs, window),
      panes_(parts.panes),
      CompareTabs1(new QAction(&parts.tabBarMenu))
{
    parts.tabBarMenu.addSeparator();
    //: Tab bar menu item: search several engines side by side.
    CompareTabs1->setText(tr("Compare\u2026"));
    parts.tabBarMenu.addAction(CompareTabs1);
    CompareTabs1->setObjectName(QStringLiteral("CompareTabs1"));
    CompareTabs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
    CompareTabs1->setShortcutVisibleInContextMenu(true);
    // The menu's shortcut text only; the keys act in the keyword field alone.
    CompareTabs1->setShortcutContext(Qt::WidgetShortcut);
    // Both the main Return key and the keypad Enter open the chooser, and only while the keyword
    // field has focus.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | enter), &field_);
        keys->setContext(Qt::WidgetShortcut);
        boundary_.connect(keys, &QShortcut::activated, this, &CompareRoom::offerChoice);
    }
    boundary_.connect(CompareTabs1, &QAction::triggered, this, &CompareRoom::offerChoice);
    connect(&panes_, &ComparePanes::openLinkExternally, this,
            [this](const QString& address) { boundary_.run([&] { shell_.openWebAddress(address); }); });
}

QString CompareRoom::settingsPath() const
{
    return settingsPathIn(state_.DataDir, executablePath_);
}

void CompareRoom::offerChoice()
{
    if (chooser_)
        return;  // one chooser at a time
    QStringList captions;
    for (const TabEntry& tab : tabs_.tabEntries())
        captions.append(tab.caption);
    // Built from the tab count, the positions saved last time and the current tab. chooser_ is a
    // QPointer, so it becomes null once the dialog deletes itself and the next offer works again.
    chooser_ = new CompareChooser(captions, CompareChoice(tabs_.TabCount(), loadCompareTabs(settingsPath()), state_.CurrentTab),
                                  &window_);
    chooser_->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser_, &QDialog::accepted, this, [this] {
        // Read inside the accepted handler, while the dialog still exists.
        const QList<int> positions = chooser_->positions();
        boundary_.run([&] { compare(positions); });
    });
    // open() shows the dialog and returns at once; the compare runs from the accepted handler.
    chooser_->open();
}

void CompareRoom::compare(const QList<int>& positions)
{
    // Saved before the search, so the choice is remembered even when the search leaves no
    // keywords.
    saveCompareTabs(settingsPath(), positions);
    searchWithTab_(positions.first());
    // The keywords as the search left them, an engine keyword taken off.
    const QString keywords = field_.text();
    // With no keywords, only the window's own search has run and no panes open.
    if (keywords.isEmpty())
        return;
    const QList<TabEntry> entries = tabs_.tabEntries();
    QList<PaneEngine> others;
    // The first position belongs to the window's search; each remaining one gets a pane. value()
    // yields a default TabEntry for a position past the list.
    for (const int position : positions.mid(1))
        others.append({entries.value(position).caption, buildSearchRequest(entries.value(position), keywords)});
    // The main pane is named after the tab the state reports as current once searchWithTab_ has
    // run.
    panes_.open(entries.value(state_.CurrentTab).caption, others);
}

}  // namespace sorvanta
