/*
 * Builds machine folder names from a host name and a random number, and checks that a name uses
 * only their characters and fits their length.
 */
#include "core/MachineName.h"

#include <algorithm>

namespace sorvanta {

namespace {

constexpr qsizetype kHostRoom = 24;
constexpr int kSuffixLength = 6;

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

}  // namespace

QString makeMachineName(const QString& hostName, quint32 random)
{
    QString host;
    for (const QChar c : hostName.toLower()) {
        const QChar kept = isNameChar(c) ? c : u'-';
        // Runs of other characters collapse to one hyphen and none leads, so "My PC!" gives
        // "my-pc-", later trimmed to "my-pc".
        if (kept != u'-' || (!host.isEmpty() && !host.endsWith(u'-')))
            host += kept;
    }
    host.truncate(kHostRoom);
    while (host.endsWith(u'-'))
        host.chop(1);
    if (host.isEmpty())
        host = QStringLiteral("machine");
    // Pads to six base-36 digits or keeps the last six: 35 gives "00000z".
    QString suffix = QString::number(random, 36).rightJustified(kSuffixLength, u'0').right(kSuffixLength);
    return host + u'-' + suffix;
}

bool isMachineName(const QString& name)
{
    return !name.isEmpty() && name.size() <= kHostRoom + 1 + kSuffixLength && !name.startsWith(u'-')
           && std::all_of(name.begin(), name.end(), isNameChar);
}

}  // namespace sorvanta
