#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace sorvanta {

// The strip under the page that says how a download ended: where it went,
// with a button that opens its folder, or why it failed.
class DownloadNotice : public QFrame {
    Q_OBJECT
public:
    explicit DownloadNotice(QWidget* parent = nullptr);

    void showSaved(const QString& filePath);
    void showFailed(const QString& text);

signals:
    void openFolderRequested(const QString& folder);

private:
    QLabel* text_;
    QPushButton* openFolder_;
    QString folder_;
};

}  // namespace sorvanta
