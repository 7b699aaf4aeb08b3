#include "MainWindowFixture.h"
#include "ui/Translators.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Every file the program keeps, by name, with its bytes.
using Files = QMap<QString, QByteArray>;

// Keywords typed in either direction, mixed, with blanks and signs.
const QStringList Keywords{u"lisbon"_s,       u"Lisbon"_s,    u"c++"_s,         u"تهران"_s,
                           u"سلام دنیا"_s,    u"مرحبا ١٢٣"_s, u"Tehran تهران"_s, u"(قیمت) 100$"_s,
                           u"Москва"_s,       u"北京 天气"_s, u"café"_s,        u"lisbon"_s,
                           u"\u200frtl mark"_s, u"کلیدواژه\u200cها"_s, u"تهران"_s};

// Types the text key by key, as a keyboard of its script would.
void type(QWidget* field, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A start in `language` (English without a translation), searches typed and
// picked in every way, the views cycled, an export, and a close.
Files filesAfterUse(const QString& language)
{
    std::optional<sorvanta::Translators> translators;
    if (language != u"en"_s)
        translators.emplace(language);
    MainWindowFixture f;
    f.writeThreeEngines();
    sorvanta::TForm1& window = f.startShown();
    auto* field = f.find<QLineEdit>("LE_KeywordsSearch");
    auto* search = f.find<QPushButton>("Button_Search");
    for (const QString& keywords : Keywords) {
        field->clear();
        type(field, keywords);
        QTest::mouseClick(search, Qt::LeftButton);
    }
    f.pressTab(1);
    for (int view = 0; view < 4; ++view)
        QTest::mouseClick(f.find<QLabel>("Label_Searched"), Qt::LeftButton);
    f.dialogs.answerYes = true;
    f.dialogs.files = QStringList{f.path(u"export.csv"_s)};
    f.find<QAction>("ExportStatistics1")->trigger();
    window.close();
    if (!f.dialogs.errors.isEmpty())
        qFatal("%s", qPrintable(f.dialogs.errors.join(u'\n')));

    Files files;
    const QDir dir(f.directory.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, MainWindowFixture::readFile(dir.filePath(name)));
    return files;
}

}  // namespace

class FilesInEveryLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        english_ = filesAfterUse(u"en"_s);
        QCOMPARE(english_.keys(), (QStringList{u"Tamrin.ini"_s, u"export.csv"_s, u"keywords_March_2007.txt"_s,
                                                u"most_searched_March_2007.txt"_s}));
        // The keywords are logged as typed, whichever way they run; the press on
        // a tab searches the field's text once more.
        QByteArray log;
        for (const QString& keywords : Keywords + QStringList{Keywords.last()})
            log += keywords.toLocal8Bit() + "\r\n";
        QCOMPARE(english_.value(u"keywords_March_2007.txt"_s), log);
        QVERIFY(english_.value(u"export.csv"_s).startsWith("month,keyword,count\r\n2007-03,"));
    }

    void writesTheSameFiles_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList shipped = sorvanta::Translators::shipped();
        QVERIFY(!shipped.isEmpty());
        for (const QString& language : shipped)
            QTest::newRow(qPrintable(language)) << language;
    }
    void writesTheSameFiles()
    {
        QFETCH(QString, language);
        const Files files = filesAfterUse(language);
        QCOMPARE(files.keys(), english_.keys());
        for (auto it = english_.cbegin(); it != english_.cend(); ++it)
            QVERIFY2(files.value(it.key()) == it.value(), qPrintable(it.key()));
    }

private:
    Files english_;
};

QTEST_MAIN(FilesInEveryLanguageTest)
#include "FilesInEveryLanguageTest.moc"
