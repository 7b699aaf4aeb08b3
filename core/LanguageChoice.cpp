/*
 * Maps language names from the command line, the settings file and the desktop onto one of the
 * offered translations, matching on QLocale's language, script and territory. chooseLanguage tries
 * each candidate in turn through translationFor. desktopLanguages decides first whether the
 * desktop's list counts at all.
 */
#include "core/LanguageChoice.h"

#include <QLocale>

namespace sorvanta {

namespace {

// "fa_IR.UTF-8@euro" as QLocale reads it: "fa_IR".
QLocale localeNamed(const QString& language)
{
    QString name = language.trimmed();
    // The suffix cut comes before the hyphen swap. A name such as "zh-Hans-CN" then becomes
    // "zh_Hans_CN", which QLocale can parse.
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    return QLocale(name.replace(u'-', u'_'));
}

}  // namespace

QString translationFor(const QString& language, const QStringList& available)
{
    const QLocale wanted = localeNamed(language);
    // QLocale takes a name it does not know for the C locale.
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
        return {};
    // English needs no translation file, so it is answered before `available` is searched.
    if (wanted.language() == QLocale::English)
        return QString::fromUtf16(kSourceLanguage);
    // This holds the first offer whose language and script match, as a fallback when no offer
    // matches the territory too. For example, a wanted "de_AT" against an offered "de" ends up
    // here.
    QString sameScript;
    for (const QString& translation : available) {
        const QLocale offered = localeNamed(translation);
        if (offered.language() != wanted.language() || offered.script() != wanted.script())
            continue;
        if (offered.territory() == wanted.territory())
            return translation;
        if (sameScript.isEmpty())
            sameScript = translation;
    }
    return sameScript;
}

QStringList desktopLanguages(const QString& messagesLocale, const QStringList& uiLanguages)
{
    // Only the part before '.' is checked, so "C.UTF-8" and "POSIX.UTF-8" also count as the plain
    // locale and turn off every desktop language.
    const QString name = messagesLocale.section(u'.', 0, 0);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return {};
    return uiLanguages;
}

QString chooseLanguage(const QString& requested, const QString& setting, const QStringList& uiLanguages,
                       const QStringList& available)
{
    // The order sets precedence: the command line, then the settings file, then the desktop's
    // languages, most wanted first. The first name that some translation serves wins.
    QStringList wanted{requested, setting};
    wanted += uiLanguages;
    for (const QString& language : wanted) {
        if (const QString translation = translationFor(language, available); !translation.isEmpty())
            return translation;
    }
    return QString::fromUtf16(kSourceLanguage);
}

}  // namespace sorvanta
