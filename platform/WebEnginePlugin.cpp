#include "platform/WebEnginePlugin.h"

#include "platform/BrowserPane.h"
#include "platform/BrowserProfiles.h"
#include "platform/PaneKeys.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <utility>

namespace sorvanta {

WebView* WebEnginePlugin::createBrowser(UserDialogs& dialogs, QWidget* parent)
{
    // The engine's pages are drawn by Qt Quick. Where the window got no OpenGL,
    // Qt Quick draws them without it; asking it for OpenGL there ends the program.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared == nullptr || !shared->isValid())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    std::shared_ptr<BrowserProfiles> profiles = profiles_.lock();
    if (!profiles) {
        profiles = std::make_shared<BrowserProfiles>();
        profiles_ = profiles;
    }
    std::shared_ptr<PaneKeys> keys = keys_.lock();
    if (!keys) {
        keys = std::make_shared<PaneKeys>();
        keys_ = keys;
    }
    return new BrowserPane(dialogs, std::move(profiles), std::move(keys), parent);
}

}  // namespace sorvanta
