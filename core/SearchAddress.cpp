/*
 * Splices search keywords into an address template. BuildSearchAddress replaces the first TEST
 * with the output of encodeQueryText, which turns the keywords into bytes in the chosen encoding
 * and escapes them byte by byte.
 */
#include "core/SearchAddress.h"

#include "core/InputEncoding.h"

namespace sorvanta {

namespace {

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

}  // namespace

QString encodeQueryText(const QString& keywords, const QString& encoding)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const QByteArray bytes = encodeInEncoding(keywords, encoding);
    QByteArray encoded;
    // Each byte becomes at most three characters (%XX), so this reservation covers the worst case.
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (c == ' ') {
            encoded += '+';
        } else if (isUnreserved(c)) {
            encoded += c;
        } else {
            // A byte above 0x7F is negative as char, so it is cast before shifting; for example,
            // UTF-8 "é" (C3 A9) becomes "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0x0F];
        }
    }
    // Every byte written is ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(encoded);
}

QString BuildSearchAddress(const QString& addressTemplate, const QString& keywords, const QString& encoding)
{
    const QStringView placeholder(kPlaceholder);
    const qsizetype at = addressTemplate.indexOf(placeholder);
    if (at < 0)
        return addressTemplate;
    QString address = addressTemplate;
    address.replace(at, placeholder.size(), encodeQueryText(keywords, encoding));
    return address;
}

}  // namespace sorvanta
