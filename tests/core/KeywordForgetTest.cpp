/*
 * Checks forgetting a keyword from a monthly search log. The data rows drive the pure
 * withoutKeyword split, which takes log bytes and returns the kept lines and a count of removed
 * ones. The file tests drive forgetKeyword and forgetKeywordInMonth, which rewrite the log and the
 * month's statistics on disk. They check that a rewrite keeps the file's permissions and leaves
 * the log open to further appends, and that forgetting nothing touches no file.
 */
#include "FileBytes.h"
#include "core/KeywordForget.h"
#include "core/KeywordLog.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;
using namespace Qt::StringLiterals;

class KeywordForgetTest : public QObject {
    Q_OBJECT

private slots:
    void withoutKeyword_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("removed");
        // Only A-Z folds here: of six lines, the four spellings of linux go, while apple and
        // "linux " with its trailing blank are other keywords and stay.
        QTest::newRow("case variants of A-Z")
            << QByteArray("Linux\r\napple\r\nLINUX\r\nlinux\r\nlinux \r\nLinuX\r\n") << u"linux"_s
            << QByteArray("apple\r\nlinux \r\n") << 4;
        // The bytes are UTF-8. The lowercase spelling matches the keyword exactly and goes, while
        // the one with a capital É stays, since folding does not reach past A-Z.
        QTest::newRow("letters beyond A-Z are other keywords")
            << QByteArray("\xc3\xa9t\xc3\xa9\r\n\xc3\x89t\xc3\xa9\r\n") << u"été"_s
            << QByteArray("\xc3\x89t\xc3\xa9\r\n") << 1;
        // A bar needs no escaping in a log line: both spellings of a|b go, while a and b alone
        // stay.
        QTest::newRow("a keyword with a bar") << QByteArray("a|b\r\na\r\nA|B\r\nb\r\n") << u"a|b"_s
                                              << QByteArray("a\r\nb\r\n") << 2;
        // A null QString gives empty bytes, which match both the CR LF empty line and the bare LF
        // one, so two go.
        QTest::newRow("an empty line is the empty keyword")
            << QByteArray("a\r\n\r\nb\r\n\n") << QString() << QByteArray("a\r\nb\r\n") << 2;
        QTest::newRow("an empty line stays for another keyword")
            << QByteArray("a\r\n\r\nb\r\n") << u"a"_s << QByteArray("\r\nb\r\n") << 1;
        // An unterminated last line still counts as a line, so both a lines go and b keeps its
        // end.
        QTest::newRow("last line without its end, forgotten")
            << QByteArray("a\r\nb\r\na") << u"a"_s << QByteArray("b\r\n") << 2;
        QTest::newRow("last line without its end, kept")
            << QByteArray("a\r\nb") << u"a"_s << QByteArray("b") << 1;
        // CR, LF and CR LF each end a line. The lines x\r and x\r\n go, while the LF endings and
        // the lone CR, an empty line here, stay byte for byte.
        QTest::newRow("other line ends kept as they are")
            << QByteArray("x\ra\nb\n\rx\r\n") << u"x"_s << QByteArray("a\nb\n\r") << 2;
        QTest::newRow("nothing to forget") << QByteArray("a\r\n") << u"b"_s << QByteArray("a\r\n") << 0;
    }

    void withoutKeyword()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, keyword);
        QFETCH(QByteArray, kept);
        QFETCH(int, removed);
        // The keyword passes through toLocal8Bit, so the row with é expects the local 8-bit
        // encoding to be UTF-8.
        const ForgetResult result = sorvanta::withoutKeyword(log, keyword.toLocal8Bit());
        QCOMPARE(result.kept, kept);
        QCOMPARE(result.removed, removed);
    }

    void forgetRewritesTheLog()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"keywords_March_2007.txt"_s);
        writeBytes(path, "apple\r\nLinux\r\nzebra\r\nlinux\r\n");
        // Owner-only permissions, read back after they are set, must come back unchanged after the
        // rewrite.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        // LINUX in capitals still removes both the Linux and the linux lines.
        QCOMPARE(forgetKeyword(path, u"LINUX"_s), 2);
        QCOMPARE(readBytes(path), QByteArray("apple\r\nzebra\r\n"));
        QCOMPARE(QFile::permissions(path), permissions);
        // The log goes on taking searches.
        KeywordLog(path).append(u"linux"_s);
        QCOMPARE(readBytes(path), QByteArray("apple\r\nzebra\r\nlinux\r\n"));
    }

    void forgetInMonthRewritesTheStatistics()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(u"keywords_March_2007.txt"_s);
        const QString statistics = dir.filePath(u"most_searched_March_2007.txt"_s);
        writeBytes(log, "apple\r\nLinux\r\nzebra\r\nlinux\r\napple\r\n");
        writeBytes(statistics, "001|zebra\r\n002|apple\r\n002|linux\r\n");
        const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
        // The rewritten log holds zebra once and apple twice, and the statistics end up with just
        // those counts, least searched first.
        QCOMPARE(forgetKeywordInMonth(log, statistics, u"linux"_s, order), 2);
        QCOMPARE(readBytes(statistics), QByteArray("001|zebra\r\n002|apple\r\n"));
    }

    void forgetNothingLeavesTheFileAlone()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"keywords_March_2007.txt"_s);
        writeBytes(path, "apple\r\n");
        // The metadata change time is read before the call. An unchanged time after it shows the
        // file was neither rewritten nor given new permissions.
        const QDateTime written = QFileInfo(path).metadataChangeTime();
        QCOMPARE(forgetKeyword(path, u"pear"_s), 0);
        QCOMPARE(QFileInfo(path).metadataChangeTime(), written);
        // Only the log remains in the folder, so a call that removes nothing leaves no other file
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"keywords_March_2007.txt"_s});
    }
};

QTEST_GUILESS_MAIN(KeywordForgetTest)
#include "KeywordForgetTest.moc"
