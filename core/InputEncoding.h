#pragma once

#include <QByteArray>
#include <QString>

namespace sorvanta {

// An engine's input encoding: the charset its site takes keywords in. An
// empty name, or any spelling of UTF-8, means UTF-8.
bool isUtf8Encoding(const QString& name);

// Whether the system's converter knows the encoding `name`.
bool isKnownEncoding(const QString& name);

// `text` as bytes in `encoding`, through the system's iconv. A character the
// encoding cannot hold becomes "&#NNNN;", as browsers send it in a form.
// Throws AppError naming an encoding the converter does not know.
QByteArray encodeInEncoding(const QString& text, const QString& encoding);

}  // namespace sorvanta
