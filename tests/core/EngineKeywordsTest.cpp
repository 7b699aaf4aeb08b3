/*
 * Tests how typed search text picks an engine tab by keyword. chooseEngine finds a keyword as the
 * first word, or as a "!keyword" word anywhere, and returns the tab and the remaining terms;
 * otherwise it says to search the text as typed, or that nothing is left to search.
 * leadingKeywordTab reports only a whole leading keyword, isValidEngineKeyword says what a keyword
 * may contain, and tabWithKeyword finds another tab already using a keyword. Matching ignores
 * case, including non-ASCII letters.
 */
#include "core/EngineKeywords.h"

#include <QTest>

using namespace sorvanta;
using Kind = EngineChoice::Kind;

// Lets the choice kind be used as a QTest data column.
Q_DECLARE_METATYPE(EngineChoice::Kind)

namespace {

// Tabs 0 to 3: "w", "News", "ü", and one without a keyword.
const QStringList Keywords{QStringLiteral("w"), QStringLiteral("News"), QStringLiteral("ü"), QString()};

}  // namespace

class EngineKeywordsTest : public QObject {
    Q_OBJECT
private slots:
    void chooseEngine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("terms");
        QTest::newRow("prefix") << "w lisbon" << Kind::WithTab << 0 << "lisbon";
        // Blanks around the terms are cut, while blanks inside them stay as typed.
        QTest::newRow("prefix keeps the rest as typed") << "w  lisbon  old town " << Kind::WithTab << 0
                                                        << "lisbon  old town";
        QTest::newRow("prefix after blanks") << "  w lisbon" << Kind::WithTab << 0 << "lisbon";
        QTest::newRow("prefix in another case") << "NEWS lisbon" << Kind::WithTab << 1 << "lisbon";
        QTest::newRow("non-ASCII keyword, other case") << "Ü berlin" << Kind::WithTab << 2 << "berlin";
        QTest::newRow("a keyword that is a normal word") << "news today" << Kind::WithTab << 1 << "today";
        // A bare keyword counts only as the first word, and only when it stands apart rather than
        // glued to what follows.
        QTest::newRow("keyword as a later word") << "lisbon w" << Kind::AsTyped << -1 << "";
        QTest::newRow("keyword glued to a word") << "wlisbon" << Kind::AsTyped << -1 << "";
        QTest::newRow("bang at the start") << "!w lisbon" << Kind::WithTab << 0 << "lisbon";
        // The bang word is removed, and the words on either side are joined by one blank.
        QTest::newRow("bang in the middle") << "lisbon !w hotels" << Kind::WithTab << 0 << "lisbon hotels";
        QTest::newRow("bang at the end") << "lisbon !w" << Kind::WithTab << 0 << "lisbon";
        QTest::newRow("bang in another case") << "lisbon !news" << Kind::WithTab << 1 << "lisbon";
        QTest::newRow("unknown bang") << "c !important" << Kind::AsTyped << -1 << "";
        QTest::newRow("bang alone") << "lisbon !" << Kind::AsTyped << -1 << "";
        // Only the first bang that names a known keyword picks the tab; the unknown "!x" and the
        // later "!w" stay in the terms.
        QTest::newRow("first known bang wins") << "a !x !news !w" << Kind::WithTab << 1 << "a !x !w";
        // A keyword with nothing else to search gives Nothing, with tab -1 and empty terms.
        QTest::newRow("keyword alone") << "w" << Kind::Nothing << -1 << "";
        QTest::newRow("keyword and blanks") << " w  " << Kind::Nothing << -1 << "";
        QTest::newRow("bang alone as the text") << "!w" << Kind::Nothing << -1 << "";
        QTest::newRow("no keyword") << "lisbon" << Kind::AsTyped << -1 << "";
        // Blank text is searched as typed; it does not match tab 3's empty keyword.
        QTest::newRow("blanks only") << "   " << Kind::AsTyped << -1 << "";
    }

    void chooseEngine()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(int, tab);
        QFETCH(QString, terms);
        const EngineChoice choice = sorvanta::chooseEngine(text, Keywords);
        QCOMPARE(choice.kind, kind);
        QCOMPARE(choice.tab, tab);
        QCOMPARE(choice.terms, terms);
    }

    void leadingKeyword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::newRow("keyword typed so far") << "w" << 0;
        QTest::newRow("keyword and terms") << "news to" << 1;
        // Only a complete keyword counts, so "wi" names no tab while "w" alone does.
        QTest::newRow("a word that starts alike") << "wi" << -1;
        QTest::newRow("a bang is not the first word's keyword") << "!w x" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void leadingKeyword()
    {
        QFETCH(QString, text);
        QFETCH(int, tab);
        QCOMPARE(leadingKeywordTab(text, Keywords), tab);
    }

    void validKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters") << "wiki" << true;
        QTest::newRow("letters and digits") << "w2" << true;
        // An empty keyword is valid and stands for a tab without one; a blank or '!' anywhere
        // makes a keyword invalid.
        QTest::newRow("none") << "" << true;
        QTest::newRow("non-ASCII") << "ü" << true;
        QTest::newRow("blank inside") << "w w" << false;
        QTest::newRow("tab inside") << "w\tw" << false;
        QTest::newRow("bang") << "!w" << false;
        QTest::newRow("bang inside") << "w!" << false;
    }

    void validKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, valid);
        QCOMPARE(isValidEngineKeyword(keyword), valid);
    }

    void uniqueness_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("except");
        QTest::addColumn<int>("clash");
        // The tab passed as except is skipped, so a tab's own keyword is no clash, while another
        // tab's keyword matches in any case.
        QTest::newRow("another tab's, other case") << "NEWS" << 0 << 1;
        QTest::newRow("the tab's own") << "news" << 1 << -1;
        QTest::newRow("free") << "maps" << -1 << -1;
        // An empty keyword never clashes, even with tab 3, whose keyword is empty too.
        QTest::newRow("empty never clashes") << "" << -1 << -1;
    }

    void uniqueness()
    {
        QFETCH(QString, keyword);
        QFETCH(int, except);
        QFETCH(int, clash);
        QCOMPARE(tabWithKeyword(Keywords, keyword, except), clash);
    }
};

QTEST_MAIN(EngineKeywordsTest)
#include "EngineKeywordsTest.moc"
