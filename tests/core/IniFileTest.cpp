/*
 * Tests IniFile, which parses INI bytes so they can be read by section and key and written back
 * with the rest of the bytes kept. Reading folds the case of section and key names, trims blanks
 * and tabs, strips one matching pair of quotes, and lets the first of duplicate sections or keys
 * win. Writing updates the first matching line in place or appends a new key or section. It keeps
 * untouched lines, line ends, the byte-order mark and UTF-16 text as they were, and it flattens
 * line breaks so a value stays on one line. parseInteger is tested separately for its decimal and
 * hexadecimal forms and its int range.
 */
#include "FileBytes.h"

#include "core/IniFile.h"

#include <QTest>

using namespace sorvanta;
using sorvanta::test::utf16;

class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each check has a _data slot that adds one row per case; QtTest runs the check once for each
    // row.
    void readsValue_data();
    void readsValue();
    void readsInteger_data();
    void readsInteger();
    void writesBytes_data();
    void writesBytes();
    void writtenValueReadsBack_data();
    void writtenValueReadsBack();
    void utf16File_data();
    void utf16File();
};

void IniFileTest::readsValue_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("value");

    // Every row reads its key from section "S"; the rows vary names, comments, quoting, section
    // boundaries and line ends.
    QTest::newRow("plain") << QByteArray("[S]\r\nk=v\r\n") << QByteArray("k") << true << QByteArray("v");
    QTest::newRow("names fold case") << QByteArray("[s]\nKEY=v\n") << QByteArray("key") << true << QByteArray("v");
    // Only a leading semicolon starts a comment; a hash is an ordinary key character.
    QTest::newRow("hash starts a key") << QByteArray("[S]\n#_tabs=3\n") << QByteArray("#_tabs") << true << QByteArray("3");
    QTest::newRow("semicolon comment") << QByteArray("[S]\n ;k=v\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("blanks and tabs trimmed") << QByteArray("[S]\n \tk \t= \t a b \t\n") << QByteArray("k") << true
                                             << QByteArray("a b");
    // The blanks outside the quotes are trimmed first, and those inside the removed pair are kept.
    QTest::newRow("double quotes removed") << QByteArray("[S]\nk= \"a b \" \n") << QByteArray("k") << true
                                           << QByteArray("a b ");
    QTest::newRow("single quotes removed") << QByteArray("[S]\nk='x'\n") << QByteArray("k") << true << QByteArray("x");
    // Only the outermost pair is removed, so the inner quotes survive.
    QTest::newRow("one pair only") << QByteArray("[S]\nk=\"\"x\"\"\n") << QByteArray("k") << true
                                   << QByteArray("\"x\"");
    QTest::newRow("unmatched quotes kept") << QByteArray("[S]\nk=\"x'\n") << QByteArray("k") << true
                                           << QByteArray("\"x'");
    // The line splits at its first equals sign; later ones belong to the value.
    QTest::newRow("second equals in value") << QByteArray("[S]\nk=a=b\n") << QByteArray("k") << true
                                            << QByteArray("a=b");
    // An empty value still counts as present, unlike a line with no equals sign.
    QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << QByteArray("k") << true << QByteArray();
    QTest::newRow("line without equals") << QByteArray("[S]\nk\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("first duplicate key") << QByteArray("[S]\nk=1\nK=2\n") << QByteArray("k") << true << QByteArray("1");
    // The second [S] block is not merged into the first, so its k is not found.
    QTest::newRow("first duplicate section") << QByteArray("[S]\na=1\n[T]\nk=9\n[S]\nk=2\n") << QByteArray("k")
                                             << false << QByteArray();
    QTest::newRow("other section") << QByteArray("[T]\nk=1\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("key before any section") << QByteArray("k=1\n[S]\n") << QByteArray("k") << false << QByteArray();
    // A header missing its closing bracket still opens a section, and, as the next row shows, "[T"
    // closes the S before it.
    QTest::newRow("header without bracket") << QByteArray("[ S \r\nk=1\r\n") << QByteArray("k") << true
                                            << QByteArray("1");
    QTest::newRow("bracketless header ends the section before")
        << QByteArray("[S]\na=1\n[T\nk=1\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("blanks in header") << QByteArray(" [ S ] \nk=1") << QByteArray("k") << true << QByteArray("1");
    // A lone CR, a lone LF and CRLF all end lines; in the next row, an LF followed by a CR also
    // separates the lines.
    QTest::newRow("CR line ends") << QByteArray("[S]\ra=1\rk=2\r") << QByteArray("k") << true << QByteArray("2");
    QTest::newRow("mixed line ends") << QByteArray("[S]\r\na=1\n\rk=2") << QByteArray("k") << true << QByteArray("2");
    // A UTF-8 byte-order mark before the first header is skipped.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << QByteArray("k") << true
                                     << QByteArray("1");
    // A 5000-byte value comes back whole.
    QTest::newRow("long value whole") << "[S]\nk=" + QByteArray(5000, 'x') + "\n" << QByteArray("k") << true
                                      << QByteArray(5000, 'x');
}

void IniFileTest::readsValue()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, key);
    QFETCH(bool, present);
    QFETCH(QByteArray, value);
    // value returns an empty optional when the section or the key is absent.
    const auto read = IniFile::parse(contents).value("S", key);
    QCOMPARE(read.has_value(), present);
    if (present)
        QCOMPARE(*read, value);
}

void IniFileTest::readsInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << QByteArray("42") << true << 42;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("minus") << QByteArray("-2") << true << -2;
    QTest::newRow("plus") << QByteArray("+3") << true << 3;
    // Hexadecimal takes a 0x, 0X or $ prefix, with digits in either case.
    QTest::newRow("0x") << QByteArray("0x3") << true << 3;
    QTest::newRow("0X mixed case digits") << QByteArray("0X1fA") << true << 0x1FA;
    QTest::newRow("dollar") << QByteArray("$1F") << true << 31;
    QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
    // Written as -2147483647 - 1 because 2147483648 does not fit an int literal before the minus
    // is applied.
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << -2147483647 - 1;
    QTest::newRow("largest hex") << QByteArray("0x7FFFFFFF") << true << 2147483647;
    // Values outside the int range fail instead of wrapping, and 0x80000000 is not read as a
    // negative number.
    QTest::newRow("overflow") << QByteArray("2147483648") << false << 0;
    QTest::newRow("hex overflow") << QByteArray("0x80000000") << false << 0;
    QTest::newRow("long overflow") << QByteArray("99999999999999999999") << false << 0;
    // A prefix or sign with no digits fails, and so do trailing or inner characters and hex digits
    // without a prefix.
    QTest::newRow("bare 0x") << QByteArray("0x") << false << 0;
    QTest::newRow("bare dollar") << QByteArray("$") << false << 0;
    QTest::newRow("bare sign") << QByteArray("-") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("word") << QByteArray("yes") << false << 0;
    QTest::newRow("trailing letter") << QByteArray("12a") << false << 0;
    QTest::newRow("inner blank") << QByteArray("1 2") << false << 0;
    QTest::newRow("hex digit in decimal") << QByteArray("1f") << false << 0;
}

