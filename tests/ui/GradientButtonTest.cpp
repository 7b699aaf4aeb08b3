/*
 * Renders a GradientButton off screen with grab() and checks its pixels. It covers three things:
 * the colour set each palette paints in each state, where the glyph sits beside the caption and
 * how it moves when pressed, and where the focus rectangle is drawn. The data-driven test pairs a
 * palette and a Drive value with a pointer to the Palette member whose colours should appear.
 * drive() puts a fresh button into that state before render() captures it. Probes sit on the outer
 * border, the bevel ring and the face, so a one-pixel shift in the painting breaks a comparison.
 */
#include "OneColourPicture.h"
#include "ui/GradientButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

using sorvanta::GradientButton;

namespace {

// The last value combines disabled, pointer over and pressed, to show that being disabled
// outweighs both of the others.
enum class Drive { Normal, PointerOver, Pressed, Disabled, DisabledPointerOverPressed };

// The order is enablement first, then a synthetic enter event for the pointer, then setDown. No
// leave event is ever sent, so each data row builds a new button rather than reusing one.
void drive(GradientButton& button, Drive how)
{
    const bool pointerOver = how == Drive::PointerOver || how == Drive::DisabledPointerOverPressed;
    const bool pressed = how == Drive::Pressed || how == Drive::DisabledPointerOverPressed;
    button.setEnabled(how != Drive::Disabled && how != Drive::DisabledPointerOverPressed);
    if (pointerOver) {
        // All three positions are (5, 5), a point inside every button size used in this file.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
    }
    button.setDown(pressed);
}

// Only the red, green and blue channels are compared, each within tolerance; alpha is ignored.
bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QImage render(GradientButton& button)
{
    return button.grab().toImage();
}

// This is the glyph's only colour, so boxOf can pick the glyph out of a rendered button by this
// colour alone.
const QColor GlyphColour(1, 2, 250);

}  // namespace

Q_DECLARE_METATYPE(Drive)
Q_DECLARE_METATYPE(GradientButton::Palette)
using StateMember = GradientButton::StateColours GradientButton::Palette::*;
Q_DECLARE_METATYPE(StateMember)

class GradientButtonTest : public QObject {
    Q_OBJECT
private slots:
    void paintsTheColourSetOfItsState_data();
    void paintsTheColourSetOfItsState();
    void glyphAndCaptionAreCentredTogetherAndSinkWhenPressed();
    void focusRectangleStandsThreePixelsInside();
};

void GradientButtonTest::paintsTheColourSetOfItsState_data()
{
    QTest::addColumn<GradientButton::Palette>("palette");
    QTest::addColumn<Drive>("drive");
    QTest::addColumn<StateMember>("expected");

    using P = GradientButton::Palette;
    // Both palettes get the same five rows, ten rows in all.
    const struct { const char* name; P palette; } palettes[] = {{"green", GradientButton::green()},
                                                                {"blue", GradientButton::blue()}};
    for (const auto& p : palettes) {
        const QByteArray name(p.name);
        QTest::newRow(name + " normal") << p.palette << Drive::Normal << &P::normal;
        QTest::newRow(name + " pointer over") << p.palette << Drive::PointerOver << &P::hot;
        QTest::newRow(name + " pressed") << p.palette << Drive::Pressed << &P::pressed;
        QTest::newRow(name + " disabled") << p.palette << Drive::Disabled << &P::disabled;
        // Disabled must win over pointer and press, so this row expects the disabled colours too.
        QTest::newRow(name + " disabled, pointer over, pressed")
            << p.palette << Drive::DisabledPointerOverPressed << &P::disabled;
    }
}

