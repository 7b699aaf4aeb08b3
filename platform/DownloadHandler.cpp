#include "platform/DownloadHandler.h"

#include "core/DownloadName.h"
#include "platform/DownloadNotice.h"
#include "platform/PageGuard.h"
#include "platform/StatusBubble.h"
#include "platform/UserDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <utility>

namespace sorvanta {

namespace {

const QString PartSuffix = QStringLiteral(".part");

// Why a download broke off. The engine knows reasons its own list lacks, and
// words them as a cancel by the user.
QString interruptionWords(const QWebEngineDownloadRequest& download)
{
    constexpr int ContentLengthMismatch = 38;
    constexpr int CrossOriginRedirect = 39;
    switch (int(download.interruptReason())) {
    //: Why a download failed, after "Download of "file" failed: ".
    case ContentLengthMismatch: return DownloadHandler::tr("the server sent less than it announced");
    //: Why a download failed, after "Download of "file" failed: ".
    case CrossOriginRedirect: return DownloadHandler::tr("the server redirected it to another site");
    default: return download.interruptReasonString();
    }
}

QString percentOf(qint64 received, qint64 total)
{
    //: How much of a download has come, in percent.
    return total > 0 ? DownloadHandler::tr("%L1%").arg(received * 100 / total) : QLocale().formattedDataSize(received);
}

}  // namespace

DownloadHandler::DownloadHandler(QWebEngineProfile& profile, PageOwner ownsPage, StatusBubble& bubble,
                                 DownloadNotice& notice, PageGuard& guard, UserDialogs& dialogs, QWidget& window)
    : QObject(&window), ownsPage_(std::move(ownsPage)), bubble_(bubble), notice_(notice), guard_(guard), dialogs_(dialogs), window_(window)
{
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadHandler::start);
    connect(&notice_, &DownloadNotice::cancelRequested, this, [this] {
        if (latest_)
            latest_->cancel();
    });
}

void DownloadHandler::start(QWebEngineDownloadRequest* download)
{
    // Pages start every download the program makes; another pane's is its own handler's.
    if (!ownsPage_(download->page()))
        return;
    if (!guard_.allowsDownload(*download)) {
        download->cancel();
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (const QString reason = downloadFolderProblem(folder); !reason.isEmpty()) {
        download->cancel();
        //: %1 is the download folder, %2 why nothing can be saved there.
        dialogs_.error(&window_, tr("Cannot save downloads in the folder %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), reason));
        return;
    }
    const QString finalName = QFileInfo(freeDownloadPath(folder, download->suggestedFileName())).fileName();
    const QString partPath = freeDownloadPath(folder, finalName + PartSuffix);
    download->setDownloadDirectory(folder);
    download->setDownloadFileName(QFileInfo(partPath).fileName());

    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, download, finalName] {
        //: %1 is the file's name, %2 how much has come, as "40%" or "1.2 MB".
        const QString progress = tr("Downloading \"%1\"… %2")
                                     .arg(finalName, percentOf(download->receivedBytes(), download->totalBytes()));
        bubble_.flash(progress);
        if (download == latest_)
            notice_.showProgress(progress);
    });
    // An interrupted download counts as ended: the engine would only try it
    // again and again without saying so.
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download, finalName](QWebEngineDownloadRequest::DownloadState state) {
                if (state != QWebEngineDownloadRequest::DownloadRequested
                    && state != QWebEngineDownloadRequest::DownloadInProgress)
                    finish(download, finalName);
            });
    download->accept();
    latest_ = download;
    //: %1 is the file's name.
    const QString starting = tr("Downloading \"%1\"…").arg(finalName);
    bubble_.flash(starting);
    notice_.showProgress(starting);
}

void DownloadHandler::finish(QWebEngineDownloadRequest* download, const QString& finalName)
{
    // Once: cancelling an interrupted download changes its state again.
    disconnect(download, nullptr, this, nullptr);
    const QString partPath = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    if (download->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        //: Why a download failed, after "Download of "file" failed: ".
        const QString cancelled = tr("it was cancelled");
        const QString why = download->state() == QWebEngineDownloadRequest::DownloadCancelled
                                ? cancelled
                                : interruptionWords(*download);
        if (!download->isFinished())
            download->cancel();
        QFile::remove(partPath);
        //: %1 is the file's name, %2 why the download failed.
        notice_.showFailed(tr("Download of \"%1\" failed: %2").arg(finalName, why));
        bubble_.flash(QString());
        return;
    }
    // Another file may have taken the name meanwhile; rename never replaces one.
    QFile part(partPath);
    const QString target = freeDownloadPath(download->downloadDirectory(), finalName);
    if (!part.rename(target)) {
        const QString reason = part.errorString();
        part.remove();
        //: %1 is the file's name, %2 the path it was to have, %3 the system's reason.
        notice_.showFailed(tr("Download of \"%1\" failed: cannot name it %2: %3")
                               .arg(finalName, QDir::toNativeSeparators(target), reason));
        return;
    }
    bubble_.flash(QString());
    notice_.showSaved(target);
}

}  // namespace sorvanta
