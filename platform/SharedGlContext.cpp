#include "platform/SharedGlContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QThread>

QT_BEGIN_NAMESPACE
// Qt Gui's setter of the context behind QOpenGLContext::globalShareContext(),
// the one it calls itself for Qt::AA_ShareOpenGLContexts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace sorvanta {

SharedGlContext::SharedGlContext()
{
    {
        // Qt sets up its OpenGL support on first use, and not safely on two
        // threads at once: the first use is here, on this thread.
        const QOpenGLWidget firstUse;
    }
    maker_ = std::thread([this, owner = QThread::currentThread()] {
        auto* context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        // Where OpenGL does not run, Qt shares the context that failed to be made; so do we.
        context->create();
        context->moveToThread(owner);
        context_ = context;
    });
}

SharedGlContext::~SharedGlContext()
{
    if (maker_.joinable()) {
        maker_.join();
        delete context_;
    }
}

void SharedGlContext::install(QWidget& window)
{
    if (maker_.joinable()) {
        maker_.join();
        // The application outlives the browser, which draws with this context to the end.
        context_->setParent(QCoreApplication::instance());
        qt_gl_set_global_share_context(context_);
    }
    // Without OpenGL the browser draws without it, into the window as it is.
    if (context_->isValid())
        (new QOpenGLWidget(&window))->hide();
}

}  // namespace sorvanta
