#include "platform/WebEnginePlugin.h"

#include "platform/BrowserPane.h"
#include "platform/PaneKeys.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>

#include <utility>

namespace sorvanta {

WebView* WebEnginePlugin::createBrowser(UserDialogs& dialogs, QWidget* parent)
{
    // The engine's pages are drawn by Qt Quick. Where the window got no OpenGL,
    // Qt Quick draws them without it; asking it for OpenGL there ends the program.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared == nullptr || !shared->isValid())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    std::shared_ptr<QWebEngineProfile> profile = profile_.lock();
    if (!profile) {
        profile = std::make_shared<QWebEngineProfile>(QStringLiteral("Sorvanta"));
        profile_ = profile;
    }
    std::shared_ptr<PaneKeys> keys = keys_.lock();
    if (!keys) {
        keys = std::make_shared<PaneKeys>();
        keys_ = keys;
    }
    return new BrowserPane(dialogs, std::move(profile), std::move(keys), parent);
}

}  // namespace sorvanta
