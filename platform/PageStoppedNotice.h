#pragma once

#include "platform/PlatformExport.h"

#include <QFrame>

class QLabel;

namespace sorvanta {

// What the browser area shows instead of a page whose process died: why, in
// words, and a Reload button.
class SORVANTA_PLATFORM_EXPORT PageStoppedNotice : public QFrame {
    Q_OBJECT
public:
    explicit PageStoppedNotice(QWidget* parent = nullptr);

    void showStop(const QString& text);

signals:
    void reloadRequested();

private:
    QLabel* text_;
};

}  // namespace sorvanta
