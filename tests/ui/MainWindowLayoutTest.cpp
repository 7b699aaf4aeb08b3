/*
 * Checks the main window's geometry and presentation when started with no settings file, at its
 * first size of 797 by 535. LayoutFixture shows the window, flushes pending layout requests, and
 * measures controls either in window coordinates or relative to the nearest enclosing panel.
 * Data-driven cases fix the vertical stack of tool bar, keyword panel, tab bar, statistics panel
 * and browser, and where controls sit inside their panels. Further cases cover docking the tab bar
 * with the check box, resizing, the window icon's sizes, hidden actions, spoken names, tool tips,
 * the keyboard focus order and the window font.
 */
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

using sorvanta::TForm1;

namespace {

// A shown window with no settings file, laid out at its first size.
struct LayoutFixture : MainWindowFixture {
    // Refers to the window owned by the base class; the base is built first, so startShown() can
    // run in the initializer list.
    TForm1& form;

    // No settings are written, so the window starts from its defaults.
    LayoutFixture() : form(startShown())
    {
        settle();
    }

    static void settle()
    {
        // Repeated so layout requests posted while earlier ones are handled are delivered as well;
        // nullptr delivers to every object.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // Where a control of the window stands, in the window's client coordinates.
    QRect placeOf(const char* name) const
    {
        const QWidget* control = find<QWidget>(name);
        // mapTo adds each parent's offset up to the form, so nesting depth does not matter.
        return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
    }

    // Where a control stands inside its parent panel.
    // Where the control sits in the panel that holds it, however deep inside.
    QRect placeInPanel(const char* name) const
    {
        const QWidget* control = find<QWidget>(name);
        const QWidget* panel = control->parentWidget();
        // Climbs parents until one's object name starts with "Panel"; for example, KeywordsSorted
        // is measured inside Panel2.
        while (!panel->objectName().startsWith(QLatin1String("Panel")))
            panel = panel->parentWidget();
        return QRect(control->mapTo(panel, QPoint(0, 0)), control->size());
    }
};

// Shared by both data tables that pair a control's object name with its expected rectangle.
void addRegionColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
}

}  // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void regionsStackAsLaidOut_data()
    {
        addRegionColumns();
        // The heights stack: 29 + 38 = 67, 67 + 23 = 90, and 90 + 445 = 535, the window's full
        // height.
        QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 797, 29);
        QTest::newRow("keyword panel") << "Panel1" << QRect(0, 29, 797, 38);
        QTest::newRow("tab bar") << "TabBarDock" << QRect(0, 67, 797, 23);
        // The tabs start 6 pixels in, so 797 - 6 = 791 wide.
        QTest::newRow("tabs after the margin") << "TabBar" << QRect(6, 67, 791, 23);
        QTest::newRow("statistics panel") << "Panel2" << QRect(0, 90, 161, 445);
        // 161 + 636 = 797, so the statistics panel and the browser share the full width.
        QTest::newRow("browser") << "WebBrowser1" << QRect(161, 90, 636, 445);
    }
    void regionsStackAsLaidOut()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        LayoutFixture f;
        // The size is checked first so a wrong starting size is reported as such, not as a
        // misplaced control.
        QCOMPARE(f.form.size(), QSize(797, 535));
        QCOMPARE(f.placeOf(control.toLatin1().constData()), place);
    }

    void controlsSitInTheirPanels_data()
    {
        addRegionColumns();
        QTest::newRow("Search button") << "Button_Search" << QRect(434, 7, 144, 22);
        QTest::newRow("view label") << "Label_Searched" << QRect(6, 8, 147, 13);
        // The selector spans rows 24 to 64 (24 + 41), and the list begins below it at 68.
        QTest::newRow("month selector above the list") << "MonthSelector" << QRect(8, 24, 145, 41);
        QTest::newRow("statistics list") << "KeywordsSorted" << QRect(8, 68, 145, 365);
    }
    void controlsSitInTheirPanels()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        LayoutFixture f;
        QCOMPARE(f.placeInPanel(control.toLatin1().constData()), place);
    }

    // The desktop's font may be wider than the classic one: texts still show whole.
    void captionsBesideTheFieldFitTheirText()
    {
        LayoutFixture f;
        const QWidget* box = f.find<QWidget>("CB_TabBarPosition");
        // At least 161 wide and never narrower than its text needs, while staying between the
        // Search button and x 777.
        QVERIFY(box->width() >= std::max(161, box->sizeHint().width()));
        QVERIFY(box->x() <= 616);
        QVERIFY(box->geometry().right() < 777);
        QVERIFY(box->x() > f.placeInPanel("Button_Search").right());

        const QWidget* field = f.find<QWidget>("LE_KeywordsSearch");
        // The field's caption is taken as the first QLabel anywhere inside Panel1.
        const QWidget* label = f.find<QWidget>("Panel1")->findChild<QLabel*>();
        // The label's right edge plus one is the first pixel after it, and the field begins 10
        // pixels further on.
        QCOMPARE(label->geometry().right() + 1 + 10, field->x());
        QVERIFY(label->x() >= 10);
        QVERIFY(label->width() >= std::max(92, label->sizeHint().width()));
        QVERIFY(qAbs(label->geometry().center().y() - field->geometry().center().y()) <= 1);
        QCOMPARE(field->y(), 9);
        QCOMPARE(field->height(), 19);
        QVERIFY(field->x() >= 112);
        // The right edge stays at 396 (112 + 285 - 1), so a wider caption shrinks the field from
        // the left instead of pushing it.
        QCOMPARE(field->geometry().right(), 112 + 285 - 1);
    }

    void checkBoxDocksTheTabBarAtEitherEdge_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QRect>("tabBar");
        QTest::addColumn<QRect>("statistics");
        QTest::addColumn<QRect>("browser");
        QTest::addColumn<QTabBar::Shape>("shape");
        // Checked: the bar drops to y 512 (535 - 23), and the panels rise to 67, where 67 + 445 =
        // 512.
        QTest::newRow("checked: bottom, opening upward")
            << 1 << QRect(0, 512, 797, 23) << QRect(0, 67, 161, 445) << QRect(161, 67, 636, 445)
            << QTabBar::RoundedSouth;
        // A second click restores the layout and the tab shape of the first start.
        QTest::newRow("unchecked again: under the keyword panel")
            << 2 << QRect(0, 67, 797, 23) << QRect(0, 90, 161, 445) << QRect(161, 90, 636, 445)
            << QTabBar::RoundedNorth;
    }
    void checkBoxDocksTheTabBarAtEitherEdge()
    {
        QFETCH(int, clicks);
        QFETCH(QRect, tabBar);
        QFETCH(QRect, statistics);
        QFETCH(QRect, browser);
        QFETCH(QTabBar::Shape, shape);
        LayoutFixture f;
        auto* box = f.find<QCheckBox>("CB_TabBarPosition");
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(box, Qt::LeftButton);
        f.settle();
        // An odd number of clicks leaves the box checked.
        QCOMPARE(box->isChecked(), clicks % 2 == 1);
        QCOMPARE(f.placeOf("TabBarDock"), tabBar);
        QCOMPARE(f.placeOf("Panel2"), statistics);
        QCOMPARE(f.placeOf("WebBrowser1"), browser);
        QCOMPARE(f.find<QTabBar>("TabBar")->shape(), shape);
    }

    void resizingGrowsTheBrowserAndTheList()
    {
        LayoutFixture f;
        // At 900 by 600, the area below the tab bar grows to 600 - 90 = 510 and the browser to 900
        // - 161 = 739.
        f.form.resize(900, 600);
        f.settle();
        QCOMPARE(f.placeOf("Panel1"), QRect(0, 29, 900, 38));
        QCOMPARE(f.placeOf("TabBarDock"), QRect(0, 67, 900, 23));
        QCOMPARE(f.placeOf("Panel2"), QRect(0, 90, 161, 510));
        QCOMPARE(f.placeOf("WebBrowser1"), QRect(161, 90, 739, 510));
        // The list takes all 65 added pixels (365 + 65 = 430).
        QCOMPARE(f.placeInPanel("KeywordsSorted"), QRect(8, 68, 145, 430));
        // The button keeps its place, as it is not anchored to the right edge.
        QCOMPARE(f.placeInPanel("Button_Search"), QRect(434, 7, 144, 22));
    }

    void iconIsDrawnAtTheSizesDesktopsAskFor()
    {
        LayoutFixture f;
        const QIcon icon = f.form.windowIcon();
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            // availableSizes() is checked as well as pixmap(), which could scale one image, so
            // each size must be provided outright.
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
        }
    }

    void hiddenControlsStayHidden()
    {
        LayoutFixture f;
        QVERIFY(!f.toolButton(5)->isVisible());
        // The action and the tool button that shows it must both be hidden.
        QVERIFY(!f.find<QToolBar>("ToolBar1")->widgetForAction(f.toolButton(5))->isVisible());
        QVERIFY(!f.find<QAction>("DeleteTab1")->isVisible());
        QVERIFY(f.find<QAction>("AddTab1")->isVisible());
    }

    void everyControlHasASpokenName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("keyword field") << "LE_KeywordsSearch" << "Keyword(s) Search:";
        QTest::newRow("Search button") << "Button_Search" << "Search Keyword(s)";
        QTest::newRow("position box") << "CB_TabBarPosition" << "Tab Bar Position = Bottom";
        QTest::newRow("tab bar") << "TabBarDock" << "Search engines";
        QTest::newRow("list") << "KeywordsSorted" << "Keyword statistics";
        // The caption ends with a space, and the comparison is exact.
        QTest::newRow("view label") << "Label_Searched" << "4. Keywords - Alphabetical ";
        QTest::newRow("Trends button") << "Button_Trends" << "Trends";
        QTest::newRow("Back") << "ToolButton1" << "Back";
        QTest::newRow("Forward") << "ToolButton2" << "Forward";
        QTest::newRow("Refresh") << "ToolButton3" << "Refresh";
        QTest::newRow("Stop") << "ToolButton4" << "Stop";
        QTest::newRow("New Application") << "ToolButton6" << "New Application";
        QTest::newRow("on-line") << "ToolButton12" << "Orvel CORP. - ONLINE";
    }
    void everyControlHasASpokenName()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        LayoutFixture f;
        QWidget* widget = f.window->findChild<QWidget*>(control);
        if (widget == nullptr)
            widget = f.find<QToolBar>("ToolBar1")->widgetForAction(f.find<QAction>(control.toLatin1().constData()));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(spoken != nullptr);
        QCOMPARE(spoken->text(QAccessible::Name), name);
    }

    void toolTipsNameTheButtonAndItsKey_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        // Shortcut keys are appended in parentheses, and buttons without a key show the bare name.
        QTest::newRow("Back") << 1 << "Back (Alt+Left)";
        QTest::newRow("Forward") << 2 << "Forward (Alt+Right)";
        QTest::newRow("Refresh") << 3 << "Refresh (F5)";
        QTest::newRow("Stop") << 4 << "Stop (Esc)";
        QTest::newRow("New Application") << 6 << "New Application";
        QTest::newRow("on-line") << 12 << "Orvel CORP. - ONLINE";
    }
    void toolTipsNameTheButtonAndItsKey()
    {
        QFETCH(int, button);
        QFETCH(QString, tip);
        LayoutFixture f;
        QCOMPARE(f.find<QToolBar>("ToolBar1")->widgetForAction(f.toolButton(button))->toolTip(), tip);
    }

    void keyboardOrderStartsAtTheBrowser()
    {
        LayoutFixture f;
        QStringList order;
        // Walks the whole focus chain until it returns to the form, keeping only widgets Tab can
        // reach, visible within the form and belonging to this window.
        for (QWidget* w = f.form.nextInFocusChain(); w != &f.form; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&f.form) && w->window() == &f.form)
                order << w->objectName();
        }
        QCOMPARE(order, (QStringList{"WebBrowser1", "LE_KeywordsSearch", "Button_Search", "CB_TabBarPosition",
                                     "CB_Month", "Button_Trends", "KeywordsSorted"}));
        // The fixture only waits for exposure, so the application's focus widget may be null; the
        // form's own focus widget is used then.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : f.form.focusWidget()->objectName(),
                 QStringLiteral("LE_KeywordsSearch"));
    }

    void windowUsesEightPointText()
    {
        LayoutFixture f;
        QCOMPARE(f.form.font().pointSize(), 8);
        // The statistics list draws its text in its own colour, not the palette default.
        QCOMPARE(f.find<QWidget>("KeywordsSorted")->palette().color(QPalette::Text), QColor(0, 89, 179));
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
