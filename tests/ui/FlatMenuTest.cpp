/*
 * Checks that FlatMenu draws a row's picture in a shaded column down the left side. The column's
 * shade runs unbroken from the first row through the separator to the last, and the body of the
 * menu is white. The menu is rendered with grab() and its pixels are read against actionGeometry.
 */
#include "OneColourPicture.h"
#include "ui/FlatMenu.h"

#include <QAction>
#include <QImage>
#include <QTest>

using sorvanta::FlatMenu;

namespace {

// The picture's colour is found by boxOf, so it has to be one the menu itself does not paint.
const QColor PictureColour(1, 2, 250);

}  // namespace

class FlatMenuTest : public QObject {
    Q_OBJECT
private slots:
    void picturesStandInAShadedColumnAtTheLeft();
};

void FlatMenuTest::picturesStandInAShadedColumnAtTheLeft()
{
    FlatMenu menu;
    QAction* add = menu.addAction(oneColourPicture(PictureColour, 16), QStringLiteral("Add Tab"));
    menu.addSeparator();
    QAction* exit = menu.addAction(QStringLiteral("Exit"));
    menu.adjustSize();
    const QImage image = menu.grab().toImage();

    const QRect addRow = menu.actionGeometry(add);
    const QRect picture = boxOf(image, PictureColour);
    // The picture is drawn at its 16×16 size, well inside the left 12 pixels, and centred
    // vertically in its row.
    QCOMPARE(picture.size(), QSize(16, 16));
    QVERIFY2(picture.left() < 12 && addRow.contains(picture), "picture at the left of its row");
    QCOMPARE(picture.center().y(), addRow.center().y());

    // The column's shade runs unbroken through every row, the body is white.
    const int columnX = 2;
    // The column's shade is sampled on the Exit row, which has no picture. Every pixel at x=2 from
    // the top of Add to the bottom of Exit, separator included, must match it.
    const QColor column = image.pixelColor(columnX, menu.actionGeometry(exit).center().y());
    QVERIFY(column != QColor(Qt::white));
    for (int y = addRow.top(); y <= menu.actionGeometry(exit).bottom(); ++y)
        QCOMPARE(image.pixelColor(columnX, y), column);
    // A pixel near the right edge, just inside the Exit row, stands for the menu's white body.
    QCOMPARE(image.pixelColor(image.width() - 4, menu.actionGeometry(exit).top() + 1), QColor(Qt::white));
}

QTEST_MAIN(FlatMenuTest)
#include "FlatMenuTest.moc"
