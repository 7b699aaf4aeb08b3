/*
 * Hosts a popup's page in its own top-level window. The window deletes itself on close and follows
 * the page's requests to close, retitle and resize.
 */
#include "platform/PopupWindow.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace sorvanta {

namespace {
constexpr QSize DefaultSize{520, 600};
}

PopupWindow::PopupWindow(QWebEnginePage* page, QWidget* owner)
    : QWidget(owner, Qt::Window), view_(new QWebEngineView(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PopupWindow"));
    // The view now owns the page, so closing the window deletes both of them.
    page->setParent(view_);
    view_->setPage(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(DefaultSize);

    connect(page, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page, &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    // An empty requested rect leaves the current size unchanged.
    connect(page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& wanted) {
        // The page asks for its content's size; the frame comes on top.
        if (!wanted.isEmpty())
            resize(wanted.size());
    });
}

}  // namespace sorvanta
