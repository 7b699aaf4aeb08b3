/*
 * Tests the A-to-Z case fold: one-byte and UTF-16 folds that lower only the 26 capital letters, a
 * fold of eight bytes packed into a 64-bit word, and sameFolded and foldedHash, which compare and
 * hash texts as if they were folded. The data rows pair texts that match only after folding with
 * texts that differ just outside A to Z, in bytes above 127, in length, or at the edges of 8-byte
 * words. Each sameFolded result is checked in both orders, against the byte fold, and with
 * readable bytes lying past the text's end.
 */
#include "core/AsciiFold.h"

#include <QTest>

#include <array>
#include <cstring>

using namespace sorvanta;

class AsciiFoldTest : public QObject {
    Q_OBJECT

private slots:
    void sameFolded_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("upper and lower case") << QByteArray("ABC") << QByteArray("abc") << true;
        QTest::newRow("mixed case") << QByteArray("LiNuX") << QByteArray("lInUx") << true;
        QTest::newRow("first and last letters") << QByteArray("AZ") << QByteArray("az") << true;
        QTest::newRow("empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("UTF-8 capital umlaut stays apart")
            << QByteArray("\xc3\x84") << QByteArray("\xc3\xa4") << false;
        QTest::newRow("'@' just before A is not folded") << QByteArray("@") << QByteArray("`") << false;
        QTest::newRow("'[' just after Z is not folded") << QByteArray("[") << QByteArray("{") << false;
        QTest::newRow("lower case does not fold up") << QByteArray("a") << QByteArray("A\x80") << false;
        QTest::newRow("A with the high bit set is not a letter")
            << QByteArray("\xc1") << QByteArray("\xe1") << false;
        QTest::newRow("other lengths") << QByteArray("abc") << QByteArray("abcd") << false;
        QTest::newRow("trailing blank") << QByteArray("apple ") << QByteArray("apple") << false;
        // Lengths of 8, 9, 15 and 16 bytes put the last letters in a whole word, just past one, or
        // in a partial second word, so both the word loop and its tail are exercised.
        QTest::newRow("one word") << QByteArray("ABCDEFGH") << QByteArray("abcdefgh") << true;
        QTest::newRow("one word and a byte") << QByteArray("ABCDEFGHI") << QByteArray("abcdefghi") << true;
        QTest::newRow("two words less a byte")
            << QByteArray("ABCDEFGHIJKLMNO") << QByteArray("abcdefghijklmno") << true;
        QTest::newRow("two words and a byte")
            << QByteArray("Search Keywords!") << QByteArray("search kEYWORDS!") << true;
        QTest::newRow("differs at the second word's first byte")
            << QByteArray("abcdefghX") << QByteArray("ABCDEFGHY") << false;
        QTest::newRow("differs at the first word's last byte")
            << QByteArray("abcdefgXij") << QByteArray("ABCDEFGYIJ") << false;
        QTest::newRow("differs at the last byte of two words")
            << QByteArray("abcdefghijklmno[") << QByteArray("ABCDEFGHIJKLMNO{") << false;
    }

    void sameFolded()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(sorvanta::sameFolded(a, b), same);
        QCOMPARE(sorvanta::sameFolded(b, a), same);
        // Folding each byte on its own must agree with sameFolded, which ties the word comparison
        // to the simple per-byte rule.
        QCOMPARE(bytesFolded(a) == bytesFolded(b), same);
        // Only equal texts need equal hashes; unequal texts may still collide, so that case is not
        // checked.
        if (same)
            QCOMPARE(foldedHash(a), foldedHash(b));
        // Whole words read past the text see other bytes, which must not count.
        const QByteArray inA = a + "QQQQQQQQ";
        const QByteArray inB = b + "rrrrrrrr";
        // The views cover just the original bytes, and the padding stays readable after them. The
        // padding folds to different letters on each side ('Q' becomes 'q', not 'r'), so any byte
        // read past a view's end would change the result.
        const QByteArrayView textA = QByteArrayView(inA).first(a.size());
        const QByteArrayView textB = QByteArrayView(inB).first(b.size());
        QCOMPARE(sorvanta::sameFolded(textA, inA.constEnd(), textB, inB.constEnd()), same);
        QCOMPARE(foldedHash(textA, inA.constEnd()), foldedHash(a));
        QCOMPARE(foldedHash(textB, inB.constEnd()), foldedHash(b));
    }

    // Every byte value in every place of the word.
    void wordFoldAgreesWithByteFold()
    {
        for (int first = 0; first < 256; ++first) {
            std::array<char, 8> bytes{};
            std::array<char, 8> folded{};
            for (size_t at = 0; at < bytes.size(); ++at) {
                // Position at holds (first + 37 * at) % 256, for example 287 % 256 = 31 when first
                // is 250 and at is 1. As first runs from 0 to 255, each position takes every byte
                // value once.
                bytes[at] = char((first + 37 * int(at)) % 256);
                folded[at] = foldAtoZ(bytes[at]);
            }
            quint64 word = 0;
            quint64 expected = 0;
            std::memcpy(&word, bytes.data(), sizeof word);
            std::memcpy(&expected, folded.data(), sizeof expected);
            QCOMPARE(foldWordAtoZ(word), expected);
        }
    }

    void byteFold()
    {
        for (int c = 0; c < 256; ++c) {
            const bool upper = c >= 'A' && c <= 'Z';
            // Only 'A' to 'Z' move up by 32, so 65 ('A') becomes 97 ('a'), and every other value,
            // including those above 127, comes back unchanged.
            QCOMPARE(int(quint8(foldAtoZ(char(c)))), upper ? c + 32 : c);
        }
    }

    void utf16Fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("A-Z") << QStringLiteral("Linux ABC xyZ") << QStringLiteral("linux abc xyz");
        QTest::newRow("just outside A-Z") << QStringLiteral("@[`{") << QStringLiteral("@[`{");
        QTest::newRow("Latin-1 capitals") << QStringLiteral("\u00c4\u00c9") << QStringLiteral("\u00c4\u00c9");
        // Each of these code points lies 256 above a capital letter, so a fold that looked only at
        // the low byte would wrongly lower them.
        QTest::newRow("A-Z plus 256") << QStringLiteral("\u0141\u015a") << QStringLiteral("\u0141\u015a");
        QTest::newRow("full-width capitals") << QStringLiteral("\uff21\uff3a") << QStringLiteral("\uff21\uff3a");
    }

    void utf16Fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        for (QChar& c : text)
            c = QChar(foldAtoZ(c.unicode()));
        QCOMPARE(text, folded);
    }

private:
    // Takes the text by value and folds the copy byte by byte, giving the reference result that
    // the word-based functions must match.
    static QByteArray bytesFolded(QByteArray text)
    {
        for (char& c : text)
            c = foldAtoZ(c);
        return text;
    }
};

QTEST_GUILESS_MAIN(AsciiFoldTest)
#include "AsciiFoldTest.moc"
