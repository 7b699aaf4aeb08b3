// The yardstick for the program's start-up: a window holding nothing but a
// QWebEngineView, as large as the program's window, started the usual way.

#include "platform/WebEngineRuntime.h"

#include <QApplication>
#include <QWebEngineView>

int main(int argc, char* argv[])
{
    sorvanta::prepareWebEngineRuntime();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setWindowTitle(QStringLiteral("Bare web view"));
    view.resize(797, 535);
    view.show();
    return app.exec();
}
