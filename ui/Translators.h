#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace sorvanta {

// The program's translation and Qt's own for one language, installed for as
// long as this object lives. Qt's own (qtbase_xx.qm, from Qt's translations
// directory) speak for the standard buttons and dialogs, and say whether the
// language runs right to left; the application's layout direction follows.
class Translators {
public:
    // The languages the program carries a translation of, as "de" or "pt_BR".
    static QStringList shipped();
    // The language the window speaks: the one installed last, "en" when none is.
    static QString current();

    // Installs the translations of `language`, one of shipped() or "en" for
    // the program's own English, and makes its locale the default, so the
    // window's month names and digits follow it. English keeps the system's
    // locale. Either way numbers are written without group separators, as
    // the English texts always had them.
    explicit Translators(const QString& language);
    ~Translators();
    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

    // Whether Qt's own translation of the language was found.
    bool hasQtTranslation() const { return !qtBase_.isEmpty(); }

private:
    void install(QTranslator& translator);

    QString previousLanguage_;
    QLocale previousDefault_;
    QTranslator program_;
    QTranslator qtBase_;
    QTranslator qtWebEngine_;
    QList<QTranslator*> installed_;
};

}  // namespace sorvanta
