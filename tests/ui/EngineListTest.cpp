/*
 * Checks the tab bar's context menu: editing the tab under the pointer, and the question asked
 * when an address has no TEST. It also covers importing a tab list or an OpenSearch description,
 * exporting tabs, and adding an engine that the loaded page declares. EngineFixture opens the menu
 * by sending a context-menu event straight to the bar and triggers items by object name. f.dialogs
 * records informations, questions, errors and file-dialog titles, and hands back the answers and
 * file paths a test gives it. Code that works inside a dialog is queued with QTimer::singleShot(0)
 * before the menu item is chosen, so it runs while that dialog is showing.
 */
#include "MainWindowFixture.h"
#include "ui/Unit2.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using sorvanta::PageSearchEngine;
using sorvanta::TForm1;
using sorvanta::TForm_AddTab;

namespace {

// Expected word for word in dialogs.questions whenever an address without TEST is accepted with
// Ok.
const QString kNoTestQuestion
    = QStringLiteral("This address has no TEST, so your keywords will not reach the engine. Keep it anyway?");

struct EngineFixture : MainWindowFixture {
    // The Add and Edit dialogs are both TForm_AddTab, so they are told apart by object name
    // ("Form_AddTab" or "Form_EditTab").
    TForm_AddTab* dialog(const char* name) const { return find<TForm_AddTab>(name); }
    static QLineEdit* field(TForm_AddTab* dialog, const char* name)
    {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    }
    static void press(TForm_AddTab* dialog, const char* button)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    // Tab texts in bar order, which the tests compare whole to check both order and count.
    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < tabBar()->count(); ++i)
            texts << tabBar()->tabText(i);
        return texts;
    }

    // Opens the tab bar's menu with a right click at `at` and returns it.
    QMenu* openMenu(const QPoint& at) const
    {
        // The global position is mapped from `at` so the menu pops up where a real right click at
        // that point would place it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, tabBar()->mapToGlobal(at));
        QApplication::sendEvent(tabBar(), &request);
        auto* menu = find<QMenu>("TabBar_Menu");
        // qFatal stops the whole run here; otherwise a menu that never opened would be returned
        // and the later item lookups would mean nothing.
        if (!menu->isVisible())
            qFatal("the tab bar menu did not open");
        return menu;
    }

    // Chooses the menu item named `item`, as a click on it does.
    static void choose(QMenu* menu, const char* item)
    {
        // Hidden or disabled items abort the run, so a test can never trigger an item the user
        // could not click. The menu is closed before the action is triggered, as it is after a
        // real click.
        QAction* action = menu->findChild<QAction*>(QLatin1String(item));
        if (action == nullptr || !action->isVisible() || !action->isEnabled())
            qFatal("no item %s to choose", item);
        menu->close();
        action->trigger();
    }

    void search(const QString& keywords) const
    {
        find<QLineEdit>("LE_KeywordsSearch")->setText(keywords);
        find<QPushButton>("Button_Search")->click();
    }
};

}  // namespace

class EngineListTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the answers to the no-TEST question, whether the dialog is left with Cancel,
    // the second tab's address afterwards, and how many times the question must be asked.
    void editTab_data()
    {
        QTest::addColumn<QString>("typedAddress");
        QTest::addColumn<QList<bool>>("answers");      // to the no-TEST question
        QTest::addColumn<bool>("cancel");              // Cancel instead of Ok, or after an Ok that stayed
        QTest::addColumn<QString>("address");          // of the second tab afterwards
        QTest::addColumn<int>("questions");

        const QString fresh = QStringLiteral("http://127.0.0.1/new?q=TEST");
        QTest::newRow("Ok changes it") << fresh << QList<bool>{} << false << fresh << 0;
        QTest::newRow("Cancel keeps it") << fresh << QList<bool>{} << true << "http://127.0.0.1/b?q=TEST" << 0;
        // The answer Yes keeps an address without TEST, and it is asked exactly once.
        QTest::newRow("no TEST, kept") << "http://127.0.0.1/new" << QList<bool>{true} << false
                                       << "http://127.0.0.1/new" << 1;
        // The answer No returns to the dialog with the old address still saved, so Cancel then
        // leaves the tab as it was.
        QTest::newRow("no TEST, back to the dialog")
            << "http://127.0.0.1/new" << QList<bool>{false} << true << "http://127.0.0.1/b?q=TEST" << 1;
    }
    void editTab()
    {
        QFETCH(QString, typedAddress);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, cancel);
        QFETCH(QString, address);
        QFETCH(int, questions);
        EngineFixture f;
        f.writeThreeEngines();
        TForm1& form = f.startActive();
        f.dialogs.answers = answers;
        const bool changes = !cancel;

        bool shownFilled = false;
        bool stayedAfterOk = false;
        // Queued before the menu item is chosen, so it runs with the Edit dialog already open. It
        // first checks that the dialog was filled from the second tab.
        QTimer::singleShot(0, &form, [&] {
            TForm_AddTab* edit = f.dialog("Form_EditTab");
            shownFilled = edit->isVisible() && edit->windowTitle() == QStringLiteral("Edit Tab")
                && f.field(edit, "LE_TabName")->text() == QStringLiteral("Beta")
                && f.field(edit, "LE_Address")->text() == QStringLiteral("http://127.0.0.1/b?q=TEST");
            f.field(edit, "LE_TabName")->setText(QStringLiteral("Beta 2"));
            f.field(edit, "LE_Address")->setText(typedAddress);
            // Ok is pressed only when a change is expected or a question must be asked; the
            // "Cancel keeps it" row never presses it. stayedAfterOk shows whether a No answer kept
            // the dialog open.
            if (questions > 0 || changes) {
                f.press(edit, "Button_OK");
                stayedAfterOk = edit->isVisible();
            }
            // Any dialog still open is closed with Cancel, so the menu item's call can return to
            // the test.
            if (edit->isVisible())
                f.press(edit, "Button_Cancel");
        });
        // The centre of tab 1's rectangle puts the pointer on Beta, which is the tab the Edit item
        // acts on.
        f.choose(f.openMenu(f.tabBar()->tabRect(1).center()), "EditTab1");

        QVERIFY(shownFilled);
        // The dialog may stay open after Ok only when the question was answered No.
        QCOMPARE(stayedAfterOk, questions > 0 && !changes);
        // QStringList(n, text) holds n copies, so this also checks that the question was not asked
        // when the address had TEST.
        QCOMPARE(f.dialogs.questions, QStringList(questions, kNoTestQuestion));
        QCOMPARE(f.captions(), (QStringList{"Alpha", changes ? "Beta 2" : "Beta", "Gamma"}));
        QCOMPARE(form.searchState().TabAddresses[1], address);
        // Editing neither switches the current tab nor loads anything.
        QCOMPARE(f.tabBar()->currentIndex(), 0);
        QVERIFY(f.browser->requests.isEmpty());

        f.find<QLineEdit>("LE_KeywordsSearch")->setText(QStringLiteral("k"));
        f.pressTab(1);
        // The search replaces TEST with the keywords: ".../new?q=TEST" becomes ".../new?q=k". An
        // address kept without TEST is loaded unchanged, because replace finds nothing to change.
        QCOMPARE(f.browser->navigations(), QStringList{QString(address).replace(QStringLiteral("TEST"), "k")});
        QVERIFY(form.close());
        // The second tab is saved under the 1-based key tab_address_2.
        QVERIFY(f.readFile(f.settingsPath()).contains("tab_address_2=" + address.toUtf8() + "\r\n"));
    }

    void editTabNeedsATabUnderThePointer()
    {
        EngineFixture f;
        f.writeThreeEngines();
        f.startActive();
        // A point 5 pixels from the bar's right end lies past the three tabs, so there is no tab
        // under the pointer and the Edit item is disabled.
        QMenu* menu = f.openMenu(QPoint(f.tabBar()->width() - 5, 10));
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("EditTab1"))->isEnabled());
        menu->close();
    }

    void addTabAsksAboutAnAddressWithoutTest_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("Yes adds it") << true;
        QTest::newRow("No adds nothing") << false;
    }
    // The bar starts empty here, so TabCount is 1 after Yes and 0 after No. The typed address
    // stays in the field either way.
    void addTabAsksAboutAnAddressWithoutTest()
    {
        QFETCH(bool, keep);
        EngineFixture f;
        TForm1& form = f.startActive();
        f.dialogs.answers = {keep};
        TForm_AddTab* add = f.dialog("Form_AddTab");
        f.field(add, "LE_TabName")->setText(QStringLiteral("Home"));
        f.field(add, "LE_Address")->setText(QStringLiteral("http://127.0.0.1/"));
        f.press(add, "Button_OK");
        QCOMPARE(f.dialogs.questions, QStringList{kNoTestQuestion});
        QCOMPARE(form.TabCount(), keep ? 1 : 0);
        QCOMPARE(f.field(add, "LE_Address")->text(), QStringLiteral("http://127.0.0.1/"));
    }

    void importTellsWhatItAdded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("captions");

        // "B" has the same address as Beta, and it is the one entry counted as skipped. Delta and
        // Eps are added after the existing tabs.
        QTest::newRow("tab list")
            << QByteArray("[Tamrin SETTINGS]\r\n#_tabs=3\r\ntab_name_1=Delta\r\ntab_address_1=http://127.0.0.1/d?q=TEST\r\n"
                          "tab_name_2=B\r\ntab_address_2=http://127.0.0.1/b?q=TEST\r\n"
                          "tab_name_3=Eps\r\ntab_address_3=http://127.0.0.1/e?q=TEST\r\n")
            << "2 tabs added, 1 skipped (already on the bar)."
            << QStringList{"Alpha", "Beta", "Gamma", "Delta", "Eps"};
        // An OpenSearch description becomes one tab named by its ShortName.
        QTest::newRow("description")
            << QByteArray("<OpenSearchDescription><ShortName>Zed"
                          "</ShortName><Url type=\"text/html\" template=\"http://127.0.0.1/z?q={searchTerms}\"/>"
                          "</OpenSearchDescription>")
            << "1 tab added." << QStringList{"Alpha", "Beta", "Gamma", "Zed"};
    }
    void importTellsWhatItAdded()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(QStringList, captions);
        EngineFixture f;
        f.writeThreeEngines();
        f.startActive();
        const QString path = f.path(QStringLiteral("engines.import"));
        f.writeFile(path, file);
        // The recorded file dialog returns this path as the user's choice.
        f.dialogs.files = {path};
        f.choose(f.openMenu(f.tabBar()->tabRect(0).center()), "ImportTabs1");
        // The file dialog is titled "Import Tabs".
        QCOMPARE(f.dialogs.fileTitles, QStringList{"Import Tabs"});
        QCOMPARE(f.dialogs.informations, QStringList{message});
        QCOMPARE(f.captions(), captions);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void exportedTabsImportIntoAFreshCopy()
    {
        EngineFixture f;
        f.writeThreeEngines();
        f.startActive();
        // A file name with a space checks that such a path survives both export and import.
        const QString exported = f.path(QStringLiteral("my tabs.ini"));
        f.dialogs.files = {exported};
        f.choose(f.openMenu(f.tabBar()->tabRect(0).center()), "ExportTabs1");
        QVERIFY(f.dialogs.errors.isEmpty());
        // The export uses the settings file's own layout, so it starts with the tab count and
        // tabs_bottom.
        QVERIFY(f.readFile(exported).startsWith("[Tamrin SETTINGS]\r\n#_tabs=3\r\ntabs_bottom=0\r\ntab_name_1=Alpha\r\n"));

        EngineFixture fresh;
        fresh.startActive();
        // Clears anything recorded while the fresh window started, so only the import's message is
        // compared.
        fresh.dialogs.informations.clear();
        fresh.dialogs.files = {exported};
        // The fresh bar has no tabs, so any point on it serves.
        fresh.choose(fresh.openMenu(QPoint(50, 10)), "ImportTabs1");
        QCOMPARE(fresh.dialogs.informations, QStringList{"3 tabs added."});
        QCOMPARE(fresh.captions(), (QStringList{"Alpha", "Beta", "Gamma"}));
        // After the import the first tab is current, and a search goes to Alpha's address.
        QCOMPARE(fresh.tabBar()->currentIndex(), 0);
        fresh.search(QStringLiteral("k"));
        QCOMPARE(fresh.browser->navigations(), QStringList{"http://127.0.0.1/a?q=k"});
    }

    void cancelledFileChoiceDoesNothing()
    {
        EngineFixture f;
        f.writeThreeEngines();
        f.startActive();
        // No files were given, so both file choices come back cancelled. Both dialogs are shown,
        // but nothing is reported or changed.
        f.choose(f.openMenu(f.tabBar()->tabRect(0).center()), "ImportTabs1");
        f.choose(f.openMenu(f.tabBar()->tabRect(0).center()), "ExportTabs1");
        QCOMPARE(f.dialogs.fileTitles, (QStringList{"Import Tabs", "Export Tabs"}));
        QVERIFY(f.dialogs.informations.isEmpty());
        QVERIFY(f.dialogs.errors.isEmpty());
        QCOMPARE(f.captions().size(), 3);
    }

    void pageEngineOpensAddTabFilled()
    {
        EngineFixture f;
        TForm1& form = f.startActive();
        // engines lists what the page declares, as a title and a description URL. descriptions
        // maps each URL to the body a fetch of it returns.
        const QUrl description(QStringLiteral("http://127.0.0.1:8080/osd.xml"));
        f.browser->engines = {{QStringLiteral("Local Books"), description}};
        f.browser->descriptions[description]
            = "<OpenSearchDescription><ShortName>Books</ShortName>"
              "<Url type=\"text/html\" template=\"/find?q={searchTerms}&amp;page={startPage?}\"/>"
              "</OpenSearchDescription>";

        QMenu* menu = f.openMenu(QPoint(50, 10));
        auto* offer = menu->findChild<QAction*>(QStringLiteral("AddSearchEngine1"));
        QVERIFY(offer != nullptr);
        // The menu item uses the declared title "Local Books", while the dialog below is filled
        // from the ShortName "Books".
        QCOMPARE(offer->text(), QStringLiteral("Add \"Local Books\" as a Search Engine\u2026"));
        QString shownName;
        QString shownAddress;
        // Ok adds the tab, and Cancel is pressed too in case Ok left the dialog open.
        QTimer::singleShot(0, &form, [&] {
            TForm_AddTab* add = f.dialog("Form_AddTab");
            shownName = f.field(add, "LE_TabName")->text();
            shownAddress = f.field(add, "LE_Address")->text();
            f.press(add, "Button_OK");
            f.press(add, "Button_Cancel");
        });
        f.choose(menu, "AddSearchEngine1");
        QCOMPARE(shownName, QStringLiteral("Books"));
        QCOMPARE(shownAddress, QStringLiteral("http://127.0.0.1:8080/find?q=TEST"));
        QCOMPARE(f.captions(), QStringList{"Books"});
        QVERIFY(f.dialogs.errors.isEmpty());

        // The page's own menu asks through the browser: the same filled dialog.
        shownName.clear();
        // The name is cleared so that reading "Books" again proves the dialog was filled a second
        // time.
        f.field(f.dialog("Form_AddTab"), "LE_TabName")->clear();
        QTimer::singleShot(0, &form, [&] {
            TForm_AddTab* add = f.dialog("Form_AddTab");
            shownName = f.field(add, "LE_TabName")->text();
            f.press(add, "Button_Cancel");
        });
        // A request from the page's own menu arrives as this browser signal and opens the same
        // filled dialog.
        emit f.browser->addSearchEngineRequested(f.browser->engines[0]);
        QCOMPARE(shownName, QStringLiteral("Books"));

        // Another page declares nothing: the offer goes.
        f.browser->engines.clear();
        menu = f.openMenu(QPoint(50, 10));
        // The item is removed outright, not just disabled.
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("AddSearchEngine1")) == nullptr);
        menu->close();
    }

    void pageEngineThatCannotBeAddedIsExplained_data()
    {
        QTest::addColumn<QByteArray>("description");  // empty: the fetch fails
        QTest::addColumn<QString>("reason");

        // With no entry in descriptions the fetch fails, and the error carries the "404 Not Found"
        // reason.
        QTest::newRow("fetch fails") << QByteArray() << "could not be fetched: 404 Not Found";
        QTest::newRow("POST only") << QByteArray("<OpenSearchDescription><ShortName>P</ShortName><Url type=\"text/html\" "
                                                 "method=\"post\" template=\"/p?q={searchTerms}\"/></OpenSearchDescription>")
                                   << "only takes POST";
    }
    void pageEngineThatCannotBeAddedIsExplained()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, reason);
        EngineFixture f;
        TForm1& form = f.startActive();
        const QUrl address(QStringLiteral("http://127.0.0.1:8080/osd.xml"));
        // The engine declares no title, so the menu item falls back to the host of its description
        // URL.
        f.browser->engines = {{QString(), address}};
        if (!description.isEmpty())
            f.browser->descriptions[address] = description;
        QMenu* menu = f.openMenu(QPoint(50, 10));
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("AddSearchEngine1"))->text(),
                 QStringLiteral("Add \"127.0.0.1\" as a Search Engine\u2026"));
        f.choose(menu, "AddSearchEngine1");
        QCOMPARE(f.dialogs.errors.size(), 1);
        // Exactly one error, naming the reason; no Add dialog is shown and no tab is added.
        QVERIFY2(f.dialogs.errors[0].contains(reason), qPrintable(f.dialogs.errors[0]));
        QVERIFY(!f.dialog("Form_AddTab")->isVisible());
        QCOMPARE(form.TabCount(), 0);
    }
};

QTEST_MAIN(EngineListTest)
#include "EngineListTest.moc"
