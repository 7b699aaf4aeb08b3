#include "platform/DownloadConsent.h"

#include "platform/UserDialogs.h"

#include <QCoreApplication>

namespace sorvanta {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::DownloadConsent)
};

}  // namespace

bool DownloadConsent::allows(const QString& host, const QString& fileName, bool userStarted)
{
    if (userStarted)
        return true;
    if (const auto known = held_.constFind(host); known != held_.constEnd())
        return *known;
    ++started_[host];
    if (asking_.contains(host))
        return false;
    if (started_[host] == 1)
        {
        //: %1 is the site's host name, %2 the file's name. The answers are Yes and No.
        return ask(host, Texts::tr("%1 wants to download %2. Save it?").arg(host, fileName));
    }
    //: %1 is the site's host name. The answers are Yes and No.
    const bool yes = ask(host, Texts::tr("%1 wants to download several files. Save them?").arg(host));
    held_.insert(host, yes);
    return yes;
}

bool DownloadConsent::ask(const QString& host, const QString& text)
{
    asking_.insert(host);
    const bool yes = dialogs_.question(&parent_, text);
    asking_.remove(host);
    return yes;
}

}  // namespace sorvanta
