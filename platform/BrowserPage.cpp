#include "platform/BrowserPage.h"

#include "platform/SiteQuestions.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineCertificateError>

namespace sorvanta {

namespace {

// What the site wants to do, as the question box says it; empty for what is
// never granted.
QString featureWords(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications: return QStringLiteral("show notifications");
    case QWebEnginePage::Geolocation: return QStringLiteral("know your location");
    case QWebEnginePage::MediaAudioCapture: return QStringLiteral("use your microphone");
    case QWebEnginePage::MediaVideoCapture: return QStringLiteral("use your camera");
    case QWebEnginePage::MediaAudioVideoCapture: return QStringLiteral("use your camera and microphone");
    case QWebEnginePage::MouseLock: return QStringLiteral("lock your mouse pointer");
    case QWebEnginePage::DesktopVideoCapture: return QStringLiteral("share your screen");
    case QWebEnginePage::DesktopAudioVideoCapture: return QStringLiteral("share your screen and its sound");
    }
    return {};
}

QString siteName(const QUrl& origin)
{
    return origin.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::StripTrailingSlash);
}

}  // namespace

BrowserPage::BrowserPage(QWebEngineProfile* profile, SiteQuestions& certificates, SiteQuestions& permissions,
                         QObject* parent)
    : QWebEnginePage(profile, parent), certificates_(certificates), permissions_(permissions)
{
    connect(this, &QWebEnginePage::certificateError, this, &BrowserPage::askAboutCertificate);
    connect(this, &QWebEnginePage::featurePermissionRequested, this, &BrowserPage::askAboutFeature);
}

void BrowserPage::askAboutCertificate(const QWebEngineCertificateError& error)
{
    // Left alone, the error is refused and the engine shows its error page.
    if (!error.isOverridable())
        return;
    QWebEngineCertificateError pending = error;
    pending.defer();
    // Asked from the event loop, not from inside the engine's call.
    QTimer::singleShot(0, this, [this, pending] {
        const QString host = pending.url().host();
        const QString text = QStringLiteral("The certificate of %1 cannot be trusted: %2\n\n"
                                            "Someone may be posing as this site. Show the page anyway?")
                                 .arg(host, pending.description());
        certificates_.ask(host, text, [pending](bool yes) mutable {
            if (yes)
                pending.acceptCertificate();
            else
                pending.rejectCertificate();
        });
    });
}

void BrowserPage::askAboutFeature(const QUrl& origin, Feature feature)
{
    const QString words = featureWords(feature);
    if (words.isEmpty()) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
        return;
    }
    QTimer::singleShot(0, this, [this, origin, feature, words] {
        const QString site = siteName(origin);
        const QString key = site + QLatin1Char(' ') + QString::number(feature);
        permissions_.ask(key, QStringLiteral("%1 asks to %2.\n\nAllow it?").arg(site, words),
                         [page = QPointer<BrowserPage>(this), origin, feature](bool yes) {
                             if (page)
                                 page->setFeaturePermission(origin, feature,
                                                            yes ? PermissionGrantedByUser : PermissionDeniedByUser);
                         });
    });
}

}  // namespace sorvanta
