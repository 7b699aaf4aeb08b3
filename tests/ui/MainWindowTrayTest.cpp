/*
 * Checks the window's tray side and the quick-keyword labels of the statistics panel through Qt
 * Test. TrayFixture writes three engines and shows the window, then reaches the tray control, its
 * QSystemTrayIcon and the named actions by object name. settings() reads the saved settings file
 * back as text. Tests act through the tray menu, the recorded global-shortcut service and the
 * labels. They then compare the recorded shell calls, dialogs, settings file and browser requests.
 */
#include "MainWindowFixture.h"
#include "ui/QuickKeywordLabel.h"
#include "ui/TrayIconControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

using sorvanta::QuickKeywordLabel;
using sorvanta::TForm1;
using sorvanta::TrayIconControl;

namespace {

// A shown window with the three engines behind it.
struct TrayFixture : MainWindowFixture {
    TForm1& form;

    // As in the search tests, the comma operator writes the settings before startShown() creates
    // the window bound to form.
    TrayFixture() : form((writeThreeEngines(), startShown())) {}

    TrayIconControl* tray() const { return find<TrayIconControl>("TrayIcon"); }
    QSystemTrayIcon* trayIcon() const { return tray()->findChild<QSystemTrayIcon*>(); }
    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    QAction* menuItem(const char* name) const { return find<QAction>(name); }

    QString settings() const { return QString::fromUtf8(readFile(settingsPath())); }

    // A label as no user ever sees it: shown and enabled.
    QuickKeywordLabel* shownLabel(const char* name) const
    {
        auto* label = find<QuickKeywordLabel>(name);
        // Mouse events sent by QTest need a shown widget, and a disabled widget ignores them.
        label->show();
        label->setEnabled(true);
        return label;
    }
};

}  // namespace

class MainWindowTrayTest : public QObject {
    Q_OBJECT
private slots:
    // The tray hint copies the caption in full, but the icon's tooltip stops before the '|'
    // character: "pipes a|b" shows as "pipes a".
    void trayHintFollowsTheCaption()
    {
        TrayFixture f;
        QCOMPARE(f.tray()->hint(), QStringLiteral("Sorvanta v.3"));
        QVERIFY(!f.trayIcon()->icon().isNull());

        f.field()->setText(QStringLiteral("pipes a|b"));
        // The key is sent straight to the field, and that alone runs the search here.
        QTest::keyClick(f.field(), Qt::Key_Return);
        QCOMPARE(f.tray()->hint(), QStringLiteral("Sorvanta v.3 - pipes a|b"));
        QCOMPARE(f.trayIcon()->toolTip(), QStringLiteral("Sorvanta v.3 - pipes a"));
    }

    // The context menu holds seven entries in a fixed order, two of them checkable, with a
    // separator before Exit and no default action. Its New Application entry starts the program
    // beside the executable while the window stays shown.
    void trayMenuStartsTamrinBesideTheProgram()
    {
        TrayFixture f;
        QMenu* menu = f.trayIcon()->contextMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("TrayMenu"));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[0]->text(), QStringLiteral("New Application"));
        QCOMPARE(items[1]->text(), QStringLiteral("Pause keyword history"));
        QVERIFY(items[1]->isCheckable());
        QCOMPARE(items[2]->text(), QStringLiteral("Global Shortcuts\u2026"));
        QCOMPARE(items[3]->text(), QStringLiteral("History Folder\u2026"));
        QCOMPARE(items[4]->text(), QStringLiteral("Private Session"));
        QVERIFY(items[4]->isCheckable());
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6]->text(), QStringLiteral("Exit"));
        QVERIFY(!items[0]->icon().isNull());
        QVERIFY(!items[6]->icon().isNull());
        QVERIFY(menu->defaultAction() == nullptr);

        f.menuItem("NewApplication2")->trigger();
#ifdef Q_OS_WIN
        QCOMPARE(f.shell.programs, QStringList{f.path("Tamrin.exe")});
#else
        QCOMPARE(f.shell.programs, QStringList{f.path("Tamrin")});
