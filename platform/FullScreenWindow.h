#pragma once

#include <QWidget>

class QWebEngineView;

namespace sorvanta {

// The page alone over the whole screen, for a page's full-screen request. It
// borrows the page from `home` and gives it back when it goes; the main
// window stays untouched underneath, so it comes back as it was.
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenWindow(QWebEngineView& home);
    ~FullScreenWindow() override;

private:
    QWebEngineView& home_;
    QWebEngineView* view_;
};

}  // namespace sorvanta
