#pragma once

#include <QString>
#include <QStringList>

namespace sorvanta {

// The language the program's own English is written in: no translation is loaded for it.
inline constexpr char16_t kSourceLanguage[] = u"en";

// The translation among `available` ("de", "pt_BR", "zh_CN") that serves a
// language as a user or a desktop names it ("de-AT", "pt", "zh-Hans-CN",
// "fa_IR.UTF-8"): the same language, script and territory first, else the
// same language and script. kSourceLanguage for English; empty for none.
QString translationFor(const QString& language, const QStringList& available);

// The desktop's languages, most wanted first, as QLocale::uiLanguages() gives
// them (LANGUAGE first, then the messages locale), unless the messages locale
// (LC_ALL, else LC_MESSAGES, else LANG) is the plain C or POSIX one: then, as
// for gettext, none, and LANGUAGE does not count.
QStringList desktopLanguages(const QString& messagesLocale, const QStringList& uiLanguages);

// Which language the program speaks: the first of `requested` (--language),
// `setting` (language= in the settings file) and the desktop's `uiLanguages`,
// most wanted first, that a translation in `available` or English serves;
// English when none does.
QString chooseLanguage(const QString& requested, const QString& setting, const QStringList& uiLanguages,
                       const QStringList& available);

}  // namespace sorvanta
