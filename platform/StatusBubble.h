#pragma once

#include "platform/PlatformExport.h"

#include <QLabel>
#include <QTimer>

namespace sorvanta {

// The small box over the bottom-left corner of the page: the address of the
// link under the pointer, else a passing message (zoom, a download's
// progress), else "Loading…" with the percentage. It floats over its parent
// and takes no room from the layout nor any click. It is a child of `holder`,
// a widget that contains `area`, as a web view hides its children from
// assistive technology.
class SORVANTA_PLATFORM_EXPORT StatusBubble : public QLabel {
    Q_OBJECT
public:
    StatusBubble(QWidget& area, QWidget& holder);

    void setLink(const QString& address);
    // -1 when no page is loading.
    void setLoadProgress(int percent);
    // Shows `text` for a moment.
    void flash(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void place();

    QWidget& area_;
    QString link_;
    QString message_;
    int progress_ = -1;
    QTimer messageTimer_;
};

}  // namespace sorvanta
