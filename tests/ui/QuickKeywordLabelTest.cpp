/*
 * Tests the column of QuickKeywordLabel widgets that createColumn places on a panel: their names,
 * captions and positions, their hidden and disabled start, the hover look that enter and leave
 * events switch on and off, and the keywordClicked signal carrying the caption. The helpers send
 * enter and leave events straight to a label instead of moving the real pointer, and looksAtRest
 * and looksHovered check colour, font styles and cursor together. ShownColumn shows and enables
 * each label first, since they start hidden and disabled.
 */
#include "ui/QuickKeywordLabel.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using sorvanta::QuickKeywordLabel;

namespace {

// A panel with the whole column, made visible and enabled as no user ever sees it.
struct ShownColumn {
    QWidget panel;
    // Declared after panel, so the panel exists when the in-class initializer passes it to
    // createColumn; the array is sized from kKeywords.
    std::array<QuickKeywordLabel*, QuickKeywordLabel::kKeywords.size()> labels =
        QuickKeywordLabel::createColumn(panel);

    ShownColumn()
    {
        panel.resize(161, 445);
        for (QuickKeywordLabel* label : labels) {
            label->show();
            label->setEnabled(true);
        }
        panel.show();
    }
};

void sendEnter(QWidget* w)
{
    // The local, window and screen positions all use the same point inside the label, mapped to
    // global for the last two.
    QEnterEvent enter(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

bool looksAtRest(const QuickKeywordLabel* label)
{
    const QFont f = label->font();
    // At rest the label has no cursor of its own, which WA_SetCursor being unset shows.
    return label->palette().color(QPalette::WindowText) == QuickKeywordLabel::kRestColor
           && !f.underline() && !f.bold() && !f.italic() && !f.strikeOut()
           && !label->testAttribute(Qt::WA_SetCursor);
}

bool looksHovered(const QuickKeywordLabel* label)
{
    const QFont f = label->font();
    // Hovered differs from rest only in colour, underline and the pointing hand; bold, italic and
    // strike-out must stay off.
    return label->palette().color(QPalette::WindowText) == QuickKeywordLabel::kHoverColor
           && f.underline() && !f.bold() && !f.italic() && !f.strikeOut()
           && label->cursor().shape() == Qt::PointingHandCursor;
}

}  // namespace

class QuickKeywordLabelTest : public QObject {
    Q_OBJECT
private slots:
    void columnStartsHiddenDisabledAndBlue()
    {
        QWidget panel;
        const auto labels = QuickKeywordLabel::createColumn(panel);
        const QStringList captions{"Juno", "300", "next", "Pathfinder", "Freedom Writers",
                                   "Sunshine", "Shooter", "Thr3e", "Epic Movie", "Stomp the Yard"};
        panel.show();
        for (int row = 0; row < int(labels.size()); ++row) {
            const QuickKeywordLabel* label = labels[row];
            // Names are two-digit and zero-padded: row 0 is "L_01" and row 9 is "L_10".
            QCOMPARE(label->objectName(), QString("L_%1").arg(row + 1, 2, 10, QChar('0')));
            QCOMPARE(label->text(), captions[row]);
            // Labels are stacked 16 pixels apart from (16, 24), so row 9 sits at (16, 168).
            QCOMPARE(label->pos(), QPoint(16, 24 + 16 * row));
            QVERIFY(label->isHidden());
            QVERIFY(!label->isEnabled());
            QVERIFY(!label->autoFillBackground());
            QVERIFY(looksAtRest(label));
            // Sized to its caption, on one line.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        QCOMPARE(captions[0].size(), 4);
    }

    void hoverTurnsOrangeUnderlinedWithHandAndLeaveRestores()
    {
        ShownColumn column;
        for (QuickKeywordLabel* label : column.labels) {
            sendEnter(label);
            // The label's name is printed with the failure so the row at fault can be found.
            QVERIFY2(looksHovered(label), qPrintable(label->objectName()));
            // The other labels keep their own look: each handles its own pointer.
            for (QuickKeywordLabel* other : column.labels)
                QVERIFY(other == label || looksAtRest(other));
            sendLeave(label);
            QVERIFY2(looksAtRest(label), qPrintable(label->objectName()));
        }
    }

    void hoverWorksOnAVisibleDisabledLabel()
    {
        ShownColumn column;
        QuickKeywordLabel* label = column.labels[3];
        // Hidden and disabled are separate: a shown label still reacts to hover while disabled.
        label->setEnabled(false);
        sendEnter(label);
        QVERIFY(looksHovered(label));
        sendLeave(label);
        QVERIFY(looksAtRest(label));
    }

    void clickSendsTheCaptionAndLeaveAfterwardsRestoresTheLook()
    {
        ShownColumn column;
        // The tenth label, whose caption "Stomp the Yard" is the expected payload.
        QuickKeywordLabel* label = column.labels[9];
        QSignalSpy clicked(label, &QuickKeywordLabel::keywordClicked);
        sendEnter(label);
        // The press and release at (3, 3) both fall inside the label, so this counts as a full
        // click.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QString("Stomp the Yard"));
        sendLeave(label);
        QVERIFY(looksAtRest(label));
    }

    void onlyAFullLeftClickOnAnEnabledLabelCounts()
    {
        ShownColumn column;
        QuickKeywordLabel* label = column.labels[1];
        QSignalSpy clicked(label, &QuickKeywordLabel::keywordClicked);

        // A right click, a left press released 20 pixels past the right edge, and a click on a
        // disabled label are each expected to emit nothing.
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(3, 3));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, 3));
        label->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clicked.size(), 0);

        label->setEnabled(true);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clicked.size(), 1);
        // labels[1] carries the caption "300".
        QCOMPARE(clicked.at(0).at(0).toString(), QString("300"));
    }
};

QTEST_MAIN(QuickKeywordLabelTest)
#include "QuickKeywordLabelTest.moc"
