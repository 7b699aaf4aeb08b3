/*
 * Checks keywordTrends, which lines up monthly statistics for a chart. It lists the months oldest
 * first with each month's total searches, the shown month's most searched keywords, and each of
 * those keywords' counts per month. A keyword from another month whose case differs counts under
 * the shown month's spelling.
 */
#include "core/KeywordTrends.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

class KeywordTrendsTest : public QObject {
    Q_OBJECT

private slots:
    void figures()
    {
        // Newest first, as the month selector lists them; a count of 1000
        // stands beside those of 100 in the file's order.
        const QList<MonthStatistics> months = {
            {{2026, 12}, {{u"b"_s, 2}, {u"a"_s, 1}}},
            {{2026, 10}, {{u"LINUX"_s, 1}}},
            {{2026, 11}, {{u"zebra"_s, 100}, {u"Linux"_s, 1000}, {u"b"_s, 3}}},
        };
        // Month 11 is shown. Linux 1000, zebra 100 and b 3 rank by count even though the list
        // holds zebra first. The totals are 1, 1103 and 3.
        const KeywordTrends trends = keywordTrends(months, {2026, 11});
        QCOMPARE(trends.months, (QList<StatisticsMonth>{{2026, 10}, {2026, 11}, {2026, 12}}));
        QCOMPARE(trends.searches, (QList<qint64>{1, 1103, 3}));
        QCOMPARE(trends.keywords, (QStringList{u"Linux"_s, u"zebra"_s, u"b"_s}));
        // Month 10's LINUX counts as Linux, and absent months read 0. The keyword a from month 12
        // is left out, since it is not among the shown month's keywords.
        QCOMPARE(trends.counts, (QList<QList<qint64>>{{1, 1000, 0}, {0, 100, 0}, {0, 3, 2}}));
    }

    void topTenOnly()
    {
        MonthStatistics month{{2026, 12}, {}};
        for (int i = 0; i < 12; ++i)
            month.keywords.append({QString::number(i), 20 - i});
        const KeywordTrends trends = keywordTrends({month}, {2026, 12});
        QCOMPARE(trends.keywords.size(), KeywordTrends::kTopKeywords);
        QCOMPARE(trends.keywords.last(), u"9"_s);
    }

    void shownMonthWithoutFile()
    {
        // The shown month has no keywords, so no keyword rows appear, though both months still get
        // an entry in months.
        const KeywordTrends trends = keywordTrends({{{2026, 12}, {}}, {{2026, 11}, {{u"a"_s, 1}}}}, {2026, 12});
        QCOMPARE(trends.months.size(), 2);
        QVERIFY(trends.keywords.isEmpty());
        QVERIFY(trends.counts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(KeywordTrendsTest)
#include "KeywordTrendsTest.moc"
