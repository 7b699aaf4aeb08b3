/*
 * Builds the stopped-page panel: a tinted background, the reason centred and wrapping, and a
 * Reload button that only emits reloadRequested, all hidden until showStop sets the text.
 */
#include "platform/PageStoppedNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta {

namespace {
// Pale amber, as an information bar: the area is plainly not the page.
constexpr QRgb Background = 0xFFF4D6;
}

PageStoppedNotice::PageStoppedNotice(QWidget* parent) : QFrame(parent), text_(new QLabel(this))
{
    setObjectName(QStringLiteral("PageStoppedNotice"));
    setAccessibleName(tr("Page stopped"));
    // Without auto-fill the palette's window colour would not be painted behind the panel.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(Background));
    setPalette(colours);
    text_->setObjectName(QStringLiteral("PageStoppedText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    auto* reload = new QPushButton(tr("Reload", "loads the page again"), this);
    reload->setObjectName(QStringLiteral("ReloadStoppedPage"));

    auto* column = new QVBoxLayout(this);
    // Stretches above and below keep the text and button centred vertically.
    column->addStretch();
    column->addWidget(text_);
    column->addWidget(reload, 0, Qt::AlignHCenter);
    column->addStretch();

    connect(reload, &QPushButton::clicked, this, &PageStoppedNotice::reloadRequested);
    hide();
}

void PageStoppedNotice::showStop(const QString& text)
{
    text_->setText(text);
    show();
}

}  // namespace sorvanta
