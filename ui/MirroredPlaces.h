#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace sorvanta {

// Controls placed by pixel, counted from their container's left edge, stand
// as far from its right edge instead while the container runs right to left,
// as the controls in layouts do by themselves. Their places are taken as they
// are when this is made; it then follows the container's size and direction.
class MirroredPlaces : public QObject {
    Q_OBJECT
public:
    MirroredPlaces(QWidget& container, const QList<QWidget*>& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget& container_;
    QList<QPair<QPointer<QWidget>, QRect>> places_;  // each control with its left-to-right place
};

}  // namespace sorvanta
