#pragma once

#include "platform/PlatformExport.h"

#include <QHash>
#include <QSet>
#include <QString>

class QWidget;

namespace sorvanta {

class UserDialogs;

// Asks before a download a page starts by itself: the first from a site is
// asked about by name; after it, the site is asked once about all it starts,
// and that answer holds until the program ends. What the user started saves.
// The engine drops a download not taken while its signal runs, so one the
// site starts while its question is open is refused.
class SORVANTA_PLATFORM_EXPORT DownloadConsent {
public:
    DownloadConsent(UserDialogs& dialogs, QWidget& parent) : dialogs_(dialogs), parent_(parent) {}

    bool allows(const QString& host, const QString& fileName, bool userStarted);

private:
    bool ask(const QString& host, const QString& text);

    UserDialogs& dialogs_;
    QWidget& parent_;
    QHash<QString, int> started_;  // downloads each site started by itself
    QHash<QString, bool> held_;    // the answer about several, by site
    QSet<QString> asking_;
};

}  // namespace sorvanta
