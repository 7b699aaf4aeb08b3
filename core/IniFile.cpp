/*
 * Reads an INI file into a list of lines, each keeping its own line end, and writes it back from
 * that list, so a file that is read, or changed at one key, keeps every other byte. parse or
 * parseUtf16 builds the lines. findSection and findKey locate a section's span and a key's line in
 * it, and value, the read functions, write and remove all go through them. A UTF-16LE file keeps
 * each untouched line's original bytes in raw, and contents joins the lines back behind the stored
 * byte-order mark.
 */
#include "core/IniFile.h"

#include "core/AppError.h"
#include "core/AsciiFold.h"
#include "core/LosslessText.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace sorvanta {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16ByteOrderMark("\xFF\xFE");
constexpr QByteArrayView kLineEnd("\r\n");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Drops only blanks and tabs at both ends; other bytes such as CR stay part of the text.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isQuotedPair(QByteArrayView text)
{
    return text.size() >= 2 && (text.front() == '"' || text.front() == '\'')
        && text.back() == text.front();
}

// The name between the brackets of a section header, or nullopt for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView text = trimmed(line);
    if (!text.startsWith('['))
        return std::nullopt;
    // A header that lost its "]" still names its section, as Windows reads it.
    const qsizetype close = text.indexOf(']');
    // Example: "[ Main ] x" gives "Main", and "[Main" gives "Main" as well.
    return trimmed(close < 0 ? text.sliced(1) : text.sliced(1, close - 1));
}

struct KeyLine {
    QByteArrayView key;
    QByteArrayView rawValue;  // everything after the "="
    qsizetype keyEnd = 0;     // where the key's spelling ends in the line
};

std::optional<KeyLine> keyLine(QByteArrayView line)
{
    const QByteArrayView text = trimmed(line);
    if (text.startsWith(';'))
        return std::nullopt;
    // The comment test uses the trimmed line, but the "=" is found in the whole line, so keyEnd
    // counts from the line's first byte. Example: "  Key  = v" gives key "Key", rawValue " v" and
    // keyEnd 5, so a write keeps "  Key" and replaces the rest.
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    QByteArrayView beforeEquals = line.first(equals);
    while (!beforeEquals.isEmpty() && isBlank(beforeEquals.back()))
        beforeEquals.chop(1);
    return KeyLine{trimmed(beforeEquals), line.sliced(equals + 1), beforeEquals.size()};
}

