#include "platform/BrowserPage.h"

#include "platform/SiteQuestions.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineCertificateError>

namespace sorvanta {

namespace {

// The question about what the site wants to do, %1 standing for the site;
// empty for what is never granted. The answers are Yes and No.
QString featureQuestion(QWebEnginePage::Feature feature)
{
    switch (feature) {
    //: %1 is the site, as "https://example.com". The answers are Yes and No.
    case QWebEnginePage::Notifications: return BrowserPage::tr("%1 asks to show notifications.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::Geolocation: return BrowserPage::tr("%1 asks to know your location.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::MediaAudioCapture: return BrowserPage::tr("%1 asks to use your microphone.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::MediaVideoCapture: return BrowserPage::tr("%1 asks to use your camera.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::MediaAudioVideoCapture:
        return BrowserPage::tr("%1 asks to use your camera and microphone.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::MouseLock: return BrowserPage::tr("%1 asks to lock your mouse pointer.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::DesktopVideoCapture: return BrowserPage::tr("%1 asks to share your screen.\n\nAllow it?");
    //: %1 is the site. The answers are Yes and No.
    case QWebEnginePage::DesktopAudioVideoCapture:
        return BrowserPage::tr("%1 asks to share your screen and its sound.\n\nAllow it?");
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
        //: %1 is the site's host name, %2 what is wrong with its certificate. The answers are Yes and No.
        const QString text = tr("The certificate of %1 cannot be trusted: %2\n\n"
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
    const QString question = featureQuestion(feature);
    if (question.isEmpty()) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
        return;
    }
    QTimer::singleShot(0, this, [this, origin, feature, question] {
        const QString site = siteName(origin);
        const QString key = site + QLatin1Char(' ') + QString::number(feature);
        permissions_.ask(key, question.arg(site),
                         [page = QPointer<BrowserPage>(this), origin, feature](bool yes) {
                             if (page)
                                 page->setFeaturePermission(origin, feature,
                                                            yes ? PermissionGrantedByUser : PermissionDeniedByUser);
                         });
    });
}

}  // namespace sorvanta
