#include "platform/SharedGlContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QThread>
#include <QtGui/private/qopenglcontext_p.h>

namespace sorvanta {

namespace {

QOpenGLContext* makeContext()
{
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Where OpenGL does not run, Qt shares the context that failed to be made; so do we.
    context->create();
    return context;
}

}  // namespace

SharedGlContext::SharedGlContext()
{
    {
        // Qt sets up its OpenGL support on first use, and not safely on two
        // threads at once: the first use is here, on this thread.
        const QOpenGLWidget firstUse;
    }
    if (!QOpenGLContext::supportsThreadedOpenGL()) {
        // Here, as Qt::AA_ShareOpenGLContexts does: that is set before the QApplication exists, before this can be asked.
        context_ = makeContext();
        return;
    }
    maker_ = std::thread([this, owner = QThread::currentThread()] {
        QOpenGLContext* context = makeContext();
        context->moveToThread(owner);
        context_ = context;
    });
}

SharedGlContext::~SharedGlContext()
{
    if (maker_.joinable())
        maker_.join();
    if (!installed_)
        delete context_;
}

void SharedGlContext::install(QWidget& window)
{
    if (!installed_) {
        if (maker_.joinable())
            maker_.join();
        // The application outlives the browser, which draws with this context to the end.
        context_->setParent(QCoreApplication::instance());
        qt_gl_set_global_share_context(context_);
        installed_ = true;
    }
    // Without OpenGL the browser draws without it, into the window as it is.
    if (context_->isValid())
        (new QOpenGLWidget(&window))->hide();
}

}  // namespace sorvanta
