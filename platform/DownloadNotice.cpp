/*
 * Builds the download strip as one row (message, Open Folder, Cancel and a close button), hidden
 * at first. Each show method sets the text, picks which of the two buttons is visible and shows
 * the strip, so its look follows whichever was called last. Only showSaved records the folder that
 * Open Folder later reports; the other two leave it as it was.
 */
#include "platform/DownloadNotice.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace sorvanta {

DownloadNotice::DownloadNotice(QWidget* parent)
    : QFrame(parent),
      text_(new QLabel(this)),
      openFolder_(new QPushButton(tr("Open Folder"), this)),
      cancel_(new QPushButton(tr("Cancel", "stops the download"), this))
{
    setObjectName(QStringLiteral("DownloadNotice"));
    setAccessibleName(tr("Download", "the strip that shows a download"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    text_->setObjectName(QStringLiteral("DownloadText"));
    // Plain text, so a file name holding markup characters shows as it is.
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    openFolder_->setObjectName(QStringLiteral("OpenDownloadFolder"));
    cancel_->setObjectName(QStringLiteral("CancelDownload"));
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setAccessibleName(tr("Close"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(text_, 1);
    row->addWidget(openFolder_);
    row->addWidget(cancel_);
    row->addWidget(close);

    // The folder is read at the click, so it is the one from the latest showSaved.
    connect(openFolder_, &QPushButton::clicked, this, [this] { emit openFolderRequested(folder_); });
    connect(cancel_, &QPushButton::clicked, this, &DownloadNotice::cancelRequested);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void DownloadNotice::showProgress(const QString& text)
{
    text_->setText(text);
    openFolder_->hide();
    cancel_->show();
    show();
}

void DownloadNotice::showSaved(const QString& filePath)
{
    const QFileInfo file(filePath);
    folder_ = file.absolutePath();
    //: %1 is the file's name, %2 the folder.
    text_->setText(tr("Saved \"%1\" in %2").arg(file.fileName(), QDir::toNativeSeparators(folder_)));
    openFolder_->show();
    cancel_->hide();
    show();
}

void DownloadNotice::showFailed(const QString& text)
{
    text_->setText(text);
    openFolder_->hide();
    cancel_->hide();
    show();
}

}  // namespace sorvanta
