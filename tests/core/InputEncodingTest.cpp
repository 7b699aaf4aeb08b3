/*
 * Tests encodeInEncoding, which turns search text into the bytes of a named character encoding,
 * and isKnownEncoding, which reports whether a name is supported. Names match regardless of case
 * and surrounding blanks. An empty name or a UTF-16 name gives UTF-8, and characters the encoding
 * lacks become HTML decimal character references. An unknown name makes encodeInEncoding throw an
 * AppError that quotes the name.
 */
#include "core/AppError.h"
#include "core/InputEncoding.h"

#include <QTest>

using namespace sorvanta;

class InputEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void encodes_data();
    void encodes();
    void knowsEncodings_data();
    void knowsEncodings();
    void unknownEncodingIsNamed();
};

void InputEncodingTest::encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");
    // The expected bytes are lower-case hex, compared with toHex() of the result.
    QTest::addColumn<QByteArray>("bytes");  // in hexadecimal

    QTest::newRow("Korean in EUC-KR") << QString::fromUtf8("한국어") << "EUC-KR" << QByteArray("c7d1b1b9beee");
    // Browsers read EUC-KR as its wider Windows form, which holds every Hangul syllable.
    QTest::newRow("syllable only the wider EUC-KR holds") << QString::fromUtf8("똠") << "euc-kr" << QByteArray("8c63");
    QTest::newRow("Japanese in EUC-JP") << QString::fromUtf8("日本語") << "EUC-JP" << QByteArray("c6fccbdcb8ec");
    QTest::newRow("Japanese in Shift_JIS") << QString::fromUtf8("日本") << "Shift_JIS" << QByteArray("93fa967b");
    QTest::newRow("Cyrillic in windows-1251") << QString::fromUtf8("Москва") << "windows-1251"
                                              << QByteArray("cceef1eae2e0");
    QTest::newRow("Latin-1") << QString::fromUtf8("café ñ") << "ISO-8859-1" << QByteArray("636166e920f1");
    // As browsers do, ISO-8859-1 is read as windows-1252, which has the euro sign.
    QTest::newRow("euro under the ISO-8859-1 label") << QString::fromUtf8("€") << "iso-8859-1" << QByteArray("80");
    // 한 is code point 54620, so it becomes "&#54620;" while the letters around it are encoded
    // normally.
    QTest::newRow("character the encoding lacks") << QString::fromUtf8("a한b") << "windows-1251"
                                                   << QByteArray("a").toHex() + QByteArray("&#54620;b").toHex();
    // The reference holds the whole code point, 128512, not two UTF-16 halves.
    QTest::newRow("character beyond 16 bits") << QString::fromUtf8("\U0001F600") << "EUC-JP"
                                               << QByteArray("&#128512;").toHex();
    QTest::newRow("UTF-8 as it is") << QString::fromUtf8("é") << "utf-8" << QByteArray("c3a9");
    QTest::newRow("no encoding is UTF-8") << QString::fromUtf8("é") << "" << QByteArray("c3a9");
    QTest::newRow("UTF-16 is sent as UTF-8, as browsers send it") << QString::fromUtf8("é") << "UTF-16LE"
                                                                    << QByteArray("c3a9");
    // The name is trimmed before lookup, so é comes out as a single Latin-1 byte.
    QTest::newRow("blanks around the name") << QString::fromUtf8("é") << " ISO-8859-1 " << QByteArray("e9");
}

void InputEncodingTest::encodes()
{
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeInEncoding(text, encoding).toHex(), bytes);
}

void InputEncodingTest::knowsEncodings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    // An empty name counts as known, in line with it encoding as UTF-8.
    QTest::newRow("empty") << "" << true;
    // "UTF8" without a hyphen is accepted too.
    QTest::newRow("UTF8") << "UTF8" << true;
    QTest::newRow("EUC-KR") << "EUC-KR" << true;
    QTest::newRow("lower case") << "windows-1251" << true;
    QTest::newRow("GB2312") << "GB2312" << true;
    QTest::newRow("made up") << "x-klingon" << false;
}

void InputEncodingTest::knowsEncodings()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(isKnownEncoding(name), known);
}

void InputEncodingTest::unknownEncodingIsNamed()
{
    // QFAIL ends the test if no exception is thrown; the catch then checks that the message quotes
    // the unknown name.
    try {
        encodeInEncoding(QStringLiteral("x"), QStringLiteral("x-klingon"));
        QFAIL("an unknown encoding was taken");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("The encoding \"x-klingon\" is not known to this system."));
    }
}

// The moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(InputEncodingTest)
#include "InputEncodingTest.moc"
