#include "ui/MonthTitles.h"

#include "core/LanguageChoice.h"
#include "core/MonthlyFiles.h"
#include "ui/Translators.h"

#include <QCoreApplication>
#include <QLocale>

namespace sorvanta {

namespace {

bool speaksEnglish()
{
    return Translators::current() == QStringView(kSourceLanguage);
}

// %1 the month's name, %2 the year, %3 the month's number, each where the
// translation puts it (or leaves it out).
QString fill(const QString& pattern, const QString& name, const QString& year, const QString& number)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (c == u'%' && next >= u'1' && next <= u'3') {
            text += next == u'1' ? name : next == u'2' ? year : number;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString localTitle(const StatisticsMonth& month, QLocale::FormatType form, const QString& pattern)
{
    const QLocale locale;
    QString name = locale.standaloneMonthName(month.month, form);
    // A month that heads an entry starts with a capital where the language has them.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    QLocale digits = locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    return fill(pattern, name, digits.toString(month.year), digits.toString(month.month));
}

}  // namespace

QString monthTitle(const StatisticsMonth& month)
{
    if (speaksEnglish())
        return month.title();
    //: The name of a month in the month selector and the questions: %1 the month's name, %2 the year,
    //: %3 the month's number (use the ones your language needs).
    return localTitle(month, QLocale::LongFormat, QCoreApplication::translate("sorvanta::MonthTitles", "%1 %2"));
}

QString shortMonthTitle(const StatisticsMonth& month)
{
    if (speaksEnglish())
        return MonthName(month.month).left(3) + u' ' + QString::number(month.year);
    //: The short name of a month under a chart: %1 the month's short name, %2 the year,
    //: %3 the month's number (use the ones your language needs).
    return localTitle(month, QLocale::ShortFormat,
                      QCoreApplication::translate("sorvanta::MonthTitles", "%1 %2", "short, under a chart"));
}

}  // namespace sorvanta
