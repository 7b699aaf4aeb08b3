// The find bar and the status bubble over a stand-in page area, as children of
// the widget that holds the area, with the area away from its corner.

#include "platform/FindBar.h"
#include "platform/StatusBubble.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using sorvanta::FindBar;
using sorvanta::StatusBubble;

namespace {

// The page sits at (10, 30) inside its holder, so the overlays must place themselves by the page's
// geometry and not the holder's corner.
struct Area {
    QWidget holder;
    // The holder owns the page and deletes it; it is declared first so it exists before the page
    // is made.
    QWidget& page = *new QWidget(&holder);
    Area()
    {
        holder.resize(640, 440);
        page.setGeometry(10, 30, 600, 400);
        holder.show();
        // The window must be active for the find field to take focus; the test stops at once if it
        // never becomes active.
        QApplication::setActiveWindow(&holder);
        if (!QTest::qWaitForWindowActive(&holder))
            qFatal("the page area did not become active");
    }
};

}  // namespace

class PageOverlaysTest : public QObject {
    Q_OBJECT
private slots:
    void findKeysSearchAndClose_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("request");  // empty: none
        QTest::addColumn<bool>("openAfter");
        // Enter searches forward and Shift+Enter backward; both leave the bar open.
        QTest::newRow("Enter") << QKeyCombination(Qt::Key_Return) << "needle forward" << true;
        QTest::newRow("Shift+Enter") << (Qt::SHIFT | Qt::Key_Return) << "needle backward" << true;
        // Closing asks for an empty search, which clears the highlights.
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape) << " forward" << false;
    }
    void findKeysSearchAndClose()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, request);
        QFETCH(bool, openAfter);
        Area area;
        FindBar bar(area.page, area.holder);
        QStringList requests;
        connect(&bar, &FindBar::findRequested, this,
                [&](const QString& text, bool back) { requests << text + (back ? " backward" : " forward"); });
        bar.open();
        auto* field = bar.findChild<QLineEdit*>("FindField");
        QVERIFY(field->hasFocus());
        QCOMPARE(field->accessibleName(), QStringLiteral("Find in page"));
        // Typing already requests searches; only the last one, for the whole word, is checked, and
        // the list is cleared so the key's request alone is compared.
        QTest::keyClicks(field, "needle");
        QCOMPARE(requests.last(), QStringLiteral("needle forward"));
        requests.clear();

        QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
        // Exactly one request follows the key.
        QCOMPARE(requests, QStringList{request});
        QCOMPARE(bar.isVisible(), openAfter);
        // Over the page's top edge, taking no room from it.
        QCOMPARE(bar.geometry().top(), area.page.geometry().top());
        // The bar's top and right edges match the page's, so it lies inside the page's top-right
        // corner.
        QCOMPARE(bar.geometry().right(), area.page.geometry().right());
    }

    void countSaysWhatWasFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("tinted");
        // Three of 17 matches gives "3 of 17"; text with no matches says "Not found" and tints the
        // field.
        QTest::newRow("found") << "needle" << 3 << 17 << "3 of 17" << false;
        QTest::newRow("not found") << "zzz" << 0 << 0 << "Not found" << true;
        // An empty field shows no count and no tint even though nothing was found.
        QTest::newRow("empty field") << "" << 0 << 0 << "" << false;
    }
    void countSaysWhatWasFound()
    {
        QFETCH(QString, text);
        QFETCH(int, active);
        QFETCH(int, total);
        QFETCH(QString, count);
        QFETCH(bool, tinted);
        Area area;
        FindBar bar(area.page, area.holder);
        bar.open();
        auto* field = bar.findChild<QLineEdit*>("FindField");
        field->setText(text);
        bar.showResult(active, total);
        QCOMPARE(bar.findChild<QLabel*>("FindCount")->text(), count);
        // The tint is detected as the field's Base colour differing from the bar's.
        QCOMPARE(field->palette().color(QPalette::Base) != bar.palette().color(QPalette::Base), tinted);
    }

    void dismissSaysWhetherItWasOpen()
    {
        Area area;
        FindBar bar(area.page, area.holder);
        // Dismiss is true only when it closed an open bar.
        QVERIFY(!bar.dismiss());
        bar.open();
        QVERIFY(bar.dismiss());
        QVERIFY(!bar.isVisible());
    }

    void bubbleShowsTheLinkFirstThenMessagesThenLoading()
    {
        Area area;
        StatusBubble bubble(area.page, area.holder);
        QCOMPARE(bubble.accessibleName(), QStringLiteral("Status"));
        QVERIFY(!bubble.isVisible());

        // A progress value shows the bubble; the link outranks the flashed message, which outranks
        // the loading text.
        bubble.setLoadProgress(42);
        QVERIFY(bubble.isVisible());
        QCOMPARE(bubble.text(), QStringLiteral("Loading… 42%"));
        bubble.flash("Zoom 110%");
        QCOMPARE(bubble.text(), QStringLiteral("Zoom 110%"));
        bubble.setLink("http://127.0.0.1/next");
        QCOMPARE(bubble.text(), QStringLiteral("http://127.0.0.1/next"));
        bubble.setLink(QString());
        QCOMPARE(bubble.text(), QStringLiteral("Zoom 110%"));
        // The message passes by itself.
        QTRY_COMPARE(bubble.text(), QStringLiteral("Loading… 42%"));
        // -1 ends loading, and with nothing else to show the bubble hides.
        bubble.setLoadProgress(-1);
        QVERIFY(!bubble.isVisible());
    }

    void bubbleKeepsToTheBottomLeftCorner()
    {
        Area area;
        StatusBubble bubble(area.page, area.holder);
        bubble.setLink("http://127.0.0.1/a-long-address/" + QString(300, QLatin1Char('x')));
        QCOMPARE(bubble.geometry().bottomLeft(), area.page.geometry().bottomLeft());
        // A 300-character link is cut to at most half the page's width, here 300 of 600 pixels.
        QVERIFY(bubble.width() <= area.page.width() / 2);
        // The page moves and shrinks with no call made on the bubble, so the bubble follows the
        // page's geometry by itself.
        area.page.setGeometry(20, 0, 500, 300);
        // A 300-pixel-high page at top 0 has its bottom row at 299, since QRect's bottom is top
        // plus height minus one.
        QCOMPARE(bubble.geometry().bottomLeft(), QPoint(20, 299));
        // Mouse events pass through the bubble to the page below it.
        QVERIFY(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(PageOverlaysTest)
#include "PageOverlaysTest.moc"
