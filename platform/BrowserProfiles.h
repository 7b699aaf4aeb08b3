#pragma once

#include <memory>

class QWebEngineProfile;

namespace sorvanta {

// The profiles the panes render with: the normal one, which keeps cookies and
// site data on disk so logins and consent choices survive a restart, and while
// any pane is private one off-the-record profile those panes share, freed with
// the last of them so nothing of it outlives the private session.
class BrowserProfiles {
public:
    BrowserProfiles();

    const std::shared_ptr<QWebEngineProfile>& normal() const { return normal_; }
    std::shared_ptr<QWebEngineProfile> offTheRecord();

private:
    std::shared_ptr<QWebEngineProfile> normal_;
    std::weak_ptr<QWebEngineProfile> offTheRecord_;
};

}  // namespace sorvanta
