/*
 * Table test of x11KeyFor and portalTriggerFor: each row parses one portable key text into a
 * single key combination, expects an X keysym with a modifier mask when one exists, and the
 * trigger string for the desktop portal.
 */
#include "platform/X11KeySymbols.h"

#include <QKeySequence>
#include <QTest>

using namespace sorvanta;

class X11KeySymbolsTest : public QObject {
    Q_OBJECT
private slots:
    void mapsKeys_data();
    void mapsKeys();
};

void X11KeySymbolsTest::mapsKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<uint>("keysym");
    QTest::addColumn<uint>("modifiers");
    QTest::addColumn<QString>("trigger");
    // Modifier masks: Shift 1, Control 4, Mod1 (Alt) 8, Mod4 (Super) 64.
    QTest::newRow("default show key") << "Ctrl+Alt+Space" << true << 0x20u << 12u << "CTRL+ALT+space";
    // Shift stays in the mask (4 + 1 = 5) while the keysym is the lowercase letter.
    QTest::newRow("letters are unshifted") << "Ctrl+Shift+S" << true << uint('s') << 5u << "CTRL+SHIFT+s";
    QTest::newRow("digit") << "Alt+7" << true << uint('7') << 8u << "ALT+7";
    QTest::newRow("super") << "Meta+F12" << true << 0xffc9u << 64u << "LOGO+F12";
    // All four modifiers add up to 1 + 4 + 8 + 64 = 77.
    QTest::newRow("all modifiers") << "Ctrl+Alt+Shift+Meta+Return" << true << 0xff0du << 77u
                                   << "CTRL+ALT+SHIFT+LOGO+Return";
    QTest::newRow("bare function key") << "F1" << true << 0xffbeu << 0u << "F1";
    QTest::newRow("arrow") << "Ctrl+Page Down" << true << 0xff56u << 4u << "CTRL+Page_Down";
    QTest::newRow("punctuation") << "Ctrl+," << true << uint(',') << 4u << "CTRL+comma";
    // A key with no keysym yields no X key and an empty trigger.
    QTest::newRow("no keysym here") << "Ctrl+Volume Up" << false << 0u << 0u << "";
}

void X11KeySymbolsTest::mapsKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, mapped);
    QFETCH(uint, keysym);
    QFETCH(uint, modifiers);
    QFETCH(QString, trigger);
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    // Each row must parse to exactly one combination, since only sequence[0] is checked.
    QCOMPARE(sequence.count(), 1);
    const auto key = x11KeyFor(sequence[0]);
    QCOMPARE(key.has_value(), mapped);
    if (mapped)
        QCOMPARE(*key, (X11Key{keysym, static_cast<std::uint16_t>(modifiers)}));
    QCOMPARE(portalTriggerFor(sequence[0]), trigger);
}

QTEST_GUILESS_MAIN(X11KeySymbolsTest)
#include "X11KeySymbolsTest.moc"
