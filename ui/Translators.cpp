#include "ui/Translators.h"

#include "core/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace sorvanta {

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kProgramPrefix = QStringLiteral("sorvanta_");

QString& currentLanguage()
{
    static QString language = QString::fromUtf16(kSourceLanguage);
    return language;
}

// Qt's widgets run right to left when the installed translations turn this
// into "RTL". Qt's own translation says so too; ours does as well, so the
// window mirrors even where Qt's translations are missing.
[[maybe_unused]] const char* const kLayoutDirection =
    //: "LTR" for a language written left to right, "RTL" for one written right to left.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

QStringList Translators::shipped()
{
    QStringList languages;
    const QStringList files = QDir(kResourceDir).entryList({kProgramPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.sliced(kProgramPrefix.size()).chopped(3);
    return languages;
}

QString Translators::current()
{
    return currentLanguage();
}

Translators::Translators(const QString& language) : previousLanguage_(currentLanguage()), previousDefault_(QLocale())
{
    const bool english = language == QStringView(kSourceLanguage);
    QLocale locale = english ? QLocale::system() : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
    currentLanguage() = language;
    if (english)
        return;
    if (program_.load(kProgramPrefix + language, kResourceDir))
        install(program_);
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtBase_.load(QStringLiteral("qtbase_") + language, qtDir))
        install(qtBase_);
    // The page's own menu (Back, Copy, Inspect…) where Qt translates it.
    if (qtWebEngine_.load(QStringLiteral("qtwebengine_") + language, qtDir))
        install(qtWebEngine_);
}

Translators::~Translators()
{
    for (QTranslator* translator : std::as_const(installed_))
        QCoreApplication::removeTranslator(translator);
    QLocale::setDefault(previousDefault_);
    currentLanguage() = previousLanguage_;
}

void Translators::install(QTranslator& translator)
{
    QCoreApplication::installTranslator(&translator);
    installed_ << &translator;
}

}  // namespace sorvanta
