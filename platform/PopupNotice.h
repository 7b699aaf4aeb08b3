#pragma once

#include "platform/PlatformExport.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace sorvanta {

// The strip under the page saying a popup was blocked, with a button that
// allows the site's popups from then on.
class SORVANTA_PLATFORM_EXPORT PopupNotice : public QFrame {
    Q_OBJECT
public:
    explicit PopupNotice(QWidget* parent = nullptr);

    void showBlocked(const QString& host);

signals:
    void allowRequested(const QString& host);

private:
    QLabel* text_;
    QPushButton* allow_;
    QString host_;
};

}  // namespace sorvanta