void GradientButtonTest::paintsTheColourSetOfItsState()
{
    QFETCH(GradientButton::Palette, palette);
    QFETCH(Drive, drive);
    QFETCH(StateMember, expected);

    GradientButton button(QString(), QIcon(), palette);
    // At 120 by 100, w/2 is 60 and h/2 is 50, so each side probe sits mid-edge, away from the
    // corners.
    button.resize(120, 100);
    ::drive(button, drive);
    const QImage image = render(button);
    const GradientButton::StateColours& colours = palette.*expected;
    const int w = image.width(), h = image.height();

    // The probes read three rings: column or row 0 and w-1 or h-1 is the border, 1 is the light
    // bevel on the top and left, and w-2 or h-2 is the dark bevel on the right and bottom.
    QCOMPARE(image.pixelColor(0, 0), colours.border);
    QCOMPARE(image.pixelColor(w - 1, h / 2), colours.border);
    QCOMPARE(image.pixelColor(w / 2, h - 1), colours.border);
    QCOMPARE(image.pixelColor(1, h / 2), colours.light);
    QCOMPARE(image.pixelColor(w / 2, 1), colours.light);
    QCOMPARE(image.pixelColor(w - 2, h / 2), colours.dark);
    QCOMPARE(image.pixelColor(w / 2, h - 2), colours.dark);
    // The face runs from the face colour at the top to the gradient colour at the bottom.
    QVERIFY2(near(image.pixelColor(w / 2, 2), colours.face, 6), "top of the face");
    // The face is a gradient, so rows 2 and h-3 are matched within 6 steps per channel, not
    // exactly.
    QVERIFY2(near(image.pixelColor(w / 2, h - 3), colours.gradient, 6), "bottom of the face");
}

void GradientButtonTest::glyphAndCaptionAreCentredTogetherAndSinkWhenPressed()
{
    const QString caption = QStringLiteral("Search Keyword(s)");
    GradientButton button(caption, oneColourPicture(GlyphColour, GradientButton::GlyphSize), GradientButton::green());
    button.resize(200, 30);
    button.setEnabled(true);

    const QRect normal = boxOf(render(button), GlyphColour);
    // The glyph and caption are centred as one block: glyph size, plus spacing, plus the caption's
    // advance. For example, a 16 + 4 + 100 = 120 wide block in the 200-pixel button puts the
    // glyph's left edge at (200 - 120) / 2 = 40.
    const int contentWidth = GradientButton::GlyphSize + GradientButton::GlyphSpacing
                           + button.fontMetrics().horizontalAdvance(caption);
    QCOMPARE(normal.size(), QSize(GradientButton::GlyphSize, GradientButton::GlyphSize));
    QCOMPARE(normal.left(), (button.width() - contentWidth) / 2);
    // Vertically only the glyph is centred: half the height minus half the glyph size, both by
    // integer division.
    QCOMPARE(normal.top(), button.height() / 2 - GradientButton::GlyphSize / 2);

    button.setDown(true);
    // Pressing moves the glyph one pixel right and one pixel down, and keeps its size.
    QCOMPARE(boxOf(render(button), GlyphColour), normal.translated(1, 1));
}

void GradientButtonTest::focusRectangleStandsThreePixelsInside()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The second focusable widget gives focus somewhere to be before the button takes it.
    auto* other = new QWidget;
    other->setFocusPolicy(Qt::StrongFocus);
    auto* button = new GradientButton(QString(), QIcon(), GradientButton::blue());
    button->setFixedSize(100, 40);
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    // Focus changes are only checked once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QColor focus = GradientButton::blue().focus;
    const int inset = GradientButton::FocusInset;

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Without focus, the inset column holds some other colour, so the later match comes from
    // focus.
    QVERIFY(render(*button).pixelColor(inset, 20) != focus);

    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    const QImage image = render(*button);
    QCOMPARE(image.pixelColor(inset, 20), focus);
    // On the 100 by 40 button the rectangle runs at columns inset and 99 - inset, and rows inset
    // and 39 - inset. An inset of 3, for example, gives columns 3 and 96.
    QCOMPARE(image.pixelColor(99 - inset, 20), focus);
    QCOMPARE(image.pixelColor(50, inset), focus);
    QCOMPARE(image.pixelColor(50, 39 - inset), focus);
    // One pixel further in is not the focus colour, so the rectangle's side is a single pixel wide
    // there.
    QVERIFY(image.pixelColor(inset + 1, 20) != focus);
}

QTEST_MAIN(GradientButtonTest)
#include "GradientButtonTest.moc"
