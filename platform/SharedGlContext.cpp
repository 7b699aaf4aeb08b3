#include "platform/SharedGlContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QThread>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtGui/qpa/qplatformnativeinterface.h>

#ifdef SORVANTA_HAVE_GLX
#include <GL/glx.h>
#include <X11/Xlib.h>
#endif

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

#ifdef SORVANTA_HAVE_GLX

// Qt's X platform offers GLX context resources only when its OpenGL runs on GLX.
bool qtUsesGlx()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
        && QGuiApplication::platformNativeInterface()->nativeResourceFunctionForContext("glxcontext");
}

QByteArray qtDisplayName()
{
    return DisplayString(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display());
}

// GLX loads the display's driver when it first meets the display; no context is made.
void* openDriverLoadedDisplay(const QByteArray& name)
{
    Display* display = XOpenDisplay(name.constData());
    // The version comes from the server; the extensions are asked of the screen's driver.
    if (display && !glXQueryExtensionsString(display, DefaultScreen(display))) {
        XCloseDisplay(display);
        return nullptr;
    }
    return display;
}

void closeDisplay(void* display)
{
    if (display)
        XCloseDisplay(static_cast<Display*>(display));
}

#else

bool qtUsesGlx() { return false; }
QByteArray qtDisplayName() { return {}; }
void* openDriverLoadedDisplay(const QByteArray&) { return nullptr; }
void closeDisplay(void*) {}

#endif

}  // namespace

SharedGlContext::SharedGlContext()
{
    {
        // Qt sets up its OpenGL support on first use, and not safely on two
        // threads at once: the first use is here, on this thread.
        const QOpenGLWidget firstUse;
    }
    if (qtUsesGlx()) {
        // Qt asks GLX about threads with a trial context on this thread, which would load the driver before the window is built.
        warmer_ = std::thread([this, name = qtDisplayName()] { warmDisplay_ = openDriverLoadedDisplay(name); });
        return;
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
    if (warmer_.joinable())
        warmer_.join();
    closeDisplay(warmDisplay_);
    if (!installed_)
        delete context_;
}

void SharedGlContext::install(QWidget& window)
{
    if (!installed_) {
        if (maker_.joinable())
            maker_.join();
        if (warmer_.joinable()) {
            warmer_.join();
            context_ = makeContext();
            // Qt's display now holds the driver, so closing ours does not unload it.
            closeDisplay(warmDisplay_);
            warmDisplay_ = nullptr;
        }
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
