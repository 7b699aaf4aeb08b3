/*
 * Tests that ByteDigest, fed pieces through add and read with value, gives a result that depends
 * only on the bytes and their order, not on where they were cut, and that small changes to a
 * 100-byte sample give another result.
 */
#include "core/ByteDigest.h"

#include <QByteArray>
#include <QTest>

using namespace sorvanta;

namespace {

// 100 bytes: three whole blocks and a few bytes over.
QByteArray sample()
{
    QByteArray bytes;
    for (int i = 0; i < 100; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

quint64 digestOf(const QList<QByteArray>& pieces)
{
    ByteDigest digest;
    for (const QByteArray& piece : pieces)
        digest.add(piece);
    return digest.value();
}

}  // namespace

class ByteDigestTest : public QObject {
    Q_OBJECT

private slots:
    void anySplitGivesTheSameValue_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        QTest::newRow("whole") << QList<int>{};
        QTest::newRow("inside the first block") << QList<int>{5};
        // Cuts at 32 and 64 fall on block edges of the sample, while cuts at 31, 33 and 90 leave
        // partial blocks that must carry over between add calls.
        QTest::newRow("on a block edge") << QList<int>{32, 64};
        QTest::newRow("across blocks") << QList<int>{31, 33, 90};
        QTest::newRow("byte by byte at the end") << QList<int>{96, 97, 98, 99};
        QTest::newRow("empty pieces") << QList<int>{0, 10, 10, 100};
    }
    void anySplitGivesTheSameValue()
    {
        QFETCH(QList<int>, cuts);
        const QByteArray bytes = sample();
        QList<QByteArray> pieces;
        int from = 0;
        for (const int cut : cuts) {
            // Each piece starts at the previous cut, so the cuts must not decrease; equal cuts, as
            // in the empty-pieces row, give zero-length pieces.
            pieces.append(bytes.sliced(from, cut - from));
            from = cut;
        }
        // The bytes after the last cut form the final piece, which is empty when the last cut is
        // 100.
        pieces.append(bytes.sliced(from));
        QCOMPARE(digestOf(pieces), digestOf({bytes}));
    }

    void anyChangeGivesAnotherValue_data()
    {
        QTest::addColumn<QByteArray>("changed");
        QByteArray first = sample();
        first[0] = 'A';
        QByteArray inBlock = sample();
        inBlock[40] = 'Z';
        QByteArray inTail = sample();
        inTail[99] = '\n';
        QTest::newRow("first byte") << first;
        QTest::newRow("inside a block") << inBlock;
        QTest::newRow("last byte, past the blocks") << inTail;
        QTest::newRow("one byte shorter") << sample().chopped(1);
        // Trailing zeros, whether one byte or a whole block, must change the value, so a text is
        // told apart from the same text followed by zeros.
        QTest::newRow("a zero byte more") << sample() + QByteArray(1, '\0');
        QTest::newRow("a zero block more") << sample() + QByteArray(32, '\0');
    }
    void anyChangeGivesAnotherValue()
    {
        QFETCH(QByteArray, changed);
        QVERIFY(digestOf({changed}) != digestOf({sample()}));
    }
};

QTEST_GUILESS_MAIN(ByteDigestTest)
#include "ByteDigestTest.moc"
