#include "platform/WebEnginePlugin.h"

#include "platform/BrowserPane.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace sorvanta {

WebView* WebEnginePlugin::createBrowser(UserDialogs& dialogs, QWidget* parent)
{
    // The engine's pages are drawn by Qt Quick. Where the window got no OpenGL,
    // Qt Quick draws them without it; asking it for OpenGL there ends the program.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared == nullptr || !shared->isValid())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new BrowserPane(dialogs, parent);
}

}  // namespace sorvanta
