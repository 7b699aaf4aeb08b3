/*
 * Shows the home view's own page object in a top-level full-screen view on creation, and hands it
 * back to the home view on destruction.
 */
#include "platform/FullScreenWindow.h"

#include <QAction>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace sorvanta {

FullScreenWindow::FullScreenWindow(QWebEngineView& home)
    : QWidget(nullptr), home_(home), view_(new QWebEngineView(this))
{
    setObjectName(QStringLiteral("FullScreenWindow"));
    setWindowTitle(home.window()->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    auto* leave = new QAction(this);
    leave->setShortcut(Qt::Key_Escape);
    leave->setShortcutContext(Qt::WindowShortcut);
    // Esc goes through the page's own exit action, as a page request is what this window serves.
    connect(leave, &QAction::triggered, this, [this] { view_->triggerPageAction(QWebEnginePage::ExitFullScreen); });
    addAction(leave);

    view_->setPage(home_.page());
    // Starting at the main window's geometry puts the full-screen window on that window's screen.
    setGeometry(home.window()->geometry());
    showFullScreen();
    activateWindow();
    view_->setFocus();
}

FullScreenWindow::~FullScreenWindow()
{
    // The page goes back before hiding, so the home view shows it again.
    home_.setPage(view_->page());
    hide();
    home_.window()->activateWindow();
    home_.setFocus();
}

}  // namespace sorvanta
