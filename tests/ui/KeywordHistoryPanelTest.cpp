/*
 * Tests the keyword-history panel on its own, over a temporary data directory. PanelFixture fills
 * it with the current month's log and statistics and an older month's statistics. The fixture
 * gives the panel a fixed month, a C-locale ListOrder and recording dialogs, so questions are
 * answered from a queue and errors are collected. Tests reach the panel's children by object name
 * and drive them with key, context-menu and action events. They then check the files on disk, the
 * widget states and the signals emitted.
 */
#include "RecordingDialogs.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "ui/KeywordHistoryPanel.h"
#include "ui/KeywordList.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using sorvanta::KeywordHistoryPanel;
using sorvanta::StatisticsMonth;

namespace {

// The panel alone, in March 2007, over a data directory with March's and
// February's files.
struct PanelFixture {
    QTemporaryDir directory;
    RecordingDialogs dialogs;
    sorvanta::SearchState state;
    // The C locale keeps the ordering the same on any machine that runs the tests.
    sorvanta::ListOrder order{QLocale::c()};
    std::unique_ptr<KeywordHistoryPanel> panel;

    PanelFixture()
    {
        // The files are written before the panel is made and refreshMonths runs, so the month list
        // sees them.
        state.DataDir = directory.path();
        write("keywords_March_2007.txt", "pear\r\nPear\r\nfig\r\n");
        write("most_searched_March_2007.txt", "002|pear\r\n001|fig\r\n");
        write("most_searched_February_2007.txt", "003|plum\r\n");
        panel = std::make_unique<KeywordHistoryPanel>(state, path("Tamrin"), StatisticsMonth::of(QDate(2007, 3, 15)),
                                                      order, dialogs);
        panel->refreshMonths();
        panel->show();
    }

    QString path(const QString& name) const { return directory.filePath(name); }

    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(QLatin1String(name)));
        // A failed or short write stops the run at once, before any test can compare against a
        // partial file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
    }

    QByteArray read(const char* name) const
    {
        QFile file(path(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    template <typename T>
    T* find(const char* name) const
    {
        T* found = panel->findChild<T*>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no %s in the panel", name);
        return found;
    }

    QMenu* menu() const { return find<QMenu>("KeywordsSorted_Menu"); }

    // Right-click on the first entry, or on the list's empty part.
    void rightClick(bool onEntry) const
    {
        auto* list = find<QListView>("KeywordsSorted");
        // On an entry, the point is the centre of row 0's rectangle. Otherwise it is 5 pixels in
        // from the viewport's bottom-left corner, below the two rows.
        const QPoint at = onEntry ? list->visualRect(list->model()->index(0, 0)).center()
                                  : QPoint(5, list->viewport()->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    }
};

}  // namespace

class KeywordHistoryPanelTest : public QObject {
    Q_OBJECT
private slots:
    void monthsComeFromTheStatisticsFiles()
    {
        PanelFixture f;
        auto* months = f.find<QComboBox>("CB_Month");
        // The two statistics files give two months; item 1 is the older one.
        QCOMPARE(months->count(), 2);
        QCOMPARE(months->itemText(1), QStringLiteral("February 2007"));
        QVERIFY(f.panel->showingCurrentMonth());
        QSignalSpy chosen(f.panel.get(), &KeywordHistoryPanel::monthChosen);
        months->setFocus();
        // One Down step picks the older month and emits monthChosen once.
        QTest::keyClick(months, Qt::Key_Down);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!f.panel->showingCurrentMonth());
    }

    // The list's own menu: Forget only on an entry; it asks, then rewrites the month.
    void forgetFromTheListsMenu_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("statistics");
        QTest::newRow("yes") << true << QByteArray("fig\r\n") << QByteArray("001|fig\r\n");
        QTest::newRow("no") << false << QByteArray("pear\r\nPear\r\nfig\r\n") << QByteArray("002|pear\r\n001|fig\r\n");
    }

    void forgetFromTheListsMenu()
    {
        QFETCH(bool, answer);
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, statistics);
        PanelFixture f;
        // KeywordEntries takes the bytes and (offset, length) pairs: {0, 4} is pear and {4, 3} is
        // fig.
        f.panel->list().showEntries(sorvanta::KeywordEntries(QByteArray("pearfig"), {{0, 4}, {4, 3}}));
        QSignalSpy forgotten(f.panel.get(), &KeywordHistoryPanel::keywordForgotten);

        f.rightClick(false);
        QVERIFY(f.menu()->isVisible());
        // Away from an entry, Forget stays in the menu but is hidden.
        QVERIFY(!f.find<QAction>("Forget1")->isVisible());
        f.menu()->hide();

        f.rightClick(true);
        QAction* forget = f.find<QAction>("Forget1");
        QVERIFY(forget->isVisible());
        QCOMPARE(forget->text(), QStringLiteral("Forget \"pear\"\u2026"));
        f.menu()->hide();
        f.dialogs.answers = {answer};
        forget->trigger();
        QCOMPARE(f.dialogs.questions.size(), 1);
        // Yes removes pear and Pear alike, along with pear's statistics line; No leaves both files
        // exactly as written.
        QCOMPARE(f.read("keywords_March_2007.txt"), log);
        QCOMPARE(f.read("most_searched_March_2007.txt"), statistics);
        QCOMPARE(forgotten.count(), answer ? 1 : 0);
    }

    // Pausing is written at once; every pause item and the label follow what was written.
    void pauseIsKeptThenShown_data()
    {
        QTest::addColumn<bool>("settingsWritable");
        QTest::newRow("written") << true;
        QTest::newRow("settings cannot be written") << false;
    }

    void pauseIsKeptThenShown()
    {
        QFETCH(bool, settingsWritable);
        PanelFixture f;
        if (!settingsWritable)
            QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("Tamrin.ini")));
        QMenu tray;
        QAction* trayItem = f.panel->addPauseItem(tray);

        trayItem->trigger();

        // When the write fails, nothing is paused: the state, both check marks and the label stay
        // off, and one error is recorded.
        QCOMPARE(f.panel->isPaused(), settingsWritable);
        QCOMPARE(trayItem->isChecked(), settingsWritable);
        QCOMPARE(f.find<QAction>("PauseHistory1")->isChecked(), settingsWritable);
        QCOMPARE(f.find<QWidget>("Label_HistoryPaused")->isVisible(), settingsWritable);
        QCOMPARE(f.dialogs.errors.size(), settingsWritable ? 0 : 1);
        if (settingsWritable)
            QVERIFY(f.read("Tamrin.ini").contains("history_paused=1"));
    }
};

QTEST_MAIN(KeywordHistoryPanelTest)
#include "KeywordHistoryPanelTest.moc"