void IniFileTest::readsInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const auto read = IniFile::parseInteger(text);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, value);
}

void IniFileTest::writesBytes_data()
{
    // Writes are triples of section, key and value.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray() << QByteArrayList{"S", "k", "v"} << QByteArray("[S]\r\nk=v\r\n");
    // The updated line keeps its indent, its key's spelling and its CRLF end. Everything after the
    // equals sign, including " ; x", is replaced, and the blanks around the equals sign go.
    QTest::newRow("update in place keeps other lines")
        << QByteArray("; note\n[T]\nk=1\n\n[S]\nA=1\n  K  = old ; x\r\nB=2\r\n")
        << QByteArrayList{"s", "k", "new"}
        << QByteArray("; note\n[T]\nk=1\n\n[S]\nA=1\n  K=new\r\nB=2\r\n");
    QTest::newRow("update first of duplicates") << QByteArray("[S]\nk=1\nk=2\n") << QByteArrayList{"S", "k", "3"}
                                                << QByteArray("[S]\nk=3\nk=2\n");
    // A new key goes right after the section's last key line, before the comment and blank lines
    // that follow it, and it ends with CRLF.
    QTest::newRow("new key after last key line")
        << QByteArray("[S]\na=1\n;c\nb=2\n\n;tail\n[T]\nx=1\n") << QByteArrayList{"S", "c", "3"}
        << QByteArray("[S]\na=1\n;c\nb=2\nc=3\r\n\n;tail\n[T]\nx=1\n");
    // In a section with no keys, the new key goes directly after the header.
    QTest::newRow("new key in empty section") << QByteArray("[S]\n\n[T]\n") << QByteArrayList{"S", "k", "v"}
                                              << QByteArray("[S]\nk=v\r\n\n[T]\n");
    QTest::newRow("new section at end") << QByteArray("[T]\nx=1\n") << QByteArrayList{"S", "k", "v"}
                                        << QByteArray("[T]\nx=1\n[S]\r\nk=v\r\n");
    // A last line with no line end first gets CRLF, so the appended text starts on a line of its
    // own.
    QTest::newRow("no trailing line end, new section") << QByteArray("[T]\nx=1") << QByteArrayList{"S", "k", "v"}
                                                       << QByteArray("[T]\nx=1\r\n[S]\r\nk=v\r\n");
    QTest::newRow("no trailing line end, new key") << QByteArray("[S]\nx=1") << QByteArrayList{"S", "k", "v"}
                                                   << QByteArray("[S]\nx=1\r\nk=v\r\n");
    QTest::newRow("no trailing line end, update") << QByteArray("[S]\nk=1") << QByteArrayList{"S", "k", "2"}
                                                  << QByteArray("[S]\nk=2\r\n");
    // The updated line keeps the file's CR line end, and the byte-order mark stays.
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[S]\rk=1\r") << QByteArrayList{"S", "k", "2"}
                                          << QByteArray("\xEF\xBB\xBF[S]\rk=2\r");
    // Each CR and each LF becomes one blank, so CRLF gives two, and the value cannot begin a new
    // line or a [S] section of its own.
    QTest::newRow("line breaks in value") << QByteArray("[S]\n")
                                          << QByteArrayList{"S", "k", "a\r\nb\rc\n[S]\nk=evil"}
                                          << QByteArray("[S]\nk=a  b c [S] k=evil\r\n");
    // A value that already starts and ends with matching quotes is wrapped in double quotes, so
    // reading strips only the added pair.
    QTest::newRow("quoted value gets one more pair") << QByteArray() << QByteArrayList{"S", "k", "'x'"}
                                                     << QByteArray("[S]\r\nk=\"'x'\"\r\n");
    // Writes apply in order and the last write to a key wins. "s" and "A" match S and a regardless
    // of case, and the key keeps the spelling it was first written with.
    QTest::newRow("writes in order") << QByteArray()
                                     << QByteArrayList{"S", "a", "1", "T", "x", "2", "S", "b", "3", "s", "A", "4"}
                                     << QByteArray("[S]\r\na=4\r\nb=3\r\n[T]\r\nx=2\r\n");
}

