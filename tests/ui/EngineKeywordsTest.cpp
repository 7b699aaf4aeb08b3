/*
 * Checks that a keyword typed in the search field picks the engine tab it belongs to, and that
 * only the rest of the text is searched, logged and left in the field. It also checks the hint
 * that names the matching tab and the tab tooltips that show keywords. The Add Tab dialog must
 * refuse a keyword that another tab already uses. KeywordsFixture writes a three-tab settings file
 * before the window starts, and each test reads back requests, tab state, the keyword log and the
 * settings file through MainWindowFixture.
 */
#include "MainWindowFixture.h"
#include "ui/Unit2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using sorvanta::TForm_AddTab;

namespace {

// A shown window with Alpha, Beta (keyword "b") and Gamma (keyword "g").
struct KeywordsFixture : MainWindowFixture {
    // The settings file is written before startActive so the window opens with these three tabs
    // already on the bar. Only Beta and Gamma get a tab_keyword line; Alpha has none.
    KeywordsFixture()
    {
        writeFile(settingsPath(), "[Tamrin SETTINGS]\r\n#_tabs=3\r\ntabs_bottom=0\r\n"
                                  "tab_name_1=Alpha\r\ntab_address_1=http://127.0.0.1/a?q=TEST\r\n"
                                  "tab_name_2=Beta\r\ntab_address_2=http://127.0.0.1/b?q=TEST\r\ntab_keyword_2=b\r\n"
                                  "tab_name_3=Gamma\r\ntab_address_3=http://127.0.0.1/c?q=TEST\r\ntab_keyword_3=g\r\n");
        startActive();
    }

    QLineEdit* field() const { return find<QLineEdit>("LE_KeywordsSearch"); }
    QLabel* hint() const { return find<QLabel>("EngineHint"); }
    TForm_AddTab* dialog() const { return find<TForm_AddTab>("Form_AddTab"); }
    QLineEdit* dialogField(const char* name) const { return dialog()->findChild<QLineEdit*>(QLatin1String(name)); }

    // The whole text is set at once, then Return is pressed in the field, so the hint is not
    // exercised here, only the search.
    void typeAndSearch(const QString& text) const
    {
        field()->setText(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }
};

}  // namespace

class EngineKeywordsTest : public QObject {
    Q_OBJECT
private slots:
    // A keyword picks the tab as a press on it would, and only the rest is searched and recorded.
    void keywordPicksTheEngine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("currentTab");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("fieldAfter");
        // A leading keyword switches to Beta (index 1), and only "lisbon" reaches the request, the
        // log and the field.
        QTest::newRow("keyword first") << "b lisbon" << QStringList{"http://127.0.0.1/b?q=lisbon"} << 1
                                       << QByteArray("lisbon\r\n") << "lisbon";
        // "!G" matches Gamma's keyword "g" in any case and at any position. The words left over
        // are rejoined with one space, so "lisbon hotels" goes out as lisbon+hotels.
        QTest::newRow("!keyword anywhere, another case")
            << "lisbon !G hotels" << QStringList{"http://127.0.0.1/c?q=lisbon+hotels"} << 2
            << QByteArray("lisbon hotels\r\n") << "lisbon hotels";
        // With no tab for "x", the text stays whole and goes to the current tab 0, with "!"
        // encoded as %21.
        QTest::newRow("unknown !word searched as typed")
            << "c !x" << QStringList{"http://127.0.0.1/a?q=c+%21x"} << 0 << QByteArray("c !x\r\n") << "c !x";
        // A keyword with nothing after it sends no request, writes nothing to the log and leaves
        // the field as typed.
        QTest::newRow("keyword alone does nothing") << "b" << QStringList{} << 0 << QByteArray() << "b";
    }

    void keywordPicksTheEngine()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, requests);
        QFETCH(int, currentTab);
        QFETCH(QByteArray, log);
        QFETCH(QString, fieldAfter);
        KeywordsFixture f;
        f.typeAndSearch(typed);
        QCOMPARE(f.browser->navigations(), requests);
        QCOMPARE(f.tabBar()->currentIndex(), currentTab);
        // The window's own search state must agree with the tab bar on which tab is current.
        QCOMPARE(f.window->searchState().CurrentTab, currentTab);
        QCOMPARE(f.readFile(f.keywordLogPath()), log);
        QCOMPARE(f.field()->text(), fieldAfter);
    }

    void fieldNamesTheEngineItWillUse()
    {
        KeywordsFixture f;
        // keyClicks types one key at a time, so the hint is updated after each key. "b" names
        // Beta, and "be" matches no keyword and hides the hint.
        QTest::keyClicks(f.field(), QStringLiteral("b"));
        QVERIFY(f.hint()->isVisible());
        QCOMPARE(f.hint()->text(), QStringLiteral("Beta"));
        QTest::keyClicks(f.field(), QStringLiteral("e"));
        QVERIFY(!f.hint()->isVisible());
        // Only a tab with a keyword gets a tooltip; Alpha's stays empty.
        QCOMPARE(f.tabBar()->tabToolTip(1), QStringLiteral("Keyword: b"));
        QCOMPARE(f.tabBar()->tabToolTip(0), QString());
    }

    // A keyword another tab has is refused with its name; the dialog stays open.
    void dialogRefusesATakenKeyword()
    {
        KeywordsFixture f;
        f.dialog()->show();
        QCOMPARE(f.dialogField("LE_Keyword")->accessibleName(), QStringLiteral("Keyword"));
        f.dialogField("LE_TabName")->setText(QStringLiteral("Delta"));
        f.dialogField("LE_Address")->setText(QStringLiteral("http://127.0.0.1/d?q=TEST"));
        // "B" is refused even though Beta's keyword is stored as "b", so the comparison ignores
        // case.
        f.dialogField("LE_Keyword")->setText(QStringLiteral("B"));
        f.dialog()->findChild<QPushButton*>(QStringLiteral("Button_OK"))->click();
        QCOMPARE(f.dialogs.informations, QStringList{"The keyword \"B\" is already used by the tab \"Beta\"."});
        QVERIFY(f.dialog()->isVisible());
        QCOMPARE(f.tabBar()->count(), 3);

        // The same dialog is still open with the name and address filled in, so changing the
        // keyword alone is enough to add Delta as the fourth tab.
        f.dialogField("LE_Keyword")->setText(QStringLiteral("d"));
        f.dialog()->findChild<QPushButton*>(QStringLiteral("Button_OK"))->click();
        QCOMPARE(f.tabBar()->count(), 4);
        f.dialog()->close();
        // The new keyword works straight away, without a restart.
        f.typeAndSearch(QStringLiteral("d lisbon"));
        QCOMPARE(f.browser->navigations(), QStringList{"http://127.0.0.1/d?q=lisbon"});
        // Closing the window writes the settings, and the new tab is saved as number 4 with its
        // keyword line.
        QVERIFY(f.window->close());
        QVERIFY(f.readFile(f.settingsPath()).contains("tab_name_4=Delta\r\ntab_address_4=http://127.0.0.1/d?q=TEST\r\n"
                                                     "tab_keyword_4=d\r\n"));
    }
};

QTEST_MAIN(EngineKeywordsTest)
#include "EngineKeywordsTest.moc"
