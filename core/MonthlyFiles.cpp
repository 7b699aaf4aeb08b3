/*
 * Builds the month-stamped file names and paths the program keeps its data under, from a
 * replaceable date source, and derives the program's directory from its executable path.
 */
#include "core/MonthlyFiles.h"

#include <QDir>

#include <array>

namespace sorvanta {

DateSource systemDate()
{
    return [] { return QDate::currentDate(); };
}

QString MonthName(int month)
{
    // Fixed, never localised: the names are part of the file names.
    static constexpr std::array<const char16_t*, 12> names = {
        u"January", u"February", u"March",     u"April",   u"May",      u"June",
        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(names[month - 1]);
}

QString MonthStamp(const DateSource& today)
{
    // The date is read once, so month and year always come from the same day.
    const QDate date = today();
    return MonthName(date.month()) + u'_' + QString::number(date.year());
}

namespace {

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

}  // namespace

QString appDirOf(const QString& executablePath)
{
    const QString path = QDir::toNativeSeparators(executablePath);
    qsizetype last = path.size() - 1;
    // The scan from the end finds the last separator; on Windows a drive colon also counts, so
    // "C:app.exe" gives "C:".
    while (last >= 0 && !isSeparator(path[last]))
        --last;
    if (last < 0)
        return {};
    // A root directory ("/", "C:\") keeps its separator; any other loses it.
    const bool keep = path[last] == u':' || last == 0 || isSeparator(path[last - 1]);
    return path.left(keep ? last + 1 : last);
}

QString keywordsFilePath(const QString& dataDir, const QString& monthStamp)
{
    return dataDir + QDir::separator() + QStringLiteral("keywords_") + monthStamp + QStringLiteral(".txt");
}

QString mostSearchedFilePath(const QString& dataDir, const QString& monthStamp)
{
    return dataDir + QDir::separator() + QStringLiteral("most_searched_") + monthStamp + QStringLiteral(".txt");
}

}  // namespace sorvanta
