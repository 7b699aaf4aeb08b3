/*
 * Tests the main window's tab bar, its Add Tab dialog and the settings file, on top of
 * MainWindowFixture, whose recorders keep the browser's requests, the dialogs' messages and the
 * shell's browser starts. TabsFixture adds helpers that find dialog and window controls by object
 * name and drive them the way a user would. Searches show up as f.browser navigations, made from
 * the selected tab's address with TEST replaced by the keywords. Settings are checked as a round
 * trip: closing the window writes the file, and a second fixture copies those bytes and starts
 * again. The three engines Alpha, Beta and Gamma lead to the a, b and c addresses.
 */
#include "MainWindowFixture.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using sorvanta::TForm1;
using sorvanta::TForm_AddTab;

namespace {

struct TabsFixture : MainWindowFixture {
    // Looked up again on each call; the dialog exists before it is first shown, so fields can be
    // filled while it is hidden.
    TForm_AddTab* dialog() const { return find<TForm_AddTab>("Form_AddTab"); }
    QLineEdit* dialogField(const char* name) const { return dialog()->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* dialogButton(const char* name) const
    {
        return dialog()->findChild<QPushButton*>(QLatin1String(name));
    }

    // Reads the tab bar's own texts, so a caption with "&" comes back doubled as "&&".
    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < tabBar()->count(); ++i)
            texts << tabBar()->tabText(i);
        return texts;
    }

    void closeTab(int index) const
    {
        // Each tab's close button sits on its LeftSide.
        QTest::mouseClick(tabBar()->tabButton(index, QTabBar::LeftSide), Qt::LeftButton);
    }

    void search(const QString& keywords) const
    {
        find<QLineEdit>("LE_KeywordsSearch")->setText(keywords);
        find<QPushButton>("Button_Search")->click();
    }

    // Fills the fields and clicks OK once; this works whether or not the dialog is shown, and OK
    // can then be clicked again with the same texts.
    void addTab(const QString& caption, const QString& address) const
    {
        dialogField("LE_TabName")->setText(caption);
        dialogField("LE_Address")->setText(address);
        QTest::mouseClick(dialogButton("Button_OK"), Qt::LeftButton);
    }

    // Builds E1..E<count> with addresses ending /1?q=TEST, /2?q=TEST and so on; engines(2) gives
    // two pairs, and a count of 0 gives an empty list.
    QList<std::pair<QString, QString>> engines(int count) const
    {
        QList<std::pair<QString, QString>> tabs;
        for (int n = 1; n <= count; ++n)
            tabs.append({QStringLiteral("E%1").arg(n), QStringLiteral("http://127.0.0.1/%1?q=TEST").arg(n)});
        return tabs;
    }
};

}  // namespace

class TabsAndSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void startWithoutSettingsSaysSoAndSavesAnEmptyTable()
    {
        TabsFixture f;
        TForm1& form = f.startActive();
        // With no settings file there is one information message, no tabs, and the bar at the top.
        QCOMPARE(f.dialogs.informations, QStringList{"You have no TABS configured !"});
        QCOMPARE(form.TabCount(), 0);
        QCOMPARE(f.tabBar()->count(), 0);
        QVERIFY(!f.find<QCheckBox>("CB_TabBarPosition")->isChecked());
        QCOMPARE(f.tabBar()->shape(), QTabBar::RoundedNorth);

        QVERIFY(form.close());
        // Closing saves exact CRLF bytes: the section header, a tab count of 0 and the
        // bar-at-bottom flag as 0.
        QCOMPARE(f.readFile(f.settingsPath()), QByteArray("[Tamrin SETTINGS]\r\n#_tabs=0\r\ntabs_bottom=0\r\n"));
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void pressOnAnEmptyBarDoesNothing()
    {
        TabsFixture f;
        f.startActive();
        f.find<QLineEdit>("LE_KeywordsSearch")->setText(QStringLiteral("k"));
        // A click at x=100 hits no tab when there are none, so it must neither search nor report
        // an error.
        QTest::mouseClick(f.tabBar(), Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(f.browser->requests.isEmpty());
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void pressOnTheEmptyPartSearchesAgainWithTheSelectedTab()
    {
        TabsFixture f;
        f.writeThreeEngines();
        f.startActive();
        f.find<QLineEdit>("LE_KeywordsSearch")->setText(QStringLiteral("k"));
        // Pressing tab 1 searches once; the click on the bar's empty right end and the click on
        // TabBarDock each search again, giving three equal navigations.
        f.pressTab(1);
        QTest::mouseClick(f.tabBar(), Qt::LeftButton, {}, QPoint(f.tabBar()->width() - 5, 10));
        QTest::mouseClick(f.find<QWidget>("TabBarDock"), Qt::LeftButton, {}, QPoint(2, 10));
        QCOMPARE(f.browser->navigations(), QStringList(3, "http://127.0.0.1/b?q=k"));
        QCOMPARE(f.tabBar()->currentIndex(), 1);
    }

    void settingsComeBackAfterAClose()
    {
        TabsFixture f;
        // The final true puts the bar at the bottom, which shows as RoundedSouth and a checked
        // box.
        f.writeSettings({{QStringLiteral("A&B"), QStringLiteral("http://127.0.0.1/ab?q=TEST")},
                         {QStringLiteral("Two"), QStringLiteral("http://127.0.0.1/two?q=TEST")}},
                        true);
        TForm1& form = f.startActive();
        QVERIFY(f.dialogs.informations.isEmpty());
        QVERIFY(f.find<QCheckBox>("CB_TabBarPosition")->isChecked());
        QCOMPARE(f.tabBar()->shape(), QTabBar::RoundedSouth);
        QCOMPARE(f.captions(), (QStringList{"A&&B", "Two"}));  // shown as typed, not as a shortcut
        f.addTab(QStringLiteral("Three"), QStringLiteral("http://127.0.0.1/three?q=TEST"));
        QVERIFY(form.close());

        TabsFixture again;
        // The second fixture gets the first one's saved bytes, so it starts from what the close
        // just wrote.
        MainWindowFixture::writeFile(again.settingsPath(), MainWindowFixture::readFile(f.settingsPath()));
        TForm1& next = again.startActive();
        QCOMPARE(next.TabCount(), 3);
        QCOMPARE(again.captions(), (QStringList{"A&&B", "Two", "Three"}));
        QCOMPARE(again.tabBar()->shape(), QTabBar::RoundedSouth);
        again.pressTab(2);
        again.search(QStringLiteral("k"));
        // The third tab was added in the dialog, and its address survives the save and load.
        QCOMPARE(again.browser->navigations(), QStringList{"http://127.0.0.1/three?q=k"});
    }

    void unwritableSettingsKeepTheWindowOpen()
    {
        TabsFixture f;
        // A directory at the settings path makes writing fail, so close is refused and one error
        // names the path.
        QVERIFY(QDir().mkdir(f.settingsPath()));
        TForm1& form = f.startActive();
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].startsWith("Unable to write to " + f.settingsPath()),
                 qPrintable(f.dialogs.errors[0]));
    }

    void addTabMenuShowsTheDialogUntilCancel()
    {
        TabsFixture f;
        TForm1& form = f.startActive();
        bool seenModal = false;
        // trigger() must not return before the dialog closes: the zero timer fires inside the
        // dialog's own loop, sees it modal, clicks OK twice, then Cancel.
        QTimer::singleShot(0, &form, [&] {
            seenModal = f.dialog()->isVisible() && f.dialog()->isModal();
            f.addTab(QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST"));
            QTest::mouseClick(f.dialogButton("Button_OK"), Qt::LeftButton);
            QTest::mouseClick(f.dialogButton("Button_Cancel"), Qt::LeftButton);
        });
        f.find<QAction>("AddTab1")->trigger();

        QVERIFY(seenModal);
        QVERIFY(!f.dialog()->isVisible());
        QCOMPARE(f.captions(), (QStringList{"Local", "Local"}));
        QCOMPARE(form.searchState().TabAddresses[0], QStringLiteral("http://127.0.0.1/s?q=TEST"));
        QCOMPARE(form.searchState().TabAddresses[1], QStringLiteral("http://127.0.0.1/s?q=TEST"));
        // Adding tabs neither changes the selection nor starts a search.
        QCOMPARE(f.tabBar()->currentIndex(), 0);
        QVERIFY(f.browser->requests.isEmpty());
        // Shown again, it keeps the texts of its last use.
        QCOMPARE(f.dialogField("LE_TabName")->text(), QStringLiteral("Local"));

        f.search(QStringLiteral("k"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=k"});
    }

    // Two OK clicks from 28, 29 or 30 tabs always end at 30, with one information message for each
    // refused click.
    void okStopsAtThirtyTabs_data()
    {
        QTest::addColumn<int>("startTabs");
        QTest::addColumn<int>("tabsAfterTwoOks");
        QTest::addColumn<int>("refusals");
        QTest::newRow("28: both fit") << 28 << 30 << 0;
        QTest::newRow("29: the second is refused") << 29 << 30 << 1;
        QTest::newRow("30: both are refused") << 30 << 30 << 2;
    }
    void okStopsAtThirtyTabs()
    {
        QFETCH(int, startTabs);
        QFETCH(int, tabsAfterTwoOks);
        QFETCH(int, refusals);
        TabsFixture f;
        f.writeSettings(f.engines(startTabs));
        TForm1& form = f.startActive();
        f.addTab(QStringLiteral("More"), QStringLiteral("http://127.0.0.1/more?q=TEST"));
        QTest::mouseClick(f.dialogButton("Button_OK"), Qt::LeftButton);
        QCOMPARE(form.TabCount(), tabsAfterTwoOks);
        QCOMPARE(f.tabBar()->count(), tabsAfterTwoOks);
        QCOMPARE(f.dialogs.informations.size(), refusals);
        if (refusals > 0)
            QCOMPARE(f.dialogs.informations[0], QStringLiteral("The maximum of 30 tabs is reached."));
    }

    void dialogIsLaidOutAndTakesNoEnterOrEscape()
    {
        TabsFixture f;
        f.startActive();
        TForm_AddTab* dialog = f.dialog();
        // The dialog's title, fixed size, position and control geometry are checked by pixel.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Tab [max = 30]"));
        QCOMPARE(dialog->pos(), QPoint(488, 201));
        QCOMPARE(dialog->minimumSize(), QSize(515, 216));
        QCOMPARE(dialog->maximumSize(), QSize(515, 216));
        QCOMPARE(f.dialogField("LE_Address")->geometry(), QRect(64, 40, 435, 19));
        QCOMPARE(f.dialogButton("Button_StartIE")->geometry(), QRect(424, 8, 75, 19));
        auto* note = dialog->findChild<QTextBrowser*>(QStringLiteral("Note"));
        QVERIFY(note->toPlainText().contains("http://www.example.com/search?tb=example&query=TEST"));
        // The note's example address is shown as text, and following links is switched off both
        // inside the browser and outside it.
        QVERIFY(!note->openLinks());
        QVERIFY(!note->openExternalLinks());

        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), f.dialogField("LE_TabName"));
        // Return and Escape on the name field neither accept nor close the dialog, and add no tab.
        QTest::keyClick(f.dialogField("LE_TabName"), Qt::Key_Return);
        QTest::keyClick(f.dialogField("LE_TabName"), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.tabBar()->count(), 0);

        // The StartIE button counts one browser start in the fake shell and leaves the dialog
        // open.
        QTest::mouseClick(f.dialogButton("Button_StartIE"), Qt::LeftButton);
        QCOMPARE(f.shell.browserStarts, 1);
        QVERIFY(dialog->isVisible());
        dialog->close();
        QVERIFY(!dialog->isVisible());
    }

    void movedTabsKeepTheirEngines()
    {
        TabsFixture f;
        f.writeThreeEngines();
        f.startActive();
        // Drag Alpha over Beta and Gamma to the end of the row; the press chose Alpha.
        const QPoint from = f.tabBar()->tabRect(0).center();
        const QPoint to = f.tabBar()->tabRect(2).center() + QPoint(5, 0);
        QTest::mousePress(f.tabBar(), Qt::LeftButton, {}, from);
        // Ten small moves rather than one jump, so the bar gets a run of move events while the
        // button is held.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(f.tabBar(), from + (to - from) * step / 10);
        QTest::mouseRelease(f.tabBar(), Qt::LeftButton, {}, to);
        // Retried until it holds, since the reorder may settle after the release.
        QTRY_COMPARE(f.captions(), (QStringList{"Beta", "Gamma", "Alpha"}));

        QVERIFY(f.browser->requests.isEmpty());
        f.search(QStringLiteral("k"));
        f.pressTab(0);
        // The search after the drag still uses Alpha's address a; pressing index 0, now Beta,
        // searches b, so engines travel with their tabs.
        QCOMPARE(f.browser->navigations(), (QStringList{"http://127.0.0.1/a?q=k", "http://127.0.0.1/b?q=k"}));
    }

    void closedTabsTakeTheirEnginesAlong()
    {
        TabsFixture f;
        f.writeThreeEngines();
        TForm1& form = f.startActive();
        f.pressTab(1);
        f.browser->requests.clear();

        // Closing the selected tab hands the selection to the right neighbour without searching.
        f.closeTab(1);  // the selected Beta: Gamma to its right takes over
        QCOMPARE(f.captions(), (QStringList{"Alpha", "Gamma"}));
        QCOMPARE(f.tabBar()->currentIndex(), 1);
        QVERIFY(f.browser->requests.isEmpty());
        f.search(QStringLiteral("k"));

        f.closeTab(0);  // an unselected tab: Gamma stays selected
        QCOMPARE(f.captions(), QStringList{"Gamma"});
        f.search(QStringLiteral("j"));
        QCOMPARE(f.browser->navigations(), (QStringList{"http://127.0.0.1/c?q=k", "http://127.0.0.1/c?q=j"}));

        QVERIFY(form.close());
        const QByteArray saved = f.readFile(f.settingsPath());
        // After the closes one tab is saved, numbered from 1, with its address still holding TEST.
        QVERIFY2(saved.contains("#_tabs=1\r\n") && saved.contains("tab_name_1=Gamma\r\ntab_address_1=http://127.0.0.1/c?q=TEST"),
                 saved.constData());
    }

    void rightClickOffersTheMenuAndKeepsTheSelection()
    {
        TabsFixture f;
        f.writeThreeEngines();
        f.startActive();
        auto* menu = f.find<QMenu>("TabBar_Menu");
        const QPoint onTab = f.tabBar()->tabRect(2).center();
        // Press, context menu event and release together stand in for a right click on the third
        // tab.
        QTest::mousePress(f.tabBar(), Qt::RightButton, {}, onTab);
        QContextMenuEvent request(QContextMenuEvent::Mouse, onTab, f.tabBar()->mapToGlobal(onTab));
        QApplication::sendEvent(f.tabBar(), &request);
        QTest::mouseRelease(f.tabBar(), Qt::RightButton, {}, onTab);
        QVERIFY(menu->isVisible());
        // The menu opens without selecting the clicked tab or searching.
        QCOMPARE(f.tabBar()->currentIndex(), 0);
        QVERIFY(f.browser->requests.isEmpty());
        menu->close();
    }
};

QTEST_MAIN(TabsAndSettingsTest)
#include "TabsAndSettingsTest.moc"
