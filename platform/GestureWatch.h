#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace sorvanta {

// Tells of each click and key press that reaches a browser window's widgets,
// the page's own input widget included as the engine adds and replaces it.
class GestureWatch : public QObject {
    Q_OBJECT
public:
    GestureWatch(QWidget& root, std::function<void()> onGesture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);

    std::function<void()> onGesture_;
};

}  // namespace sorvanta
