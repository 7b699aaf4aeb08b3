// Compare: the chooser and its remembered choice, one search in several
// engines side by side, the main pane's buttons and counters, closing panes.

#include "MainWindowFixture.h"
#include "ui/CompareChooser.h"
#include "ui/ComparePane.h"
#include "ui/ComparePanes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using sorvanta::CompareChooser;
using sorvanta::ComparePane;
using sorvanta::ComparePanes;

namespace {

// The two routes to the compare chooser that the data-driven tests run through.
enum class Opener { KeysInField, TabBarMenu };

const QList<std::pair<QString, QString>> FiveEngines{
    {QStringLiteral("Alpha"), QStringLiteral("http://127.0.0.1/a?q=TEST")},
    {QStringLiteral("Beta"), QStringLiteral("http://127.0.0.1/b?q=TEST")},
    {QStringLiteral("Gamma"), QStringLiteral("http://127.0.0.1/c?q=TEST")},
    {QStringLiteral("Delta"), QStringLiteral("http://127.0.0.1/d?q=TEST")},
    {QStringLiteral("Epsilon"), QStringLiteral("http://127.0.0.1/e?q=TEST")}};

// A shown window with five engines and `keywords` in the field; `remembered`
// is the settings' compare_tabs line, if any.
struct CompareFixture : MainWindowFixture {
    explicit CompareFixture(const QString& keywords = QStringLiteral("red apple"), const QByteArray& remembered = {})
    {
        // The settings are written and the remembered line appended before startActive, so the
        // window starts with them in place.
        writeSettings(FiveEngines);
        if (!remembered.isEmpty())
            writeFile(settingsPath(), readFile(settingsPath()) + remembered + "\r\n");
        startActive();
        field()->setText(keywords);
    }

    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    ComparePanes* panes() const { return find<ComparePanes>("ComparePanes"); }
    QSplitter* splitter() const { return find<QSplitter>("CompareSplitter"); }
    // Null when the splitter widget at that index is not a ComparePane.
    ComparePane* pane(int index) const { return qobject_cast<ComparePane*>(splitter()->widget(index)); }

