#pragma once

#include <thread>

class QOpenGLContext;
class QWidget;

namespace sorvanta {

// The OpenGL context that the program's windows share with the browser, the
// one Qt::AA_ShareOpenGLContexts would make, but made on a thread of its own
// where the platform allows OpenGL there: loading the graphics driver takes
// longer than building the window, so the two overlap. Create it right after
// the QApplication.
class SharedGlContext {
public:
    SharedGlContext();
    ~SharedGlContext();
    SharedGlContext(const SharedGlContext&) = delete;
    SharedGlContext& operator=(const SharedGlContext&) = delete;

    // Waits for the context, the first time, and makes it the one every other
    // context shares. Readies window, before it is first shown, to take the
    // browser: a window gets a surface for OpenGL only when it is made, so
    // without this the browser's arrival would remake the shown window.
    void install(QWidget& window);

private:
    QOpenGLContext* context_ = nullptr;
    std::thread maker_;
    bool installed_ = false;
};

}  // namespace sorvanta
