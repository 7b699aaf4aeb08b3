/*
 * Builds the popup-blocked strip: a message, an allow button naming the host and a close button,
 * hidden until showBlocked. The host is stored at each showBlocked, so Allow always reports the
 * host blocked last, then hides the strip.
 */
#include "platform/PopupNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace sorvanta {

PopupNotice::PopupNotice(QWidget* parent)
    : QFrame(parent), text_(new QLabel(this)), allow_(new QPushButton(this))
{
    setObjectName(QStringLiteral("PopupNotice"));
    setAccessibleName(tr("Popup blocked"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    text_->setObjectName(QStringLiteral("PopupText"));
    // Plain text keeps a host name from being read as markup.
    text_->setTextFormat(Qt::PlainText);
    allow_->setObjectName(QStringLiteral("AllowPopups"));
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setAccessibleName(tr("Close"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(text_, 1);
    row->addWidget(allow_);
    row->addWidget(close);

    connect(allow_, &QPushButton::clicked, this, [this] {
        emit allowRequested(host_);
        hide();
    });
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void PopupNotice::showBlocked(const QString& host)
{
    host_ = host;
    //: %1 is the site's host name.
    text_->setText(tr("Popup blocked: %1").arg(host));
    //: %1 is the site's host name.
    allow_->setText(tr("Allow popups from %1").arg(host));
    show();
}

}  // namespace sorvanta
