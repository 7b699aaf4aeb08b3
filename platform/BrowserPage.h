#pragma once

#include <QWebEnginePage>

namespace sorvanta {

class SiteQuestions;

// A page of the embedded browser. A certificate error holds the page until the
// user agrees, per host; a permission request is asked, per site and feature.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, SiteQuestions& certificates, SiteQuestions& permissions,
                QObject* parent = nullptr);

private:
    void askAboutCertificate(const QWebEngineCertificateError& error);
    void askAboutFeature(const QUrl& origin, Feature feature);

    SiteQuestions& certificates_;
    SiteQuestions& permissions_;
};

}  // namespace sorvanta
