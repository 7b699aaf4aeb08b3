/*
 * Gives windows an 8-point font: the classic family when it is installed, otherwise the system's
 * general font resized to 8 points.
 */
#include "ui/WindowFont.h"

#include <QFontDatabase>

namespace sorvanta {

QFont windowFont()
{
    constexpr int PointSize = 8;
    const QString classic = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(classic))
        return QFont(classic, PointSize);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(PointSize);
    return font;
}

}  // namespace sorvanta
