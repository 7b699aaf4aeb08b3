#pragma once

#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

namespace sorvanta {

// A page's own popup with the size it asked for (a sign-in window, say): a
// small browser window that closes when its page closes itself.
class PopupWindow : public QWidget {
    Q_OBJECT
public:
    // Takes `page` and shows it; `owner` outlives no popup it owns.
    PopupWindow(QWebEnginePage* page, QWidget* owner);

private:
    QWebEngineView* view_;
};

}  // namespace sorvanta
