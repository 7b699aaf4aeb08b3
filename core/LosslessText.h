#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sorvanta {

// Text of the settings file in the locale's encoding (UTF-8 here), decoded
// without loss: a byte that is not part of a valid sequence, such as a caption
// written in a Windows 8-bit code page, becomes the lone code unit 0xDC00 + byte
// and is written back as that byte. bytesFromText(textFromBytes(b)) == b for
// every b.
QString textFromBytes(QByteArrayView bytes);
QByteArray bytesFromText(const QString& text);

}  // namespace sorvanta
