#pragma once

#include "platform/PlatformExport.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace sorvanta {

// The strip under the page about the latest download: how far it is, with a
// button that cancels it; then where it went, with a button that opens its
// folder, or why it failed.
class SORVANTA_PLATFORM_EXPORT DownloadNotice : public QFrame {
    Q_OBJECT
public:
    explicit DownloadNotice(QWidget* parent = nullptr);

    void showProgress(const QString& text);
    void showSaved(const QString& filePath);
    void showFailed(const QString& text);

signals:
    void openFolderRequested(const QString& folder);
    void cancelRequested();

private:
    QLabel* text_;
    QPushButton* openFolder_;
    QPushButton* cancel_;
    QString folder_;
};

}  // namespace sorvanta
