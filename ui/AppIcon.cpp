#include "ui/AppIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace sorvanta {

QIcon appIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QImageReader picture(QStringLiteral(":/icons/app-%1.png").arg(size), "png");
        // Read as PNG outright: guessing would load every image plugin to ask it.
        picture.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(picture.read()));
    }
    return icon;
}

}  // namespace sorvanta
