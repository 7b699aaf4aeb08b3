/*
 * Checks KeywordSuggestions, which turns monthly keyword counts into completions for what the user
 * types. monthsOf builds the month list from count|keyword strings. suggest is checked for
 * matching at the start of a keyword or of a later word, case folding, ranking and the cap on
 * results. add is checked against a fresh build over the same counts.
 */
#include "core/KeywordSuggestions.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// Months given as "count|keyword" lists, newest first.
QList<MonthStatistics> monthsOf(const QList<QStringList>& months)
{
    // Months are numbered downward from 12 within one year, so the first list given is the newest
    // month.
    QList<MonthStatistics> all;
    int number = 12;
    for (const QStringList& lines : months) {
        MonthStatistics month{{2026, number--}, {}};
        for (const QString& line : lines) {
            // The count ends at the first bar, and everything after it, bars included, is the
            // keyword.
            const qsizetype bar = line.indexOf(u'|');
            month.keywords.append({line.sliced(bar + 1), line.first(bar).toLongLong()});
        }
        all.append(month);
    }
    return all;
}

}  // namespace

class KeywordSuggestionsTest : public QObject {
    Q_OBJECT

private slots:
    void suggest_data()
    {
        QTest::addColumn<QList<QStringList>>("months");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("suggestions");

        const QList<QStringList> one = {{u"1|apple pie"_s, u"5|green apple"_s, u"3|apricot"_s, u"2|Apple"_s,
                                         u"9|pineapple"_s, u"4|snapple"_s}};
        // Keywords that start with the typed text come first, by count: apricot 3, Apple 2, apple
        // pie 1. Then comes green apple, matched at a later word, despite its count of 5. Neither
        // pineapple nor snapple matches ap.
        QTest::newRow("prefix before word start, each by count")
            << one << u"ap"_s << QStringList{u"apricot"_s, u"Apple"_s, u"apple pie"_s, u"green apple"_s};
        QTest::newRow("case does not matter") << one << u"APP"_s
                                              << QStringList{u"Apple"_s, u"apple pie"_s, u"green apple"_s};
        // ineapple sits inside pineapple rather than at a word start, so nothing matches.
        QTest::newRow("inside a word is no match") << one << u"ineapple"_s << QStringList{};
        QTest::newRow("nothing typed") << one << QString() << QStringList{};
        QTest::newRow("nothing matches") << one << u"zz"_s << QStringList{};
        QTest::newRow("the whole keyword") << one << u"snapple"_s << QStringList{u"snapple"_s};
        // The slash starts a new word, so widgets matches wid, while qt does not.
        QTest::newRow("a word after punctuation")
            << QList<QStringList>{{u"1|c++/qt widgets"_s, u"1|qt"_s}} << u"wid"_s
            << QStringList{u"c++/qt widgets"_s};
        // t starts three words of the one keyword, yet the keyword is suggested only once.
        QTest::newRow("a second word start of one keyword counts once")
            << QList<QStringList>{{u"1|a tea and the tide"_s}} << u"t"_s
            << QStringList{u"a tea and the tide"_s};

        // Linux, linux and LINUX sum to 5 under the newest month's spelling, ahead of lisp at 3
        // and lima at 1.
        QTest::newRow("counts summed over months, the newest spelling")
            << QList<QStringList>{{u"2|Linux"_s, u"3|lisp"_s}, {u"2|linux"_s}, {u"1|LINUX"_s, u"1|lima"_s}}
            << u"li"_s << QStringList{u"Linux"_s, u"lisp"_s, u"lima"_s};
        // alpha sums to 4 but does not match b. b2 leads with 4, and bar and beta, both at 2,
        // follow in list order.
        QTest::newRow("equal counts in list order")
            << QList<QStringList>{{u"2|beta"_s, u"2|Alpha"_s, u"2|bar"_s}, {u"2|alpha"_s, u"4|b2"_s}}
            << u"b"_s << QStringList{u"b2"_s, u"bar"_s, u"beta"_s};
        // Here case folding reaches past A-Z, so üb matches Überblick.
        QTest::newRow("letters beyond A-Z match in either case")
            << QList<QStringList>{{u"1|Überblick"_s}} << u"üb"_s << QStringList{u"Überblick"_s};
    }

    void suggest()
    {
        QFETCH(QList<QStringList>, months);
        QFETCH(QString, typed);
        QFETCH(QStringList, suggestions);
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(KeywordSuggestions(monthsOf(months), order).suggest(typed), suggestions);
    }

    // A search counted in place ranks as a fresh build over the same counts.
    void addCountsInPlace_data()
    {
        QTest::addColumn<QStringList>("searches");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("a tie broken") << QStringList{"beta"};
        QTest::newRow("past the leader") << QStringList{"bar", "bar", "bar"};
        QTest::newRow("new keywords") << QStringList{"bazaar", "the bay", "bazaar", "apple"};
        QTest::newRow("case of an old one") << QStringList{"BETA", "Beta"};
    }

    void addCountsInPlace()
    {
        QFETCH(QStringList, searches);
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        // The before month holds a tie, beta and bar at 2, and a leader, b2 at 4, for the searches
        // to break or pass.
        const QList<QStringList> before = {{u"2|beta"_s, u"2|bar"_s, u"4|b2"_s, u"1|a bay"_s}};
        KeywordSuggestions counted(monthsOf(before), order);
        QMap<QString, int> added;
        for (const QString& keyword : searches) {
            counted.add(keyword);
            // Counts are keyed by lowercase, so the rebuilt month holds one line per folded
            // keyword.
            ++added[keyword.toLower()];
        }
        QStringList month;
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            month.append(QStringLiteral("%1|%2").arg(it.value()).arg(it.key()));
        // The added counts form an older month, so a keyword already known keeps its spelling from
        // before. add must keep that spelling too, as the BETA and Beta row checks.
        const KeywordSuggestions rebuilt(monthsOf({before.first(), month}), order);
        for (const QString& typed : {u"b"_s, u"ba"_s, u"bay"_s, u"a"_s, u"be"_s})
            QCOMPARE(counted.suggest(typed), rebuilt.suggest(typed));
        QCOMPARE(counted.size(), rebuilt.size());
    }

    // Ten at most, the most searched.
    void atMostTen()
    {
        QStringList lines;
        for (int i = 0; i < 15; ++i) {
            // word i counts 100 plus i and wordy i counts i plus 1, so all 15 word entries outrank
            // every wordy entry.
            lines.append(QStringLiteral("%1|word %2").arg(100 + i).arg(i));
            lines.append(QStringLiteral("%1|wordy %2").arg(i + 1).arg(i));
        }
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        const QStringList suggestions = KeywordSuggestions(monthsOf({lines}), order).suggest(u"wor");
        QCOMPARE(suggestions.size(), KeywordSuggestions::kMaxSuggestions);
        // The ten highest are word 14 down to word 5, with counts 114 down to 105.
        QCOMPARE(suggestions.first(), u"word 14"_s);
        QCOMPARE(suggestions.last(), u"word 5"_s);
    }
};

QTEST_GUILESS_MAIN(KeywordSuggestionsTest)
#include "KeywordSuggestionsTest.moc"
