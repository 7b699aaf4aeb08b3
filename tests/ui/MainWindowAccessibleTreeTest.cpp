// Every visible control of the main window is reached, with its name and
// role, by walking the window's accessibility tree as assistive technology does.

#include "AccessibleTree.h"
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QTest>

using sorvanta::test::SpokenControl;
using sorvanta::test::visibleControls;

// Each data row names one control that must appear in the accessibility tree with that role.
// noControlIsNameless requires a name for every control whose role a user operates.
class MainWindowAccessibleTreeTest : public QObject {
    Q_OBJECT
private slots:
    void controlIsInTheTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("Back") << "Back" << QAccessible::Button;
        QTest::newRow("Forward") << "Forward" << QAccessible::Button;
        QTest::newRow("Refresh") << "Refresh" << QAccessible::Button;
        QTest::newRow("Stop") << "Stop" << QAccessible::Button;
        QTest::newRow("New Application") << "New Application" << QAccessible::Button;
        // The on-line tool button is known by its caption, not by a generic word.
        QTest::newRow("on-line") << "Orvel CORP. - ONLINE" << QAccessible::Button;
        QTest::newRow("keyword field") << "Keyword(s) Search:" << QAccessible::EditableText;
        QTest::newRow("Search button") << "Search Keyword(s)" << QAccessible::Button;
        QTest::newRow("position box") << "Tab Bar Position = Bottom" << QAccessible::CheckBox;
        // The tab bar is a Client with a name of its own, and each tab is a PageTab named by its
        // engine caption.
        QTest::newRow("tab bar") << "Search engines" << QAccessible::Client;
        QTest::newRow("a tab") << "Beta" << QAccessible::PageTab;
        QTest::newRow("statistics list") << "Keyword statistics" << QAccessible::List;
        // On Linux a combo box is named by its text and labelled by its buddy.
        QTest::newRow("month selector") << "March 2007" << QAccessible::ComboBox;
        // The buddy label is a separate StaticText node.
        QTest::newRow("month label") << "Month" << QAccessible::StaticText;
        QTest::newRow("Trends button") << "Trends" << QAccessible::Button;
        QTest::newRow("browser") << "Web page" << QAccessible::Client;
    }
    void controlIsInTheTree()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        MainWindowFixture f;
        // Gives the tabs Alpha, Beta and Gamma, so the "Beta" row has a tab to match.
        f.writeThreeEngines();
        // The window must be exposed before its controls count as visible in the walk.
        sorvanta::TForm1& form = f.startShown();
        const QList<SpokenControl> found = visibleControls(form);
        QStringList spoken;
        for (const SpokenControl& control : found)
            spoken << QStringLiteral("%1 (role 0x%2)").arg(control.first).arg(int(control.second), 0, 16);
        // Name and role must both match in the same entry.
        QVERIFY2(found.contains(SpokenControl(name, role)), qPrintable(spoken.join(QStringLiteral(", "))));
    }

    void noControlIsNameless()
    {
        MainWindowFixture f;
        f.writeThreeEngines();
        sorvanta::TForm1& form = f.startShown();
        // Roles a user operates directly; panels, clients and static text may be nameless.
        const QList<QAccessible::Role> controls{QAccessible::Button,   QAccessible::CheckBox, QAccessible::EditableText,
                                                QAccessible::ComboBox, QAccessible::List,     QAccessible::PageTab};
        for (const SpokenControl& control : visibleControls(form))
            QVERIFY2(!control.first.isEmpty() || !controls.contains(control.second),
                     qPrintable(QStringLiteral("a control of role 0x%1 has no name").arg(int(control.second), 0, 16)));
    }
};

QTEST_MAIN(MainWindowAccessibleTreeTest)
#include "MainWindowAccessibleTreeTest.moc"
