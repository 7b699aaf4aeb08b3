/*
 * Builds one pane of a compare: a header row of the engine's caption, any added buttons and a
 * close box, over the given browser, which fills the rest. Clicking the close box only emits
 * closeRequested; the owner decides what closing means.
 */
#include "ui/ComparePane.h"

#include "platform/WebView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvanta {

ComparePane::ComparePane(WebView& browser, QWidget* parent)
    : QWidget(parent), browser_(browser), header_(new QWidget(this)), engine_(new QLabel(header_)),
      close_(new QToolButton(header_))
{
    header_->setObjectName(QStringLiteral("PaneHeader"));
    // The Mid background sets the header apart from the page below it.
    header_->setAutoFillBackground(true);
    header_->setBackgroundRole(QPalette::Mid);
    engine_->setObjectName(QStringLiteral("PaneEngine"));
    close_->setObjectName(QStringLiteral("PaneClose"));
    close_->setAutoRaise(true);
    close_->setIcon(QIcon(QStringLiteral(":/menu/delete.svg")));
    close_->setIconSize(QSize(12, 12));
    setCloseHint(tr("Close this pane"));

    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(6, 1, 1, 1);
    row->setSpacing(2);
    row->addWidget(engine_, 1);
    row->addWidget(close_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(&browser_, 1);
    // Focus given to the pane goes straight to its browser.
    setFocusProxy(&browser_);

    connect(close_, &QToolButton::clicked, this, &ComparePane::closeRequested);
}

QString ComparePane::engine() const
{
    return engine_->text();
}

void ComparePane::setEngine(const QString& caption)
{
    engine_->setText(caption);
    engine_->setAccessibleName(caption);
}

void ComparePane::setHeaderShown(bool shown)
{
    header_->setVisible(shown);
}

bool ComparePane::isHeaderShown() const
{
    // Uses isHidden rather than isVisible, so the answer follows setHeaderShown even while the
    // pane or its window is not shown.
    return !header_->isHidden();
}

void ComparePane::addHeaderButton(QToolButton& button)
{
    button.setParent(header_);
    button.setAutoRaise(true);
    // Index 1 is just after the caption; each later button lands before earlier ones. The cast
    // relies on the header keeping the QHBoxLayout made in the constructor.
    static_cast<QHBoxLayout*>(header_->layout())->insertWidget(1, &button);
}

void ComparePane::setCloseHint(const QString& hint)
{
    close_->setToolTip(hint);
    close_->setAccessibleName(hint);
}

}  // namespace sorvanta
