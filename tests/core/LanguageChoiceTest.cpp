/*
 * Checks how the program picks its interface language. translationFor maps a locale name to one of
 * the shipped translations or to en. chooseLanguage prefers the command line's request, then the
 * settings file's line, then the desktop's list. desktopLanguages drops the desktop list under a C
 * or POSIX messages locale. The command line and settings file are checked for how they carry the
 * language.
 */
#include "FileBytes.h"
#include "core/AppError.h"
#include "core/CommandLine.h"
#include "core/LanguageChoice.h"
#include "core/Settings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// English is not in this list of translations, yet the tests expect it to be served as en.
const QStringList Shipped{u"ar"_s, u"de"_s, u"es"_s, u"fa"_s, u"fr"_s, u"pt_BR"_s, u"ru"_s, u"zh_CN"_s};

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void servesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translation");
        QTest::newRow("a shipped one") << "de" << "de";
        // Territory, an encoding after a dot, a modifier after @ and letter case are all dropped,
        // and a dash works like an underscore.
        QTest::newRow("with its territory") << "de_DE" << "de";
        QTest::newRow("another territory") << "de-AT" << "de";
        QTest::newRow("a desktop's locale name") << "fa_IR.UTF-8" << "fa";
        QTest::newRow("with a modifier") << "ru_RU.UTF-8@euro" << "ru";
        QTest::newRow("capitals") << "DE" << "de";
        // pt alone and pt_PT are served by pt_BR, the only Portuguese in the list.
        QTest::newRow("language alone, territory in the name") << "pt" << "pt_BR";
        QTest::newRow("BCP 47 with a dash") << "pt-BR" << "pt_BR";
        QTest::newRow("European Portuguese reads the Brazilian") << "pt_PT" << "pt_BR";
        // Chinese follows its script: zh, Hans and the zh_SG territory reach zh_CN, while zh_TW
        // and Hant find no translation.
        QTest::newRow("Chinese alone is simplified") << "zh" << "zh_CN";
        QTest::newRow("simplified, with the script") << "zh-Hans-CN" << "zh_CN";
        QTest::newRow("simplified elsewhere") << "zh_SG" << "zh_CN";
        QTest::newRow("traditional is another script") << "zh_TW" << "";
        QTest::newRow("traditional, by its script") << "zh-Hant" << "";
        QTest::newRow("Arabic of Morocco") << "ar_MA" << "ar";
        QTest::newRow("Persian of Afghanistan") << "fa_AF" << "fa";
        // ckb is a language code of its own rather than a variant of fa or ar, so it finds
        // nothing.
        QTest::newRow("Kurdish in Arabic script is another language") << "ckb" << "";
        QTest::newRow("English is the program's own") << "en" << "en";
        QTest::newRow("any English") << "en_GB" << "en";
        QTest::newRow("not shipped") << "it" << "";
        // C, POSIX, unknown codes and an empty name all give the empty string, meaning no
        // translation.
        QTest::newRow("the C locale") << "C" << "";
        QTest::newRow("POSIX") << "POSIX" << "";
        QTest::newRow("nonsense") << "xx" << "";
        QTest::newRow("empty") << "" << "";
    }
    void servesLanguage()
    {
        QFETCH(QString, language);
        QTEST(translationFor(language, Shipped), "translation");
    }

    void choosesLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        // With nothing requested or set, the first desktop language that is served wins. A list of
        // only it and ja falls through to en.
        QTest::newRow("the desktop's") << "" << "" << QStringList{u"de-DE"_s, u"de"_s} << "de";
        QTest::newRow("the desktop's first that is served")
            << "" << "" << QStringList{u"it-IT"_s, u"it"_s, u"fa"_s, u"de"_s} << "fa";
        QTest::newRow("LANGUAGE=fa:de") << "" << ""
                                        << QStringList{u"fa"_s, u"fa-Arab-IR"_s, u"fa-IR"_s, u"de"_s} << "fa";
        // en counts as served, so it ends the search before de is reached.
        QTest::newRow("English before German on the desktop") << "" << "" << QStringList{u"en-US"_s, u"de"_s} << "en";
        QTest::newRow("nothing served") << "" << "" << QStringList{u"it"_s, u"ja"_s} << "en";
        QTest::newRow("the C locale") << "" << "" << QStringList{u"C"_s} << "en";
        QTest::newRow("no desktop languages") << "" << "" << QStringList{} << "en";
        QTest::newRow("the settings file over the desktop") << "" << "ru" << QStringList{u"de"_s} << "ru";
        QTest::newRow("the command line over both") << "ar" << "ru" << QStringList{u"de"_s} << "ar";
        QTest::newRow("English asked for") << "en" << "ru" << QStringList{u"de"_s} << "en";
        // A request or setting that is not shipped is skipped rather than raising an error. It
        // falls to the setting, and then to the desktop list.
        QTest::newRow("an unserved request falls to the setting") << "it" << "es" << QStringList{u"de"_s} << "es";
        QTest::newRow("an unserved setting falls to the desktop") << "" << "it" << QStringList{u"zh-CN"_s} << "zh_CN";
        QTest::newRow("territory in the request") << "pt_BR" << "" << QStringList{} << "pt_BR";
    }
    void choosesLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QString, setting);
        QFETCH(QStringList, uiLanguages);
        QTEST(chooseLanguage(requested, setting, uiLanguages, Shipped), "chosen");
    }

    void desktopLanguagesFollowTheMessagesLocale_data()
    {
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("desktop");
        const QStringList germanFirst{u"de"_s, u"de-DE"_s, u"en-US"_s};
        QTest::newRow("a desktop's locale") << "en_US.UTF-8" << germanFirst << germanFirst;
        // Under C, C.UTF-8, POSIX or no messages locale at all, the desktop list is dropped
        // entirely.
        QTest::newRow("the C locale: LANGUAGE does not count") << "C" << germanFirst << QStringList{};
        QTest::newRow("C.UTF-8") << "C.UTF-8" << germanFirst << QStringList{};
        QTest::newRow("POSIX") << "POSIX" << germanFirst << QStringList{};
        QTest::newRow("none set") << "" << germanFirst << QStringList{};
    }
    void desktopLanguagesFollowTheMessagesLocale()
    {
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QTEST(desktopLanguages(messagesLocale, uiLanguages), "desktop");
    }

    void commandLineNamesLanguage()
    {
        // Both the --language fa form and the --language=pt_BR form are read. A bare argument like
        // lisbon leaves the language empty.
        QCOMPARE(parseCommandLine({u"Tamrin"_s, u"--language"_s, u"fa"_s}).language, u"fa"_s);
        QCOMPARE(parseCommandLine({u"Tamrin"_s, u"--language=pt_BR"_s, u"lisbon"_s}).language, u"pt_BR"_s);
        QCOMPARE(parseCommandLine({u"Tamrin"_s, u"lisbon"_s}).language, QString());
        // A language alone asks nothing of a running copy: a plain start, in that language.
        QVERIFY(!parseCommandLine({u"Tamrin"_s, u"--language"_s, u"de"_s}).asksRunningCopy());
        QVERIFY(commandLineHelp().contains(u"--language <LANGUAGE>"_s));
    }

    void commandLineRefusesEmptyLanguage()
    {
        // A missing value, whether no next argument or nothing after the equals sign, raises
        // AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, parseCommandLine({u"Tamrin"_s, u"--language"_s}));
        QVERIFY_THROWS_EXCEPTION(AppError, parseCommandLine({u"Tamrin"_s, u"--language="_s}));
    }

    void settingsFileNamesLanguage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Tamrin.ini"_s);
        // A settings file that does not exist yet gives an empty language.
        QCOMPARE(loadLanguage(path), QString());
        // The value is written with blanks around it, and loadLanguage trims them.
        test::writeBytes(path, "[Tamrin SETTINGS]\r\n#_tabs=0\r\nlanguage= fa \r\n");
        QCOMPARE(loadLanguage(path), u"fa"_s);
        // Saving the tabs keeps the line the user wrote.
        saveSettings(path, TabSettings{});
        QCOMPARE(loadLanguage(path), u"fa"_s);
        QVERIFY(test::readBytes(path).contains("language= fa \r\n"));
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
