/*
 * Checks that selected text becomes search keywords with its whitespace trimmed and collapsed to
 * single blanks. It also checks the menu caption, which quotes only the start of those keywords
 * and names the engine. Each data row gives the raw selection, the keywords expected and the
 * caption expected.
 */
#include "platform/ContextSearch.h"

#include <QTest>

class ContextSearchTest : public QObject {
    Q_OBJECT
private slots:
    void captionAndKeywords_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << "red apple" << "red apple" << "Search \"red apple\" with Alpha";
        QTest::newRow("lines and runs of blanks become single blanks")
            << "  red\n\tapple \r\n pie " << "red apple pie" << "Search \"red apple pie\" with Alpha";
        // The 43 characters of keywords stay whole, while the caption keeps 30 of them: 10
        // letters, a blank, 10 letters, a blank and 8 letters.
        QTest::newRow("first 30 characters shown")
            << "abcdefghij abcdefghij abcdefghij abcdefghij" << "abcdefghij abcdefghij abcdefghij abcdefghij"
            << "Search \"abcdefghij abcdefghij abcdefgh\" with Alpha";
        // Qt reads a single & in a menu text as a shortcut marker, so the caption doubles it while
        // the keywords keep one.
        QTest::newRow("ampersands stay literal") << "salt & pepper" << "salt & pepper"
                                                 << "Search \"salt && pepper\" with Alpha";
        // 29 x's plus one character stored as two UTF-16 units make 31 units. A cut at 30 would
        // split that pair, so the caption drops the whole character and shows only the 29 x's.
        QTest::newRow("no half of a surrogate pair")
            << QString(29, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8D\x8E")
            << QString(29, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8D\x8E")
            << "Search \"" + QString(29, QLatin1Char('x')) + "\" with Alpha";
    }
    void captionAndKeywords()
    {
        QFETCH(QString, selected);
        QFETCH(QString, keywords);
        QFETCH(QString, caption);
        QCOMPARE(sorvanta::contextSearchKeywords(selected), keywords);
        QCOMPARE(sorvanta::contextSearchCaption(selected, "Alpha"), caption);
    }
};

QTEST_GUILESS_MAIN(ContextSearchTest)
#include "ContextSearchTest.moc"
