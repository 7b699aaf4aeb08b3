/*
 * Covers tabs whose searches are sent as POST: reading them from settings, and creating and
 * editing them through the Add Tab and Edit Tab dialogs. It also covers filling them from a
 * search-engine description the page offers or from an imported file, and saving or exporting
 * them. PostFixture leaves the window unstarted, so a test can first write a settings file with
 * writePostEngine and then call startActive(). Its helpers reach dialog fields by object name,
 * search through the keyword field and pick tab-bar menu entries. Requests are checked as the
 * recording browser's "post URL body" strings.
 */
#include "MainWindowFixture.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using sorvanta::TForm1;
using sorvanta::TForm_AddTab;

namespace {

struct PostFixture : MainWindowFixture {
    TForm_AddTab* dialog(const char* name = "Form_AddTab") const { return find<TForm_AddTab>(name); }
    template <typename T = QLineEdit>
    T* field(const char* name, const char* dialogName = "Form_AddTab") const
    {
        // Searches the named dialog's children by object name; T picks the widget class, a line
        // edit by default.
        return dialog(dialogName)->findChild<T*>(QLatin1String(name));
    }
    void press(const char* button, const char* dialogName = "Form_AddTab") const
    {
        QTest::mouseClick(dialog(dialogName)->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    void search(const QString& keywords) const
    {
        find<QLineEdit>("LE_KeywordsSearch")->setText(keywords);
        find<QPushButton>("Button_Search")->click();
    }

    void chooseFromMenu(const char* item) const
    {
        const QPoint at(50, 10);
        // A mouse context-menu event at a point on the tab bar makes the bar build TabBar_Menu.
        // The menu is then closed and the item triggered directly, so no popup interaction is
        // needed.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, tabBar()->mapToGlobal(at));
        QApplication::sendEvent(tabBar(), &request);
        auto* menu = find<QMenu>("TabBar_Menu");
        menu->close();
        menu->findChild<QAction*>(QLatin1String(item))->trigger();
    }

    // A settings file whose only tab is the library catalogue, sent as POST.
    void writePostEngine(const QByteArray& body, const QByteArray& encoding = {}) const
    {
        // tab_post_1 is written even with an empty body, which is how emptyBodyIsRefused gets a
        // POST tab with nothing to send.
        QByteArray text("[Tamrin SETTINGS]\r\n#_tabs=1\r\ntabs_bottom=0\r\ntab_name_1=Library\r\n"
                        "tab_address_1=http://127.0.0.1/find\r\ntab_post_1=" + body + "\r\n");
        // Without an encoding, no tab_encoding_1 line is written.
        if (!encoding.isEmpty())
            text += "tab_encoding_1=" + encoding + "\r\n";
        writeFile(settingsPath(), text);
    }
};

}  // namespace

class PostEnginesTest : public QObject {
    Q_OBJECT
private slots:
    // TEST in the body is replaced by the keywords, encoded in the tab's windows-1251 encoding and
    // percent-escaped, with the blank as a plus sign. The other field, lang=en, is sent unchanged.
    void searchPostsTheBody()
    {
        PostFixture f;
        f.writePostEngine("q=TEST&lang=en", "windows-1251");
        f.startActive();
        f.search(QString::fromUtf8("Москва 1"));
        QCOMPARE(f.browser->requests, QStringList{"post http://127.0.0.1/find q=%CC%EE%F1%EA%E2%E0+1&lang=en"});
        QCOMPARE(f.window->windowTitle(), QString::fromUtf8("Sorvanta v.3 - Москва 1"));
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    // A POST tab with an empty body sends nothing, shows an error telling how to give it a body,
    // and does not log the keywords.
    void emptyBodyIsRefused()
    {
        PostFixture f;
        f.writePostEngine("");
        f.startActive();
        f.search(QStringLiteral("k"));
        QVERIFY(f.browser->requests.isEmpty());
        QCOMPARE(f.dialogs.errors, QStringList{"The tab \"Library\" sends its searches as POST but has no body to "
                                               "send. Give it one in Edit Tab, for example q=TEST."});
        QVERIFY(!f.readFile(f.keywordLogPath()).contains("k"));
    }

    // With no settings written, Form_AddTab is present once the window starts. informations is
    // cleared so that only this test's messages are compared.
    void addTabMakesAPostEngine()
    {
        PostFixture f;
        f.startActive();
        f.dialogs.informations.clear();
        QVERIFY(!f.field("LE_PostBody")->isEnabled());
        QCOMPARE(f.field("LE_Encoding")->text(), QStringLiteral("UTF-8"));
        f.field("LE_TabName")->setText(QStringLiteral("Library"));
        f.field("LE_Address")->setText(QStringLiteral("http://127.0.0.1/find"));
        f.field<QCheckBox>("CB_SendAsPost")->setChecked(true);
        QVERIFY(f.field("LE_PostBody")->isEnabled());

        f.press("Button_OK");  // no body yet
        QCOMPARE(f.dialogs.informations, QStringList{"Send as POST needs a body: the form's fields with TEST where "
                                                     "the keywords belong, for example q=TEST."});
        // An unknown encoding is refused with a second information message, and no tab is added.
        f.field("LE_PostBody")->setText(QStringLiteral("query=TEST&type=all"));
        f.field("LE_Encoding")->setText(QStringLiteral("x-klingon"));
        f.press("Button_OK");
        QCOMPARE(f.dialogs.informations.value(1), QStringLiteral("The encoding \"x-klingon\" is not known to this "
                                                                 "system. Leave UTF-8 unless the engine's site "
                                                                 "names another."));
        QCOMPARE(f.tabBar()->count(), 0);

        f.field("LE_Encoding")->setText(QStringLiteral("EUC-KR"));
        f.press("Button_OK");  // TEST in the body alone is enough: no question
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.tabBar()->count(), 1);
        // Cancel closes the dialog after OK has added the tab.
        f.press("Button_Cancel");
        f.search(QString::fromUtf8("한국"));
        QCOMPARE(f.browser->requests, QStringList{"post http://127.0.0.1/find query=%C7%D1%B1%B9&type=all"});

        // Closing saves the body with TEST kept in place, and the encoding on the next line.
        QVERIFY(f.window->close());
        const QByteArray saved = f.readFile(f.settingsPath());
        QVERIFY2(saved.contains("tab_post_1=query=TEST&type=all\r\ntab_encoding_1=EUC-KR\r\n"), saved.constData());
    }

