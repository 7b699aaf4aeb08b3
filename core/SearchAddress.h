#pragma once

#include <QString>

namespace sorvanta {

// The word in an address template that the keywords replace (case-sensitive).
inline constexpr char16_t kPlaceholder[] = u"TEST";

// Encodes keywords as a web form encodes a field: blank -> "+", unreserved
// ASCII (A-Z a-z 0-9 - . _ ~) kept, every other byte of the keywords in
// `encoding` (UTF-8 when empty, see InputEncoding) as %XX. Throws AppError
// for an encoding the system does not know.
QString encodeQueryText(const QString& keywords, const QString& encoding = {});

// The template with the keywords, encoded in `encoding`, in place of its
// first "TEST". A template without "TEST" comes back unchanged.
QString BuildSearchAddress(const QString& addressTemplate, const QString& keywords, const QString& encoding = {});

}  // namespace sorvanta
