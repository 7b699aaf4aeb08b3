#include "platform/DownloadHandler.h"

#include "core/DownloadName.h"
#include "platform/DownloadNotice.h"
#include "platform/StatusBubble.h"
#include "platform/UserDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace sorvanta {

namespace {

const QString PartSuffix = QStringLiteral(".part");

QString percentOf(qint64 received, qint64 total)
{
    return total > 0 ? QStringLiteral("%1%").arg(received * 100 / total) : QLocale().formattedDataSize(received);
}

}  // namespace

DownloadHandler::DownloadHandler(QWebEngineProfile& profile, StatusBubble& bubble, DownloadNotice& notice,
                                 UserDialogs& dialogs, QWidget& window)
    : QObject(&profile), bubble_(bubble), notice_(notice), dialogs_(dialogs), window_(window)
{
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadHandler::start);
}

void DownloadHandler::start(QWebEngineDownloadRequest* download)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (const QString reason = downloadFolderProblem(folder); !reason.isEmpty()) {
        download->cancel();
        dialogs_.error(&window_, QStringLiteral("Cannot save downloads in the folder %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), reason));
        return;
    }
    const QString finalName = QFileInfo(freeDownloadPath(folder, download->suggestedFileName())).fileName();
    const QString partPath = freeDownloadPath(folder, finalName + PartSuffix);
    download->setDownloadDirectory(folder);
    download->setDownloadFileName(QFileInfo(partPath).fileName());

    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, download, finalName] {
        bubble_.flash(QStringLiteral("Downloading %1… %2")
                          .arg(finalName, percentOf(download->receivedBytes(), download->totalBytes())));
    });
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this,
            [this, download, finalName] { finish(download, finalName); });
    download->accept();
    bubble_.flash(QStringLiteral("Downloading %1…").arg(finalName));
}

void DownloadHandler::finish(QWebEngineDownloadRequest* download, const QString& finalName)
{
    if (!download->isFinished())
        return;
    const QString partPath = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    if (download->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        QFile::remove(partPath);
        const QString why = download->state() == QWebEngineDownloadRequest::DownloadCancelled
                                ? QStringLiteral("it was cancelled")
                                : download->interruptReasonString();
        notice_.showFailed(QStringLiteral("Download of \"%1\" failed: %2").arg(finalName, why));
        bubble_.flash(QString());
        return;
    }
    // Another file may have taken the name meanwhile; rename never replaces one.
    QFile part(partPath);
    const QString target = freeDownloadPath(download->downloadDirectory(), finalName);
    if (!part.rename(target)) {
        const QString reason = part.errorString();
        part.remove();
        notice_.showFailed(QStringLiteral("Download of \"%1\" failed: cannot name it %2: %3")
                               .arg(finalName, QDir::toNativeSeparators(target), reason));
        return;
    }
    bubble_.flash(QString());
    notice_.showSaved(target);
}

}  // namespace sorvanta