    // Returns the chooser found by its object name, or null if none opened; callers check it with
    // QVERIFY.
    CompareChooser* open(Opener how) const
    {
        if (how == Opener::KeysInField) {
            // Back from an earlier chooser, as the desktop gives it back.
            QApplication::setActiveWindow(window.get());
            field()->setFocus();
            QTest::keyClick(field(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            // Triggers the Compare item on the tab bar menu.
            find<QAction>("CompareTabs1")->trigger();
        }
        return window->findChild<CompareChooser*>(QStringLiteral("CompareChooser"));
    }

    static QListWidget* list(CompareChooser* chooser) { return chooser->findChild<QListWidget*>(QStringLiteral("CompareEngines")); }
    static QPushButton* okButton(CompareChooser* chooser)
    {
        return chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    static QList<int> checkedRows(CompareChooser* chooser)
    {
        QList<int> rows;
        for (int row = 0; row < list(chooser)->count(); ++row)
            if (list(chooser)->item(row)->checkState() == Qt::Checked)
                rows << row;
        return rows;
    }

    // Opens the chooser, checks exactly `rows` as a user would, and confirms.
    void compare(const QList<int>& rows, Opener how = Opener::KeysInField) const
    {
        // Returns early on a null chooser, since QVERIFY leaves the function.
        CompareChooser* chooser = open(how);
        QVERIFY(chooser);
        // The chooser opens with remembered or current rows already checked, so all are cleared
        // first to leave exactly the rows given.
        for (int row = 0; row < list(chooser)->count(); ++row)
            list(chooser)->item(row)->setCheckState(Qt::Unchecked);
        for (const int row : rows)
            list(chooser)->item(row)->setCheckState(Qt::Checked);
        okButton(chooser)->click();
        // A zero wait lets events posted by the accept run before the caller looks at the panes.
        QTest::qWait(0);
    }

    // Hidden panes are left out; a visible pane without a header shows as "(no header)", which is
    // how a single remaining main pane appears.
    QStringList headers() const
    {
        QStringList captions;
        for (int index = 0; index < splitter()->count(); ++index)
            if (pane(index)->isVisibleTo(window.get()))
                captions << (pane(index)->isHeaderShown() ? pane(index)->engine() : QStringLiteral("(no header)"));
        return captions;
    }

    QList<QStringList> paneRequests() const
    {
        QList<QStringList> requests;
        // Panes already deleted leave null QPointers and are skipped, so closed panes drop out of
        // the list.
        for (const QPointer<RecordingWebView>& pane : paneBrowsers)
            if (pane)
                requests << pane->requests;
        return requests;
    }
};

}  // namespace

class CompareTest : public QObject {
    Q_OBJECT
private slots:
    void chooserOffersEveryEngineAndRemembersTheChoice_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::newRow("Ctrl+Shift+Enter in the keyword field") << Opener::KeysInField;
        QTest::newRow("the tab bar menu") << Opener::TabBarMenu;
    }
    void chooserOffersEveryEngineAndRemembersTheChoice()
    {
        QFETCH(Opener, opener);
        CompareFixture f;
        CompareChooser* chooser = f.open(opener);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Compare Engines"));
        QStringList captions;
        for (int row = 0; row < f.list(chooser)->count(); ++row)
            captions << f.list(chooser)->item(row)->text();
        QCOMPARE(captions, (QStringList{"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}));
        // Nothing remembered yet: the current engine alone, not enough to compare.
        QCOMPARE(f.checkedRows(chooser), QList<int>{0});
        QVERIFY(!f.okButton(chooser)->isEnabled());
        f.list(chooser)->item(2)->setCheckState(Qt::Checked);
        QVERIFY(f.okButton(chooser)->isEnabled());
        f.list(chooser)->item(4)->setCheckState(Qt::Checked);
        f.okButton(chooser)->click();
        QTest::qWait(0);
        // The setting is stored one-based: checked rows 0, 2 and 4 are written as 1,3,5, after a
        // CR LF that ends the line before it.
        QVERIFY(f.readFile(f.settingsPath()).endsWith("\r\ncompare_tabs=1,3,5\r\n"));

        chooser = f.open(opener);
        QVERIFY(chooser);
        // Reopening starts from the remembered choice, which is enough to compare at once.
        QCOMPARE(f.checkedRows(chooser), (QList<int>{0, 2, 4}));
        QVERIFY(f.okButton(chooser)->isEnabled());
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void compareStandsLastOnTheTabBarMenu()
    {
        CompareFixture f;
        // Below the items that were there before it, so their places do not move.
        const QList<QAction*> items = f.find<QMenu>("TabBar_Menu")->actions();
        QCOMPARE(items.last()->objectName(), QStringLiteral("CompareTabs1"));
        QCOMPARE(items.last()->text(), QStringLiteral("Compare\u2026"));
        QVERIFY(items.at(items.size() - 2)->isSeparator());
        QCOMPARE(items.first()->objectName(), QStringLiteral("AddTab1"));
    }

    // Remembered numbers are one-based tab numbers; any beyond the five tabs are dropped, and with
    // none usable the current tab alone is checked.
    void chooserStartsFromWhatIsRemembered_data()
    {
        QTest::addColumn<QByteArray>("remembered");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("three tabs") << QByteArray("compare_tabs=2,4,5") << QList<int>{1, 3, 4};
        QTest::newRow("tabs that no longer exist dropped") << QByteArray("compare_tabs=2,9,30") << QList<int>{1};
        QTest::newRow("nothing usable: the current tab") << QByteArray("compare_tabs=none") << QList<int>{0};
    }
    void chooserStartsFromWhatIsRemembered()
    {
        QFETCH(QByteArray, remembered);
        QFETCH(QList<int>, checked);
        CompareFixture f(QStringLiteral("red"), remembered);
        CompareChooser* chooser = f.open(Opener::KeysInField);
        QVERIFY(chooser);
        QCOMPARE(f.checkedRows(chooser), checked);
    }

    // With four remembered, the fifth row is disabled and a check on it does not stick; freeing a
    // place by unchecking another row enables it again.
    void aFifthEngineCannotBeChecked()
    {
        CompareFixture f(QStringLiteral("red"), "compare_tabs=1,2,3,4");
        CompareChooser* chooser = f.open(Opener::KeysInField);
        QVERIFY(!(f.list(chooser)->item(4)->flags() & Qt::ItemIsEnabled));
        f.list(chooser)->item(4)->setCheckState(Qt::Checked);
        QCOMPARE(f.checkedRows(chooser), (QList<int>{0, 1, 2, 3}));
        f.list(chooser)->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(f.list(chooser)->item(4)->flags() & Qt::ItemIsEnabled);
    }

    // Cancelling, even after changing a check, sends no search, opens no pane, writes no
    // compare_tabs and leaves the caption bare.
    void cancelChangesNothing()
    {
        CompareFixture f;
        CompareChooser* chooser = f.open(Opener::KeysInField);
        f.list(chooser)->item(1)->setCheckState(Qt::Checked);
        chooser->reject();
        QTest::qWait(0);
        QVERIFY(f.browser->requests.isEmpty());
        QVERIFY(f.paneBrowsers.isEmpty());
        QVERIFY(!f.readFile(f.settingsPath()).contains("compare_tabs"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3"));
    }

    void searchesEachEngineInItsOwnPane_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("two") << QList<int>{0, 1} << QStringList{"Alpha", "Beta"};
        QTest::newRow("three, not from the first tab") << QList<int>{1, 2, 4} << QStringList{"Beta", "Gamma", "Epsilon"};
        QTest::newRow("four") << QList<int>{0, 1, 2, 3} << QStringList{"Alpha", "Beta", "Gamma", "Delta"};
    }
    // The first checked engine searches in the main browser and each other one in its own pane,
    // and the panes get widths within 2 pixels of each other.
    void searchesEachEngineInItsOwnPane()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, headers);
        CompareFixture f;
        f.compare(rows);
        // Row indexes match FiveEngines order, so the first row's address, with TEST replaced by
        // red+apple, is the main browser's only request.
        const QString main = FiveEngines[rows.first()].second;
        QCOMPARE(f.browser->requests, QStringList{"navigate " + QString(main).replace("TEST", "red+apple")});
        QList<QStringList> others;
        for (const int row : rows.mid(1))
            others << QStringList{"navigate " + QString(FiveEngines[row].second).replace("TEST", "red+apple")};
        QCOMPARE(f.paneRequests(), others);
        QCOMPARE(f.headers(), headers);
        QCOMPARE(f.panes()->paneCount(), rows.size());
        QCOMPARE(f.panes()->orientation(), Qt::Horizontal);
        for (int index = 1; index < rows.size(); ++index)
            QVERIFY2(qAbs(f.pane(index)->width() - f.pane(0)->width()) <= 2, "the panes share the width equally");
        // The caption and the tray hint as for one search; the keywords logged and counted once.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 - red apple"));
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("red apple\r\n"));
        QCOMPARE(f.readFile(f.statisticsPath()), QByteArray("001|red apple\r\n"));
        QCOMPARE(f.window->searchState().BackCount, 1);
        QCOMPARE(f.window->searchState().ForwardCount, 1);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    // The tab_post_3 line gives Gamma, row 2, a post body; in the pane TEST is replaced in both
    // the address and the body, giving a request of the form "post <address> <body>".
    void aPostEngineBesideTheMainPanePostsItsBody()
    {
        CompareFixture f(QStringLiteral("red apple"), QByteArray("tab_post_3=q=TEST&lang=en"));
        f.compare({0, 2});
        QCOMPARE(f.paneRequests(), QList<QStringList>{{"post http://127.0.0.1/c?q=red+apple q=red+apple&lang=en"}});
    }

    // One ordinary search then a compare: the compare adds one to Back, and the tool buttons act
    // on the main browser alone.
    void buttonsAndCountersFollowTheMainPaneOnly()
    {
        CompareFixture f;
        f.field()->setText(QStringLiteral("first"));
        QTest::keyClick(f.field(), Qt::Key_Return);
        f.field()->setText(QStringLiteral("second"));
        f.compare({0, 1, 2});
        // Two searches: the compare counted as one.
        QCOMPARE(f.window->searchState().BackCount, 2);
        QVERIFY(f.toolButton(1)->isEnabled());
        QVERIFY(!f.toolButton(2)->isEnabled());
        for (const int number : {1, 2, 3, 4})
            f.toolButton(number)->trigger();
        // The first two requests are the two searches; the triggers follow them in button order 1
        // to 4.
        QCOMPARE(f.browser->requests.mid(2), (QStringList{"back", "forward", "refresh", "stop"}));
        QCOMPARE(f.window->searchState().BackCount, 2);
        QCOMPARE(f.window->searchState().ForwardCount, 1);
        // The side panes ignore the tool buttons and hold only the navigation they opened with.
        for (const QStringList& requests : f.paneRequests())
            QCOMPARE(requests.size(), 1);  // their first search only
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("first\r\nsecond\r\n"));
    }

    void closingPanesReturnsToTheNormalView_data()
    {
        // Each close names a position among the panes visible at that moment, so "middle pane
        // first" closes Beta and then, at the same position, Gamma.
        QTest::addColumn<QList<int>>("closes");  // pane positions, one after another
        QTest::addColumn<QStringList>("headersBetween");
        QTest::newRow("last pane first") << QList<int>{2, 1} << QStringList{"Alpha", "Beta"};
        QTest::newRow("middle pane first") << QList<int>{1, 1} << QStringList{"Alpha", "Gamma"};
        QTest::newRow("the main pane's box ends the compare") << QList<int>{0} << QStringList{};
    }
    // However the panes are closed, the window ends with one headerless main pane and the side
    // panes destroyed.
    void closingPanesReturnsToTheNormalView()
    {
        QFETCH(QList<int>, closes);
        QFETCH(QStringList, headersBetween);
        CompareFixture f;
        f.compare({0, 1, 2});
        QCOMPARE(f.headers(), (QStringList{"Alpha", "Beta", "Gamma"}));
        for (qsizetype step = 0; step < closes.size(); ++step) {
            // Counts only visible panes, so hidden ones in the splitter do not shift the
            // positions.
            int visible = -1;
            for (int index = 0; index < f.splitter()->count(); ++index)
                if (f.pane(index)->isVisibleTo(f.window.get()) && ++visible == closes[step])
                    f.pane(index)->findChild<QToolButton*>(QStringLiteral("PaneClose"))->click();
            if (step == 0 && closes.size() > 1)
                QCOMPARE(f.headers(), headersBetween);
        }
        QCOMPARE(f.panes()->paneCount(), 1);
        QCOMPARE(f.headers(), QStringList{"(no header)"});
        // Closed panes are removed with deleted-later objects; flushing those lets the QPointers
        // clear and the splitter count drop before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.paneRequests(), QList<QStringList>{});
        QCOMPARE(f.splitter()->count(), 1);
        // The main browser stays, with its page.
        QCOMPARE(f.browser->requests.size(), 1);
    }

    // A second compare from the menu replaces all four earlier panes: Gamma becomes the main pane,
    // Epsilon the only side pane, and both searches are logged.
    void aNewCompareReplacesTheEarlierPanes()
    {
        CompareFixture f;
        f.compare({0, 1, 2, 3});
        f.field()->setText(QStringLiteral("pear"));
        f.compare({2, 4}, Opener::TabBarMenu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.headers(), (QStringList{"Gamma", "Epsilon"}));
        QCOMPARE(f.paneRequests(), QList<QStringList>{{"navigate http://127.0.0.1/e?q=pear"}});
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("red apple\r\npear\r\n"));
    }

    // With no keywords, confirming the chooser searches nothing, opens no pane and creates no
    // keyword log.
    void emptyKeywordsOpenNoPanes()
    {
        CompareFixture f{QString()};
        f.compare({0, 1});
        QVERIFY(f.browser->requests.isEmpty());
        QVERIFY(f.paneBrowsers.isEmpty());
        QCOMPARE(f.panes()->paneCount(), 1);
        QVERIFY(!QFile::exists(f.keywordLogPath()));
    }

    // The turn button in the main pane switches between side by side and stacked; stacked puts
    // pane 0 wholly above pane 1, and a second click turns them back.
    void theTurnButtonStacksThePanes()
    {
        CompareFixture f;
        f.compare({0, 1});
        auto* turn = f.pane(0)->findChild<QToolButton*>(QStringLiteral("PaneTurn"));
        QVERIFY(turn && turn->isVisibleTo(f.window.get()));
        turn->click();
        QCOMPARE(f.panes()->orientation(), Qt::Vertical);
        QVERIFY(f.pane(0)->geometry().bottom() < f.pane(1)->geometry().top());
        turn->click();
        QCOMPARE(f.panes()->orientation(), Qt::Horizontal);
    }
};

// Builds the test's main function, which runs every private slot with its data rows.
QTEST_MAIN(CompareTest)
#include "CompareTest.moc"