#endif
        QVERIFY(f.form.isVisible());
    }

    // QTRY_COMPARE waits until the window has made its one bind call, whose first entry asks for
    // Ctrl+Alt+Space. The third menu entry must then open a visible dialog named
    // GlobalShortcutsDialog as a child of the window.
    void trayItemOpensTheGlobalShortcutsDialog()
    {
        TrayFixture f;
        QTRY_COMPARE(f.shortcuts.binds.size(), 1);
        QCOMPARE(f.shortcuts.binds[0][0].keys, QKeySequence(QStringLiteral("Ctrl+Alt+Space")));
        f.trayIcon()->contextMenu()->actions()[2]->trigger();
        auto* dialog = f.form.findChild<QDialog*>(QStringLiteral("GlobalShortcutsDialog"));
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
    }

    // A "show" activation from the shortcut service brings back a window hidden in the tray. It
    // focuses the keyword field and selects its whole text, so typing replaces the old words.
    void showShortcutBringsTheHiddenWindowUp()
    {
        TrayFixture f;
        f.field()->setText(QStringLiteral("old words"));
        f.tray()->hideToTray();
        QVERIFY(!f.form.isVisible());
        emit f.shortcuts.activated(QStringLiteral("show"));
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.form.focusWidget(), f.field());
        QCOMPARE(f.field()->selectedText(), QStringLiteral("old words"));
    }

    void exitSavesTheSettingsLikeClosing_data()
    {
        QTest::addColumn<bool>("hiddenInTray");
        QTest::newRow("window shown") << false;
        QTest::newRow("window hidden in the tray") << true;
    }
    // Exit from the tray menu must save the same settings as closing, whether the window is shown
    // or hidden. After Delta is appended there are four tabs, and tabs_bottom=1 after the position
    // box is clicked. Names and addresses are written as CRLF-terminated lines.
    void exitSavesTheSettingsLikeClosing()
    {
        QFETCH(bool, hiddenInTray);
        TrayFixture f;
        QVERIFY(f.form.appendTab({QStringLiteral("Delta"), QStringLiteral("http://127.0.0.1/d?q=TEST")}));
        f.find<QCheckBox>("CB_TabBarPosition")->click();
        if (hiddenInTray)
            f.tray()->hideToTray();

        f.menuItem("Exit2")->trigger();

        QVERIFY(f.dialogs.errors.isEmpty());
        QVERIFY(!f.form.isVisible());
        const QString settings = f.settings();
        for (const char* line : {"#_tabs=4\r\n", "tabs_bottom=1\r\n", "tab_name_1=Alpha\r\n",
                                 "tab_name_4=Delta\r\n", "tab_address_4=http://127.0.0.1/d?q=TEST\r\n"})
            QVERIFY2(settings.contains(QLatin1String(line)), qPrintable(settings));
    }

    void exitWithAFailingSaveKeepsTheProgramRunning()
    {
        TrayFixture f;
        // Replacing the settings file with a directory of the same name makes the save fail. Exit
        // must then report one error naming the path and leave the window up.
        QVERIFY(QFile::remove(f.settingsPath()));
        QVERIFY(QDir().mkdir(f.settingsPath()));

        f.menuItem("Exit2")->trigger();

        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].contains(f.settingsPath()), qPrintable(f.dialogs.errors[0]));
        QVERIFY(f.form.isVisible());
    }

    // Ten labels sit in Panel2 at x 16, one every 16 pixels from y 24, so row 9 is L_10 at y 168.
    void quickKeywordsStartHiddenAndDisabledInTheStatisticsPanel()
    {
        TrayFixture f;
        const QWidget* panel = f.find<QWidget>("Panel2");
        for (int row = 0; row < 10; ++row) {
            // The number is zero-padded to two digits, so row 0 gives L_01 and row 9 gives L_10.
            const QByteArray name = QStringLiteral("L_%1").arg(row + 1, 2, 10, QChar(u'0')).toLatin1();
            const auto* label = f.find<QuickKeywordLabel>(name.constData());
            QCOMPARE(label->parentWidget(), panel);
            QCOMPARE(label->pos(), QPoint(16, 24 + 16 * row));
            QVERIFY(!label->isVisible());
            QVERIFY(!label->isEnabled());
        }
    }

    // Entering the label colours its text 255,128,64, underlines it and sets a pointing-hand
    // cursor. Leaving restores 0,89,179, drops the underline and unsets the cursor, even with a
    // click in between.
    void shownQuickKeywordLooksLikeALink()
    {
        TrayFixture f;
        QuickKeywordLabel* label = f.shownLabel("L_04");
        QEnterEvent enter(QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 128, 64));
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 89, 179));
        QVERIFY(!label->font().underline());
        QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
    }

    void clickOnAQuickKeywordReplacesTheFieldAndSearches_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("address");
        QTest::newRow("one word") << "L_02" << "300" << "http://127.0.0.1/a?q=300";
        QTest::newRow("blanks become plus signs")
            << "L_10" << "Stomp the Yard" << "http://127.0.0.1/a?q=Stomp+the+Yard";
    }
    // A click puts the label's keyword into the field in place of the older text and searches with
    // the current engine. The caption, tray hint, browser request and keyword log all carry the
    // keyword, with blanks as plus signs in the address.
    void clickOnAQuickKeywordReplacesTheFieldAndSearches()
    {
        QFETCH(QString, label);
        QFETCH(QString, keyword);
        QFETCH(QString, address);
        TrayFixture f;
        f.field()->setText(QStringLiteral("older words"));

        QTest::mouseClick(f.shownLabel(label.toLatin1().constData()), Qt::LeftButton, {}, QPoint(3, 3));

        QCOMPARE(f.field()->text(), keyword);
        QCOMPARE(f.browser->navigations(), QStringList{address});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Sorvanta v.3 - ") + keyword);
        QCOMPARE(f.tray()->hint(), f.form.windowTitle());
        QVERIFY(QString::fromUtf8(f.readFile(f.keywordLogPath())).contains(keyword));
        QVERIFY(f.dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(MainWindowTrayTest)
#include "MainWindowTrayTest.moc"
