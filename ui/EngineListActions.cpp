/*
 * Adds the tab menu's engine-list items and carries out what they ask. prepare must run before
 * each opening of the menu: it records the tab under the pointer for Edit Tab and replaces the
 * items for the engines the shown page declares, which sit just above the separator before Export
 * and Import. Choosing such an item, or the browser's own request, fetches the engine's
 * description asynchronously and fills the add dialog with it. Every handler runs inside the error
 * boundary, so a thrown failure becomes an error box.
 */
#include "ui/EngineListActions.h"

#include "core/AppError.h"
#include "core/OpenSearchDescription.h"
#include "core/TabListFile.h"
#include "platform/ContextSearch.h"
#include "platform/UserDialogs.h"
#include "platform/WebView.h"
#include "ui/TabList.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace sorvanta {

EngineListActions::EngineListActions(TabList& tabs, QWidget& window, QMenu& menu, WebView& browser,
                                     TForm_AddTab& addDialog, UserDialogs& dialogs, DesktopShell& shell)
    : QObject(&window),
      tabs_(tabs),
      window_(window),
      menu_(menu),
      browser_(browser),
      addDialog_(addDialog),
      dialogs_(dialogs),
      boundary_(dialogs, window)
{
    // Editing uses its own dialog, parented to the window so Qt deletes it with the window; adding
    // page engines uses the dialog passed in.
    Form_EditTab = new TForm_AddTab(tabs, dialogs, shell, TForm_AddTab::Purpose::Edit, &window);

    EditTab1 = new QAction(tr("Edit Tab…"), &menu);
    EditTab1->setObjectName(QStringLiteral("EditTab1"));
    // Edit Tab goes directly above the list's delete item.
    menu.insertAction(&tabs.deleteTabAction(), EditTab1);
    enginesEnd_ = menu.addSeparator();
    ExportTabs1 = menu.addAction(tr("Export Tabs…"));
    ExportTabs1->setObjectName(QStringLiteral("ExportTabs1"));
    ImportTabs1 = menu.addAction(tr("Import Tabs…"));
    ImportTabs1->setObjectName(QStringLiteral("ImportTabs1"));

    connect(&browser, &WebView::addSearchEngineRequested, this,
            [this](const PageSearchEngine& engine) { boundary_.run([&] { addPageEngine(engine); }); });
    boundary_.connect(EditTab1, &QAction::triggered, this, &EngineListActions::editTab);
    boundary_.connect(ExportTabs1, &QAction::triggered, this, &EngineListActions::exportTabs);
    boundary_.connect(ImportTabs1, &QAction::triggered, this, &EngineListActions::importTabs);
}

void EngineListActions::prepare(int tabUnderPointer)
{
    tabUnderPointer_ = tabUnderPointer;
    EditTab1->setEnabled(tabUnderPointer_ >= 0);

    // Old engine items are deleted on every opening, so repeated openings never pile up stale
    // ones.
    qDeleteAll(pageEngines_);
    pageEngines_.clear();
    const QList<PageSearchEngine> engines = browser_.pageSearchEngines();
    for (const PageSearchEngine& engine : engines) {
        auto* item = new QAction(addSearchEngineCaption(engine), &menu_);
        // Names run from 1: the first engine's item is AddSearchEngine1.
        item->setObjectName(QStringLiteral("AddSearchEngine%1").arg(pageEngines_.size() + 1));
        menu_.insertAction(enginesEnd_, item);
        // The engine is captured by value, so each item keeps its own copy.
        connect(item, &QAction::triggered, this, [this, engine] { boundary_.run([&] { addPageEngine(engine); }); });
        pageEngines_.append(item);
    }
}

void EngineListActions::editTab()
{
    // The index is the one recorded by prepare; the range check also turns away -1, no tab under
    // the pointer.
    const int index = tabUnderPointer_;
    const QList<TabEntry> tabs = tabs_.tabEntries();
    if (index < 0 || index >= tabs.size())
        return;
    if (const auto changed = Form_EditTab->edit(index, tabs[index]))
        tabs_.changeTab(index, *changed);
}

void EngineListActions::addPageEngine(const PageSearchEngine& engine)
{
    const QUrl address = engine.descriptionAddress;
    // The answer comes later; the guard lets the callback drop it when this object is gone by
    // then.
    QPointer<EngineListActions> alive(this);
    browser_.fetchDescription(address, [alive, address](const QByteArray& text, const QString& failure) {
        if (!alive)
            return;
        alive->boundary_.run([&] {
            // A fetch failure is thrown as an AppError so the boundary shows it as an error box
            // and nothing is added.
            if (!failure.isEmpty()) {
                //: %1 is the description's address, %2 why it could not be fetched.
                throw AppError(tr("The search engine description %1 could not be fetched: %2")
                                   .arg(address.toDisplayString(), failure));
            }
            alive->addDialog_.fill(parseOpenSearchDescription(text, address));
            // The answer may come while the dialog is already open; it then just shows the engine.
            if (!alive->addDialog_.isVisible())
                alive->addDialog_.exec();
        });
    });
}

void EngineListActions::exportTabs()
{
    // The suggested name is a file name, which stays the same in every language.
    const QString path = dialogs_.saveFileName(&window_, tr("Export Tabs"), QStringLiteral("tabs.ini"),
                                               //: The patterns in brackets stay as they are.
                                               tr("Tab lists (*.ini);;All files (*)"));
    if (path.isEmpty())
        return;
    TabSettings settings;
    settings.tabs = tabs_.tabEntries();
    settings.tabsBottom = tabs_.tabsBottom();
    writeFreshSettings(path, settings);
}

void EngineListActions::importTabs()
{
    const QString path = dialogs_.openFileName(
        &window_, tr("Import Tabs"),
        //: The patterns in brackets stay as they are.
        tr("Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)"));
    if (path.isEmpty())
        return;
    // The current addresses and keywords are handed to planImport, which decides what the file
    // adds; only its added entries are appended.
    QStringList onBar;
    QStringList keywords;
    for (const TabEntry& tab : tabs_.tabEntries()) {
        onBar << tab.address;
        keywords << tab.keyword;
    }
    const ImportPlan plan = planImport(onBar, readTabList(path), keywords);
    for (const TabEntry& tab : plan.added)
        tabs_.appendTab(tab);
    dialogs_.information(&window_, importSummary(plan));
}

}  // namespace sorvanta