std::optional<int> parseDigits(QByteArrayView digits, int base, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // Accumulate toward the sign so INT_MIN reads without overflow.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && foldAtoZ(c) >= 'a' && foldAtoZ(c) <= 'f')
            digit = foldAtoZ(c) - 'a' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // magnitude is at most kLimit before each multiply, so even base 16 stays far inside long
        // long.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    // Example: "2147483648" reaches kLimit and fails here, while "-2147483648" gives INT_MIN; hex
    // is never negative, so "0x80000000" fails too.
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

char16_t unitAt(QByteArrayView body, qsizetype unit)
{
    // Two bytes of the body combined low byte first: bytes 0x41 0x00 give u'A'.
    return static_cast<char16_t>(static_cast<unsigned char>(body[unit * 2])
                                 | (static_cast<unsigned char>(body[unit * 2 + 1]) << 8));
}

QByteArray toUtf16Le(QByteArrayView bytes)
{
    const QString text = textFromBytes(bytes);
    QByteArray out;
    out.reserve(text.size() * 2);
    // Each unit of the text goes out low byte first, the order unitAt reads.
    for (const QChar c : text) {
        out += static_cast<char>(c.unicode() & 0xFF);
        out += static_cast<char>(c.unicode() >> 8);
    }
    return out;
}

[[noreturn]] void throwWriteError(const QString& path, const QString& reason)
{
    //: %1 is the settings file's path, %2 the system's reason.
    throw AppError(QCoreApplication::translate("sorvanta::FileErrors", "Unable to write to %1: %2")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
}

}  // namespace

IniFile IniFile::parse(const QByteArray& contents)
{
    QByteArrayView rest(contents);
    // A UTF-16LE file goes to parseUtf16, which stores its mark again.
    if (rest.startsWith(kUtf16ByteOrderMark))
        return parseUtf16(rest.sliced(kUtf16ByteOrderMark.size()));
    IniFile ini;
    // This mark is kept so contents writes it back in front.
    if (rest.startsWith(kByteOrderMark)) {
        ini.byteOrderMark_ = kByteOrderMark.toByteArray();
        rest = rest.sliced(kByteOrderMark.size());
    }
    while (!rest.isEmpty()) {
        const qsizetype end = findLineEnd(rest.data(), rest.data() + rest.size()) - rest.data();
        qsizetype endLength = 0;
        // endLength is 2 for a CR LF pair, 1 for a lone CR or LF, and 0 for a last line without an
        // end.
        if (end < rest.size())
            endLength = (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
        ini.lines_.append({rest.first(end).toByteArray(), rest.sliced(end, endLength).toByteArray()});
        rest = rest.sliced(end + endLength);
    }
    return ini;
}

IniFile IniFile::parseUtf16(QByteArrayView body)
{
    IniFile ini;
    ini.utf16_ = true;
    ini.byteOrderMark_ = kUtf16ByteOrderMark.toByteArray();
    // An odd last byte belongs to no unit and is handled after the loop.
    const qsizetype units = body.size() / 2;
    qsizetype start = 0;
    while (start < units) {
        qsizetype end = start;
        while (end < units && unitAt(body, end) != u'\r' && unitAt(body, end) != u'\n')
            ++end;
        QByteArray lineEnd;
        if (end < units) {
            // The end is stored as one-byte CR and LF, the form a UTF-8 file has, so setEnd and
            // write treat both kinds alike; raw keeps the two-byte form.
            lineEnd += static_cast<char>(unitAt(body, end));
            if (unitAt(body, end) == u'\r' && end + 1 < units && unitAt(body, end + 1) == u'\n')
                lineEnd += '\n';
        }
        QString text(end - start, Qt::Uninitialized);
        for (qsizetype i = start; i < end; ++i)
            text[i - start] = QChar(unitAt(body, i));
        const qsizetype next = end + lineEnd.size();
        // The text is converted to bytes for lookups, while raw keeps the line's exact bytes, its
        // end included, from start * 2 up to next * 2.
        ini.lines_.append({bytesFromText(text), lineEnd, body.sliced(start * 2, (next - start) * 2).toByteArray()});
        start = next;
    }
    if (body.size() % 2 != 0) {
        // An odd last byte stays with the last line while that line is untouched.
        if (ini.lines_.isEmpty())
            ini.lines_.append({QByteArray(), QByteArray(), QByteArray()});
        *ini.lines_.back().raw += body.back();
    }
    return ini;
}

IniFile IniFile::load(const QString& path)
{
    QFile file(path);
    // Any open failure, a missing file included, reads as an empty document.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

IniFile IniFile::loadForUpdate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throwWriteError(path, file.errorString());
    return parse(file.readAll());
}

IniFile::Span IniFile::findSection(QByteArrayView section) const
{
    // The first matching header wins; its span runs to the next line sectionName reads as a
    // header, or to the end of the file.
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].text);
        if (!name || !sameFolded(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines_.size() && !sectionName(lines_[end].text))
            ++end;
        return {i, end};
    }
    return {-1, -1};
}

qsizetype IniFile::findKey(Span section, QByteArrayView key) const
{
    // The header line is skipped and lines are tried in order, so the first of duplicate keys
    // wins.
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const auto line = keyLine(lines_[i].text);
        if (line && sameFolded(line->key, key))
            return i;
    }
    return -1;
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    const Span span = findSection(section);
    if (span.header < 0)
        return std::nullopt;
    const qsizetype at = findKey(span, key);
    if (at < 0)
        return std::nullopt;
    // findKey returns only lines keyLine accepts, so the dereference holds. Example: a rawValue of
    // a b in quotes with blanks around gives a b.
    QByteArrayView text = trimmed(keyLine(lines_[at].text)->rawValue);
    if (isQuotedPair(text))
        text = text.sliced(1, text.size() - 2);
    return text.toByteArray();
}

