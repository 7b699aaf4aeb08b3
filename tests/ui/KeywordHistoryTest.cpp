/*
 * Drives the whole main window through the keyword-history features. These are the month selector,
 * the list's menu and the menu key, forgetting a keyword, exporting statistics, pausing history,
 * suggestions while typing, and opening trends. HistoryFixture writes settings with one engine and
 * files for earlier months. Each test starts the window and acts with keys, clicks and menu
 * actions. It then checks the list entries, the dialogs the fixture records, the browser
 * navigations and the bytes written to disk.
 */
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <memory>

using sorvanta::TForm1;

namespace {

// A window in March 2007 with one engine and the statistics of two earlier
// months beside the executable.
struct HistoryFixture : MainWindowFixture {
    // The older log holds apple in two cases; one month has statistics alone. The file with a
    // lowercase month name must not become a selector entry.
    HistoryFixture()
    {
        writeSettings({{QStringLiteral("Local"), QStringLiteral("http://127.0.0.1/s?q=TEST")}});
        writeFile(path("keywords_February_2007.txt"), "pear\r\napple\r\nApple\r\n");
        writeFile(path("most_searched_February_2007.txt"), "001|pear\r\n002|apple\r\n");
        writeFile(path("most_searched_December_2006.txt"), "004|apricot\r\n");
        writeFile(path("most_searched_march_2007.txt"), "001|not a month of ours\r\n");
    }

    QComboBox* months() const { return find<QComboBox>("CB_Month"); }
    QListView* list() const { return find<QListView>("KeywordsSorted"); }
    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    QMenu* menu() const { return find<QMenu>("KeywordsSorted_Menu"); }

    QStringList entries() const
    {
        QStringList texts;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            texts << list()->model()->index(row, 0).data().toString();
        return texts;
    }

    // Finds the one row whose display text equals the given text exactly; anything else stops the
    // run.
    QModelIndex entry(const QString& text) const
    {
        const QModelIndexList found =
            list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("no entry %s", qPrintable(text));
        return found.first();
    }

    // Chooses the month as the user does, with the arrow keys on the selector.
    void chooseMonth(int index) const
    {
        months()->setFocus();
        // Each key press moves one step, so the index must lie within the selector's items.
        while (months()->currentIndex() < index)
            QTest::keyClick(months(), Qt::Key_Down);
    }

    // Right-click on an entry, or on the list's empty part for an empty text.
    void rightClick(const QString& text) const
    {
        const QPoint at = text.isEmpty() ? QPoint(5, list()->viewport()->height() - 5)
                                         : list()->visualRect(entry(text)).center();
        // The global position is the viewport point mapped to the screen, as a real right-click
        // carries.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &event);
    }

    // Lists the visible actions in order, with "-" for a separator, so a hidden Forget item is
    // left out.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction* action : menu()->actions()) {
            if (action->isVisible())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }

    QAction* menuItem(const char* name) const { return find<QAction>(name); }
};

}  // namespace

class KeywordHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void selectorListsTheMonthsAndSwitchesTheList()
    {
        HistoryFixture f;
        f.startActive();
        QStringList titles;
        for (int i = 0; i < f.months()->count(); ++i)
            titles << f.months()->itemText(i);
        // Newest first: the current month, then the months that have statistics files; the
        // lowercase-named file is ignored.
        QCOMPARE(titles, (QStringList{"March 2007", "February 2007", "December 2006"}));
        // The current month has no files yet, so its list starts empty.
        QVERIFY(f.entries().isEmpty());

        // Screen readers speak a combo box by its text: the visible label names it.
        QCOMPARE(f.months()->accessibleName(), QStringLiteral("Month"));
        const auto* label = f.find<QLabel>("Label_Month");
        QCOMPARE(label->buddy(), f.months());
        // The label's mnemonic ampersand is removed before comparing.
        QCOMPARE(label->text().remove(u'&'), QStringLiteral("Month"));
        QVERIFY(label->isVisible());

        f.chooseMonth(1);
        // Apple shows once although the log holds it in two cases.
        QCOMPARE(f.entries(), (QStringList{"apple", "pear"}));
        // The view label cycles over the chosen month.
        QTest::mouseClick(f.find<QLabel>("Label_Searched"), Qt::LeftButton);
        QCOMPARE(f.entries(), (QStringList{"apple", "pear"}));
        f.chooseMonth(2);
        // The oldest month has statistics alone, and its single keyword shows.
        QCOMPARE(f.entries(), QStringList{"apricot"});
    }

    void clickInAnEarlierMonthRecordsInTheCurrentMonth()
    {
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        const QByteArray february = f.readFile(f.path("most_searched_February_2007.txt"));
        // Clicking an entry searches it, with the keyword taking TEST's place in the engine's
        // address.
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.list()->visualRect(f.entry("pear")).center());
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=pear"});
        // The search is recorded in the current month's files, while the shown month's statistics
        // stay byte for byte the same.
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("pear\r\n"));
        QCOMPARE(f.readFile(f.statisticsPath()), QByteArray("001|pear\r\n"));
        QCOMPARE(f.readFile(f.path("most_searched_February_2007.txt")), february);
        // Still February's list.
        QCOMPARE(f.months()->currentText(), QStringLiteral("February 2007"));
        QCOMPARE(f.entries(), (QStringList{"apple", "pear"}));
    }

    void contextMenuItems_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("items");
        // On an entry, Forget comes first; elsewhere it is absent and the rest is unchanged.
        QTest::newRow("an entry") << "apple"
                                  << QStringList{"Forget \"apple\"\u2026", "Pause keyword history", "Private Session",
                                                 "-", "Export Statistics\u2026", "Trends\u2026", "Keep History\u2026"};
        QTest::newRow("the empty part")
            << QString()
            << QStringList{"Pause keyword history", "Private Session", "-", "Export Statistics\u2026", "Trends\u2026",
                           "Keep History\u2026"};
    }

    void contextMenuItems()
    {
        QFETCH(QString, on);
        QFETCH(QStringList, items);
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        f.rightClick(on);
        QVERIFY(f.menu()->isVisible());
        QCOMPARE(f.menuTexts(), items);
        // Pause is a checkable item in the list's menu.
        QVERIFY(f.menuItem("PauseHistory1")->isCheckable());
        f.menu()->hide();
    }

    void menuKeyOpensTheMenuOnTheCurrentEntry()
    {
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        f.list()->setFocus();
        f.list()->setCurrentIndex(f.entry("pear"));
        // What the platform sends for the menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1), f.list()->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(f.list(), &menuKey);
        QVERIFY(f.menu()->isVisible());
        QCOMPARE(f.menuTexts().first(), QStringLiteral("Forget \"pear\"\u2026"));
        f.menu()->hide();
    }

    void forgetAsksThenRemovesTheKeyword_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void forgetAsksThenRemovesTheKeyword()
    {
        QFETCH(bool, yes);
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        f.dialogs.answerYes = yes;
        f.rightClick(QStringLiteral("apple"));
        f.menu()->hide();
        f.menuItem("Forget1")->trigger();
        // The question names the month being shown.
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Remove every search of \"apple\" from February 2007? This cannot be undone."});
        // Yes removes both cases of apple from the log, and removes apple's statistics line.
        QCOMPARE(f.readFile(f.path("keywords_February_2007.txt")),
                 yes ? QByteArray("pear\r\n") : QByteArray("pear\r\napple\r\nApple\r\n"));
        QCOMPARE(f.readFile(f.path("most_searched_February_2007.txt")),
                 yes ? QByteArray("001|pear\r\n") : QByteArray("001|pear\r\n002|apple\r\n"));
        QCOMPARE(f.entries(), (yes ? QStringList{"pear"} : QStringList{"apple", "pear"}));
        QVERIFY(f.dialogs.errors.isEmpty());

        // The suggestions forget it too.
        f.field()->setFocus();
        QTest::keyClicks(f.field(), "ap");
        const auto* suggestions = f.find<QListWidget>("KeywordSuggestions");
        const auto offered = [suggestions] {
            QStringList texts;
            for (int row = 0; row < suggestions->count(); ++row)
                texts << suggestions->item(row)->text();
            return texts;
        };
        // QTRY_COMPARE waits for the suggestions to refresh after the typing.
        QTRY_COMPARE(offered(), (yes ? QStringList{"apricot"} : QStringList{"apricot", "apple"}));
    }

    // The month's tally kept in memory notices the rewritten log.
    void forgetInTheCurrentMonthThenSearchAgain()
    {
        HistoryFixture f;
        // The log holds linux twice, Linux once, and zebra once.
        f.writeKeywordLog({"linux", "Linux", "zebra", "linux"});
        f.startActive();
        f.field()->setText(QStringLiteral("apple"));
        QTest::keyClick(f.field(), Qt::Key_Return);
        // Searching apple adds it to the list, and linux shows once despite its two cases.
        QCOMPARE(f.entries(), (QStringList{"apple", "linux", "zebra"}));
        f.dialogs.answerYes = true;
        f.rightClick(QStringLiteral("linux"));
        f.menu()->hide();
        f.menuItem("Forget1")->trigger();
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Remove every search of \"linux\" from March 2007? This cannot be undone."});
        // The rewritten log drops every case of linux and keeps zebra, then the apple searched
        // just before.
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("zebra\r\napple\r\n"));
        QCOMPARE(f.entries(), (QStringList{"apple", "zebra"}));
        f.field()->setText(QStringLiteral("zebra"));
        QTest::keyClick(f.field(), Qt::Key_Return);
        // The counts come from the rewritten log: apple 001 and zebra 002, ordered by count, with
        // no trace of linux.
        QCOMPARE(f.readFile(f.statisticsPath()), QByteArray("001|apple\r\n002|zebra\r\n"));
        QCOMPARE(f.entries(), (QStringList{"apple", "zebra"}));
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void exportWritesTheChosenMonths_data()
    {
        QTest::addColumn<bool>("allMonths");
        QTest::addColumn<QByteArray>("csv");
        // The columns are year-month, keyword and count, with CRLF lines; within a month the
        // higher count comes first.
        QTest::newRow("shown month") << false << QByteArray("month,keyword,count\r\n2007-02,apple,2\r\n2007-02,pear,1\r\n");
        QTest::newRow("all months") << true
                                    << QByteArray("month,keyword,count\r\n2007-02,apple,2\r\n2007-02,pear,1\r\n"
                                                  "2006-12,apricot,4\r\n");
    }

    void exportWritesTheChosenMonths()
    {
        QFETCH(bool, allMonths);
        QFETCH(QByteArray, csv);
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        // The answer picks every month (Yes) or the shown month alone (No).
        f.dialogs.answerYes = allMonths;
        f.dialogs.files = QStringList{f.path("export.csv")};
        f.menuItem("ExportStatistics1")->trigger();
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Export the statistics of every month? No exports February 2007 alone."});
        QCOMPARE(f.dialogs.fileTitles, QStringList{"Export Statistics"});
        QCOMPARE(f.readFile(f.path("export.csv")), csv);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void pausedStateShowsAndSurvivesARestart()
    {
        HistoryFixture f;
        f.startActive();
        const auto* paused = f.find<QLabel>("Label_HistoryPaused");
        QVERIFY(!paused->isVisible());
        f.menuItem("PauseHistory1")->trigger();
        QVERIFY(paused->isVisible());
        QCOMPARE(paused->text(), QStringLiteral("History paused"));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(paused))->text(QAccessible::Name),
                 QStringLiteral("History paused"));
        QVERIFY(f.menuItem("PauseHistory2")->isChecked());
        // The pause is written to the settings at once, as its own CRLF-separated line.
        QVERIFY(f.readFile(f.settingsPath()).contains("\r\nhistory_paused=1\r\n"));

        // Searches still navigate, but no file is touched.
        f.field()->setText(QStringLiteral("secret"));
        QTest::keyClick(f.field(), Qt::Key_Return);
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=secret"});
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sorvanta v.3 - secret"));
        // Neither the current month's log nor its statistics file is created while paused.
        QVERIFY(!QFile::exists(f.keywordLogPath()));
        QVERIFY(!QFile::exists(f.statisticsPath()));

        // Even an Exit that skips the save keeps it.
        f.window.reset();
        // The new window reads the pause from the settings, so the label and both menu items start
        // on.
        f.startActive();
        QVERIFY(f.find<QLabel>("Label_HistoryPaused")->isVisible());
        QVERIFY(f.menuItem("PauseHistory1")->isChecked());
        QVERIFY(f.menuItem("PauseHistory2")->isChecked());

        // Unpausing from the second item hides the label, and the next search is logged again.
        f.menuItem("PauseHistory2")->trigger();
        QVERIFY(!f.find<QLabel>("Label_HistoryPaused")->isVisible());
        f.field()->setText(QStringLiteral("open"));
        QTest::keyClick(f.field(), Qt::Key_Return);
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("open\r\n"));
    }

    void suggestionsOfferEarlierMonths()
    {
        HistoryFixture f;
        f.startActive();
        f.field()->setFocus();
        QTest::keyClicks(f.field(), "Ap");
        const auto* suggestions = f.find<QListWidget>("KeywordSuggestions");
        // The history loads away from the window's thread; the typed text then gets its list.
        QTRY_VERIFY(suggestions->isVisible());
        // Ap matches apricot and apple regardless of case, and apricot is listed first.
        QCOMPARE(suggestions->count(), 2);
        QCOMPARE(suggestions->item(0)->text(), QStringLiteral("apricot"));
        // Two Down presses reach the second suggestion, apple, and Return searches it.
        QTest::keyClick(f.field(), Qt::Key_Down);
        QTest::keyClick(f.field(), Qt::Key_Down);
        QTest::keyClick(f.field(), Qt::Key_Return);
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/s?q=apple"});
        QCOMPARE(f.readFile(f.keywordLogPath()), QByteArray("apple\r\n"));
        // Choosing a suggestion closes the list.
        QVERIFY(!suggestions->isVisible());

        // Esc closes the list and keeps what was typed.
        f.field()->clear();
        QTest::keyClicks(f.field(), "pe");
        QVERIFY(suggestions->isVisible());
        QTest::keyClick(f.field(), Qt::Key_Down);
        QTest::keyClick(f.field(), Qt::Key_Escape);
        QVERIFY(!suggestions->isVisible());
        QCOMPARE(f.field()->text(), QStringLiteral("pe"));
        // Esc navigates nowhere, so only the earlier navigation is recorded.
        QCOMPARE(f.browser->navigations().size(), 1);
    }

    void trendsOpenFromThePanel()
    {
        HistoryFixture f;
        f.startActive();
        f.chooseMonth(1);
        // The button and the Trends1 menu item show the same Form_Trends window, which reopens
        // after being closed.
        QTest::mouseClick(f.find<QWidget>("Button_Trends"), Qt::LeftButton);
        auto* trends = f.find<QWidget>("Form_Trends");
        QVERIFY(trends->isVisible());
        QCOMPARE(trends->accessibleName(), QStringLiteral("Trends"));
        trends->close();
        f.menuItem("Trends1")->trigger();
        QVERIFY(trends->isVisible());
    }
};

QTEST_MAIN(KeywordHistoryTest)
#include "KeywordHistoryTest.moc"
