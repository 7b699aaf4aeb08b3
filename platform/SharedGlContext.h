#pragma once

#include <thread>

class QOpenGLContext;
class QWidget;

namespace sorvanta {

// The OpenGL context that the program's windows share with the browser, the
// one Qt::AA_ShareOpenGLContexts would make. Loading the graphics driver takes
// longer than building the window, so the two overlap: on X with GLX a thread
// loads the driver on a display connection of its own, without a context, and
// the context is made on the main thread once the window is built; elsewhere
// the context is made on a thread of its own where the platform allows OpenGL
// there. Create it right after the QApplication.
class SharedGlContext {
public:
    SharedGlContext();
    ~SharedGlContext();
    SharedGlContext(const SharedGlContext&) = delete;
    SharedGlContext& operator=(const SharedGlContext&) = delete;

    // Makes or waits for the context, the first time, and makes it the one
    // every other context shares. Readies window, before it is first shown, to
    // take the browser: a window gets a surface for OpenGL only when it is
    // made, so without this the browser's arrival would remake the shown window.
    void install(QWidget& window);

private:
    QOpenGLContext* context_ = nullptr;
    std::thread maker_;
    // The GLX display the driver was loaded on, kept open until Qt's own has it.
    void* warmDisplay_ = nullptr;
    std::thread warmer_;
    bool installed_ = false;
};

}  // namespace sorvanta