void IniFileTest::writesBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArrayList, writes);
    QFETCH(QByteArray, after);
    IniFile ini = IniFile::parse(before);
    // Takes the list three at a time; an incomplete trailing group is skipped.
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        ini.write(writes[i], writes[i + 1], writes[i + 2]);
    QCOMPARE(ini.contents(), after);
}

void IniFileTest::writtenValueReadsBack_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("https://example.org/?q=TEST") << QByteArray("https://example.org/?q=TEST");
    // Semicolons and hashes inside a value are not treated as comments.
    QTest::newRow("semicolon and hash") << QByteArray("a;b #c") << QByteArray("a;b #c");
    QTest::newRow("double-quoted") << QByteArray("\"x\"") << QByteArray("\"x\"");
    // The outer blanks are dropped, and the quotes come back as written.
    QTest::newRow("single-quoted with blanks") << QByteArray(" 'x y' ") << QByteArray("'x y'");
    // A lone quote is not a pair, so it is written and read unchanged.
    QTest::newRow("lone quote") << QByteArray("\"") << QByteArray("\"");
    QTest::newRow("blanks at the ends dropped") << QByteArray("\t a b \t") << QByteArray("a b");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void IniFileTest::writtenValueReadsBack()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    IniFile ini;
    ini.write("S", "k", value);
    // The default "missing" would show up if the key were lost; the empty row expects an empty
    // string instead.
    QCOMPARE(IniFile::parse(ini.contents()).readString("S", "k", "missing"), expected);
}

void IniFileTest::utf16File_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArrayList>("writes");  // triples of section, key and value (UTF-8)
    QTest::addColumn<QByteArray>("after");

    const QString arabic = QString::fromUtf8("\u0628\u062D\u062B");  // "search"
    QTest::newRow("untouched") << utf16(QStringLiteral("[S]\r\nk=") + arabic + QStringLiteral("\r\n")) << QByteArrayList{}
                               << utf16(QStringLiteral("[S]\r\nk=") + arabic + QStringLiteral("\r\n"));
    // A trailing odd byte that cannot form a UTF-16 code unit is kept as it was.
    QTest::newRow("odd last byte kept") << utf16(QStringLiteral("[S]\nk=1")) + 'x' << QByteArrayList{}
                                        << utf16(QStringLiteral("[S]\nk=1")) + 'x';
    QTest::newRow("update in place") << utf16(QStringLiteral("; ") + arabic + QStringLiteral("\r\n[S]\r\nk=1\r\nz=2\r\n"))
                                     << QByteArrayList{"S", "k", arabic.toUtf8()}
                                     << utf16(QStringLiteral("; ") + arabic + QStringLiteral("\r\n[S]\r\nk=") + arabic + QStringLiteral("\r\nz=2\r\n"));
    // Values arrive as UTF-8 and are written as UTF-16. The unfinished last line is ended with
    // CRLF before the new lines are added.
    QTest::newRow("new key and section in UTF-16")
        << utf16(QStringLiteral("[S]\nk=1")) << QByteArrayList{"S", "n", "\xC3\xA9", "T", "x", "2"}
        << utf16(QStringLiteral("[S]\nk=1\r\nn=\u00E9\r\n[T]\r\nx=2\r\n"));
}

void IniFileTest::utf16File()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArrayList, writes);
    QFETCH(QByteArray, after);
    IniFile ini = IniFile::parse(before);
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        ini.write(writes[i], writes[i + 1], writes[i + 2]);
    QCOMPARE(ini.contents(), after);
    const IniFile reread = IniFile::parse(ini.contents());
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        QCOMPARE(reread.readString(writes[i], writes[i + 1]), writes[i + 2]);
}

// The moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
