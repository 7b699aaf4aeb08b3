/*
 * Tests a suggestion popup tied to a line edit, one fresh PopupFixture per case. Each fixture
 * shows an active window, types "ap" into the focused field and offers three suggestions, so every
 * case starts with an open popup and nothing highlighted. Keys go to the field, not the popup, and
 * the cases check visibility, the highlighted row and the field's text and focus. Accepting by
 * takeHighlighted or by a click writes the suggestion into the field and closes the popup.
 */
#include "ui/SuggestionPopup.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using sorvanta::SuggestionPopup;

namespace {

// Members start in declaration order, and each initializer uses the member above it, so window
// must stay before field and field before popup.
struct PopupFixture {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    SuggestionPopup* popup = new SuggestionPopup(*field);

    PopupFixture()
    {
        (new QVBoxLayout(&window))->addWidget(field);
        window.show();
        // Key clicks only reach the focused field in an active window; qFatal stops the run here
        // rather than letting every key case fail for an unrelated reason.
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
        field->setFocus();
        // "ap" is typed before the suggestions appear, so the cases can check that highlighting
        // leaves this text as it is.
        QTest::keyClicks(field, "ap");
        popup->showSuggestions({"apple", "apricot", "green apple"});
    }
};

}  // namespace

class SuggestionPopupTest : public QObject {
    Q_OBJECT
private slots:
    // Each row lists keys pressed in order, then the expected visibility and currentRow; four
    // Downs over three items stop at row 2, and Esc hides the popup but keeps row 0.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("opens with none highlighted") << QList<int>{} << true << -1;
        QTest::newRow("Down highlights the first") << QList<int>{Qt::Key_Down} << true << 0;
        QTest::newRow("Down moves on") << QList<int>{Qt::Key_Down, Qt::Key_Down} << true << 1;
        QTest::newRow("Down stops at the last")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << true << 2;
        QTest::newRow("Up moves back") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << true << 0;
        QTest::newRow("Esc closes") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << false << 0;
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(int, highlighted);
        PopupFixture f;
        for (const int key : keys)
            QTest::keyClick(f.field, Qt::Key(key));
        QCOMPARE(f.popup->isVisible(), open);
        QCOMPARE(f.popup->currentRow(), highlighted);
        // Highlighting never touches the typed text.
        QCOMPARE(f.field->text(), QStringLiteral("ap"));
        QVERIFY(f.field->hasFocus());
    }

    void takeHighlighted_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("text");
        QTest::newRow("none highlighted") << 0 << false << "ap";
        // Two Downs highlight row 1, which is "apricot".
        QTest::newRow("the second") << 2 << true << "apricot";
    }

    void takeHighlighted()
    {
        QFETCH(int, downs);
        QFETCH(bool, taken);
        QFETCH(QString, text);
        PopupFixture f;
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(f.field, Qt::Key_Down);
        // With nothing highlighted it returns false and leaves "ap" and the open popup; otherwise
        // the field takes the text and the popup closes.
        QCOMPARE(f.popup->takeHighlighted(), taken);
        QCOMPARE(f.field->text(), text);
        QCOMPARE(f.popup->isVisible(), !taken);
    }

    void clickPutsTheSuggestionIntoTheField()
    {
        PopupFixture f;
        QSignalSpy clicked(f.popup, &SuggestionPopup::suggestionClicked);
        // visualItemRect is in viewport coordinates, so the click is sent to the viewport.
        const QRect third = f.popup->visualItemRect(f.popup->item(2));
        QTest::mouseClick(f.popup->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(f.field->text(), QStringLiteral("green apple"));
        QVERIFY(!f.popup->isVisible());
    }

    void noSuggestionsCloses()
    {
        PopupFixture f;
        // An empty list both hides the popup and clears its rows.
        f.popup->showSuggestions({});
        QVERIFY(!f.popup->isVisible());
        QCOMPARE(f.popup->count(), 0);
    }
};

QTEST_MAIN(SuggestionPopupTest)
#include "SuggestionPopupTest.moc"
