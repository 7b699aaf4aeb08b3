// The window-wide browser keys act on one pane of a window at a time: the
// first, then the one last worked in; a pane that goes hands them on.

#include "platform/PaneKeys.h"

#include <QShortcut>
#include <QTest>
#include <QWidget>

#include <memory>

using sorvanta::PaneKeys;

namespace {

// A pane with one window-wide key of its own, inside `window`.
struct Pane {
    QWidget* widget;
    QShortcut* key;

    explicit Pane(QWidget& window) : widget(new QWidget(&window)), key(new QShortcut(QKeySequence(Qt::Key_F3), widget))
    {
        key->setContext(Qt::WindowShortcut);
    }
};

}  // namespace

class PaneKeysTest : public QObject {
    Q_OBJECT
private slots:
    void followTheRules_data()
    {
        // Steps: "j0" joins pane 0, "a1" activates pane 1, "l2" lets pane 2 leave.
        // Panes 0 to 2 are in one window, pane 3 in another.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("active");  // which of panes 0 to 3 hold keys, "-" for none present
        QTest::newRow("the first pane takes them") << QStringList{"j0"} << "1---";
        QTest::newRow("a second pane of the window does not") << QStringList{"j0", "j1", "j2"} << "100-";
        QTest::newRow("another window's pane has its own") << QStringList{"j0", "j1", "j3"} << "10-1";
        QTest::newRow("the pane worked in takes them") << QStringList{"j0", "j1", "j2", "a2"} << "001-";
        QTest::newRow("working in another window leaves these") << QStringList{"j0", "j1", "j3", "a3"} << "10-1";
        QTest::newRow("the holder goes: another pane takes them") << QStringList{"j0", "j1", "j2", "a2", "l2"} << "10--";
        QTest::newRow("the first goes while another holds them") << QStringList{"j0", "j1", "a1", "l0"} << "-1--";
        QTest::newRow("a pane joining after the holder left") << QStringList{"j0", "l0", "j1"} << "-1--";
    }
    void followTheRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, active);
        QWidget first;
        QWidget second;
        std::vector<std::unique_ptr<Pane>> panes;
        for (int i = 0; i < 4; ++i)
            panes.push_back(std::make_unique<Pane>(i < 3 ? first : second));
        PaneKeys keys;
        QList<bool> present(4, false);
        for (const QString& step : steps) {
            const int index = step.mid(1).toInt();
            Pane& pane = *panes[index];
            if (step.startsWith(u'j')) {
                keys.join(*pane.widget, {pane.key});
                present[index] = true;
            } else if (step.startsWith(u'a')) {
                keys.activate(*pane.widget);
            } else {
                keys.leave(*pane.widget);
                present[index] = false;
            }
        }
        QString seen;
        for (int i = 0; i < 4; ++i)
            seen += !present[i] ? u'-' : panes[i]->key->isEnabled() ? u'1' : u'0';
        QCOMPARE(seen, active);
    }
};

QTEST_MAIN(PaneKeysTest)
#include "PaneKeysTest.moc"