    void editTabShowsAndChangesTheForm()
    {
        PostFixture f;
        f.writePostEngine("q=TEST", "EUC-JP");
        f.startActive();
        QString shownBody;
        QString shownEncoding;
        // The Edit Tab dialog runs while trigger() is in progress, so this zero-delay callback
        // acts inside it. It records the shown body and encoding, turns POST off, gives a GET
        // address containing TEST and presses OK. The recorded values are compared only after
        // trigger() returns.
        QTimer::singleShot(0, f.window.get(), [&] {
            shownBody = f.field("LE_PostBody", "Form_EditTab")->text();
            shownEncoding = f.field("LE_Encoding", "Form_EditTab")->text();
            f.field<QCheckBox>("CB_SendAsPost", "Form_EditTab")->setChecked(false);
            f.field("LE_Address", "Form_EditTab")->setText(QStringLiteral("http://127.0.0.1/find?q=TEST"));
            f.press("Button_OK", "Form_EditTab");
        });
        // The menu is requested over the first tab so that EditTab1 refers to it.
        const QPoint at = f.tabBar()->tabRect(0).center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, f.tabBar()->mapToGlobal(at));
        QApplication::sendEvent(f.tabBar(), &request);
        f.find<QMenu>("TabBar_Menu")->close();
        f.find<QMenu>("TabBar_Menu")->findChild<QAction*>(QStringLiteral("EditTab1"))->trigger();
        QCOMPARE(shownBody, QStringLiteral("q=TEST"));
        QCOMPARE(shownEncoding, QStringLiteral("EUC-JP"));