QByteArray IniFile::readString(QByteArrayView section, QByteArrayView key,
                               const QByteArray& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const
{
    const auto text = value(section, key);
    if (!text)
        return defaultValue;
    // A value that is not integer text, or is outside int's range, gives the default.
    return parseInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(QByteArrayView section, QByteArrayView key, bool defaultValue) const
{
    // Any nonzero integer reads true; text that is not an integer, such as "yes", gives the
    // default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::optional<int> IniFile::parseInteger(QByteArrayView text)
{
    // Example: "0x1F" gives 31 and "$ff" 255; "0x" alone is too short for hex and then fails as
    // decimal text, and "-0x10" fails the same way.
    if (text.size() > 2 && (text.startsWith("0x") || text.startsWith("0X")))
        return parseDigits(text.sliced(2), 16, false);
    if (text.startsWith('$'))
        return parseDigits(text.sliced(1), 16, false);
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    return parseDigits(text, 10, negative);
}

QByteArray IniFile::encodeValue(QByteArrayView value)
{
    QByteArray written = value.toByteArray();
    written.replace('\r', ' ').replace('\n', ' ');
    // The reader strips one pair of quotes, so a quoted value gets one more pair.
    const QByteArrayView core = trimmed(written);
    // Example: x in one pair of double quotes is written with two pairs, and value strips one,
    // reading back x in one pair; only the trimmed core is written then.
    if (isQuotedPair(core))
        return '"' + core.toByteArray() + '"';
    return written;
}

void IniFile::setEnd(Line& line)
{
    // Only a line without an end gets one, always CR LF; parse leaves such a line only at the end
    // of the file.
    if (!line.end.isEmpty())
        return;
    line.end = kLineEnd.toByteArray();
    // The line's own bytes stay, less an odd last byte; only the end is added.
    if (line.raw)
        *line.raw = line.raw->first(line.raw->size() / 2 * 2) + toUtf16Le(kLineEnd);
}

void IniFile::endLastLine()
{
    if (lines_.isEmpty())
        return;
    // A UTF-16 file of one odd byte has a line of that byte alone; it goes.
    if (lines_.back().text.isEmpty() && lines_.back().end.isEmpty())
        lines_.removeLast();
    else
        setEnd(lines_.back());
}

void IniFile::write(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray newValue = encodeValue(value);
    const Span span = findSection(section);
    // A missing section goes at the end; the last line gets an end first so the header starts a
    // line of its own.
    if (span.header < 0) {
        endLastLine();
        lines_.append({'[' + section.toByteArray() + ']', kLineEnd.toByteArray()});
        lines_.append({key.toByteArray() + '=' + newValue, kLineEnd.toByteArray()});
        return;
    }
    const qsizetype at = findKey(span, key);
    if (at >= 0) {
        Line& line = lines_[at];
        // The key keeps its spelling and leading blanks up to keyEnd and everything after the "="
        // is replaced; dropping raw makes contents encode the changed line anew.
        line.text = line.text.first(keyLine(line.text)->keyEnd) + '=' + newValue;
        line.raw.reset();
        setEnd(line);
        return;
    }
    // The new key goes after the section's last key line, before any trailing comments or blank
    // lines, or right after the header when the section has no key.
    qsizetype after = span.header;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (keyLine(lines_[i].text))
            after = i;
    }
    // That line may be the file's last, without an end; ending it keeps the new key off it.
    setEnd(lines_[after]);
    lines_.insert(after + 1, {key.toByteArray() + '=' + newValue, kLineEnd.toByteArray()});
}

void IniFile::remove(QByteArrayView section, QByteArrayView key)
{
    // Each removal shifts later lines up by one, so the span's end is lowered to match and the
    // search repeats until no line of the key is left; only the first section of that name is
    // searched.
    for (Span span = findSection(section); span.header >= 0; --span.end) {
        const qsizetype at = findKey(span, key);
        if (at < 0)
            return;
        lines_.removeAt(at);
    }
}

QByteArray IniFile::contents() const
{
    QByteArray text = byteOrderMark_;
    for (const Line& line : lines_) {
        // A UTF-8 file writes text and end as read; in a UTF-16 file a changed or added line has
        // no raw and is encoded anew.
        if (!utf16_)
            text += line.text + line.end;
        else if (!line.raw)
            text += toUtf16Le(line.text + line.end);
        else if (line.raw->size() % 2 == 0 || &line == &lines_.back())
            text += *line.raw;
        else  // an odd last byte that lines were added after would shift every unit
            text += line.raw->chopped(1);
    }
    return text;
}

void IniFile::save(const QString& path) const
{
    // A failure's reason becomes the thrown message.
    if (const auto failure = replaceWholeFile(path, contents()))
        throwWriteError(path, failure->reason);
}

}  // namespace sorvanta
