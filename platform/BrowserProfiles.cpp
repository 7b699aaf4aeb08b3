#include "platform/BrowserProfiles.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace sorvanta {

namespace {

void allowFullScreen(QWebEngineProfile& profile)
{
    profile.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
}

}  // namespace

BrowserProfiles::BrowserProfiles() : normal_(std::make_shared<QWebEngineProfile>(QStringLiteral("Sorvanta")))
{
    // Session cookies too, as consent banners often store their answer in one.
    normal_->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    allowFullScreen(*normal_);
}

std::shared_ptr<QWebEngineProfile> BrowserProfiles::offTheRecord()
{
    std::shared_ptr<QWebEngineProfile> profile = offTheRecord_.lock();
    if (!profile) {
        // A profile without a storage name writes nothing to disk.
        profile = std::make_shared<QWebEngineProfile>();
        allowFullScreen(*profile);
        offTheRecord_ = profile;
    }
    return profile;
}

}  // namespace sorvanta