        // With POST off, the keywords go into the address, in the tab's EUC-JP encoding, as a
        // navigate request.
        f.search(QString::fromUtf8("東京"));
        QCOMPARE(f.browser->requests, QStringList{"navigate http://127.0.0.1/find?q=%C5%EC%B5%FE"});
    }

    // A description found in the page with method post fills Add Tab. POST is checked, and the
    // body kw=TEST is built from the {searchTerms} parameter alone. The encoding comes from
    // InputEncoding, and the relative template is resolved against the description's host and
    // port.
    void pageEngineThatTakesPostOpensAddTabFilled()
    {
        PostFixture f;
        f.startActive();
        const QUrl description(QStringLiteral("http://127.0.0.1:8080/osd.xml"));
        f.browser->engines = {{QStringLiteral("Archive"), description}};
        f.browser->descriptions[description]
            = "<OpenSearchDescription><ShortName>Archive</ShortName><InputEncoding>EUC-JP</InputEncoding>"
              "<Url type=\"text/html\" method=\"post\" template=\"/search\">"
              "<Param name=\"kw\" value=\"{searchTerms}\"/><Param name=\"hl\" value=\"{moz:locale}\"/></Url>"
              "</OpenSearchDescription>";
        bool sentAsPost = false;
        QString shownBody;
        QString shownEncoding;
        // As in the Edit Tab test, the callback acts while the dialog runs: OK adds the tab and
        // Cancel closes the dialog.
        QTimer::singleShot(0, f.window.get(), [&] {
            sentAsPost = f.field<QCheckBox>("CB_SendAsPost")->isChecked();
            shownBody = f.field("LE_PostBody")->text();
            shownEncoding = f.field("LE_Encoding")->text();
            f.press("Button_OK");
            f.press("Button_Cancel");
        });
        f.chooseFromMenu("AddSearchEngine1");
        QVERIFY(sentAsPost);
        QCOMPARE(shownBody, QStringLiteral("kw=TEST"));
        QCOMPARE(shownEncoding, QStringLiteral("EUC-JP"));
        f.search(QString::fromUtf8("東京"));
        QCOMPARE(f.browser->requests, QStringList{"post http://127.0.0.1:8080/search kw=%C5%EC%B5%FE"});
    }

    // Importing a POST description adds one tab whose body keeps the fixed field db=all. The
    // keyword's & is escaped as %26, so it cannot split the body. Exporting to tabs.ini and
    // importing that file into a second fixture must give the same POST search.
    void importedPostDescriptionSearchesAndExportCarriesIt()
    {
        PostFixture f;
        f.startActive();
        const QString description = f.path(QStringLiteral("library.xml"));
        f.writeFile(description, "<?xml version=\"1.0\"?>\n<OpenSearchDescription>\n<ShortName>Catalogue</ShortName>\n"
                                 "<Url type=\"text/html\" method=\"post\" template=\"http://127.0.0.1/opac\">\n"
                                 "  <Param name=\"term\" value=\"{searchTerms}\"/>\n  <Param name=\"db\" value=\"all\"/>\n"
                                 "</Url>\n</OpenSearchDescription>\n");
        f.dialogs.informations.clear();
        // files holds the path the next file dialog returns.
        f.dialogs.files = {description};
        f.chooseFromMenu("ImportTabs1");
        QCOMPARE(f.dialogs.informations, QStringList{"1 tab added."});
        f.search(QStringLiteral("a&b"));
        QCOMPARE(f.browser->requests, QStringList{"post http://127.0.0.1/opac term=a%26b&db=all"});

        const QString exported = f.path(QStringLiteral("tabs.ini"));
        f.dialogs.files = {exported};
        f.chooseFromMenu("ExportTabs1");
        // The second fixture imports the file the first one exported.
        PostFixture fresh;
        fresh.startActive();
        fresh.dialogs.files = {exported};
        fresh.chooseFromMenu("ImportTabs1");
        fresh.search(QStringLiteral("x"));
        QCOMPARE(fresh.browser->requests, QStringList{"post http://127.0.0.1/opac term=x&db=all"});
        QVERIFY(f.dialogs.errors.isEmpty());
        QVERIFY(fresh.dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(PostEnginesTest)
#include "PostEnginesTest.moc"
