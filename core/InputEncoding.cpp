#include "core/InputEncoding.h"

#include "core/AppError.h"

#include <QCoreApplication>

#include <iconv.h>

#include <array>
#include <cerrno>

namespace sorvanta {

namespace {

// Browsers read these labels as the wider charset sites actually mean (the
// WHATWG encoding labels), so keywords must go out in that charset too.
QByteArray converterName(const QString& name)
{
    const QString label = name.trimmed().toLower();
    if (label == u"iso-8859-1" || label == u"latin1" || label == u"us-ascii" || label == u"ascii")
        return "WINDOWS-1252";
    if (label == u"euc-kr")
        return "CP949";
    if (label == u"gb2312")
        return "GBK";
    // Forms never send UTF-16: browsers send UTF-8 in its place.
    if (label.startsWith(u"utf-16"))
        return "UTF-8";
    return label.toLatin1();
}

// One iconv conversion from UTF-8, closed with its owner.
class Converter {
public:
    explicit Converter(const QString& encoding)
        : handle_(iconv_open(converterName(encoding).constData(), "UTF-8"))
    {
    }
    ~Converter()
    {
        if (isOpen())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool isOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the bytes of one character; false when the encoding cannot hold it.
    bool append(QByteArray utf8, QByteArray& out) { return convert(utf8.data(), utf8.size(), out); }

    // Appends what a stateful encoding needs to end in its initial state.
    void finish(QByteArray& out) { convert(nullptr, 0, out); }

private:
    bool convert(char* in, qsizetype size, QByteArray& out)
    {
        std::array<char, 32> buffer{};
        char* to = buffer.data();
        size_t left = buffer.size();
        size_t inLeft = static_cast<size_t>(size);
        const size_t result = iconv(handle_, in ? &in : nullptr, in ? &inLeft : nullptr, &to, &left);
        if (result == static_cast<size_t>(-1) && errno == EILSEQ)
            return false;
        out.append(buffer.data(), to - buffer.data());
        return result != static_cast<size_t>(-1);
    }

    iconv_t handle_;
};

}  // namespace

bool isUtf8Encoding(const QString& name)
{
    const QString label = name.trimmed();
    return label.isEmpty() || label.compare(u"UTF-8", Qt::CaseInsensitive) == 0
        || label.compare(u"UTF8", Qt::CaseInsensitive) == 0;
}

bool isKnownEncoding(const QString& name)
{
    return isUtf8Encoding(name) || Converter(name).isOpen();
}

QByteArray encodeInEncoding(const QString& text, const QString& encoding)
{
    if (isUtf8Encoding(encoding))
        return text.toUtf8();
    Converter converter(encoding);
    if (!converter.isOpen()) {
        throw AppError(QCoreApplication::translate("InputEncoding", "The encoding \"%1\" is not known to this system.")
                           .arg(encoding.trimmed()));
    }
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        i += character.size();
        if (!converter.append(character.toUtf8(), out)) {
            const char32_t codePoint = pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
            converter.append("&#" + QByteArray::number(static_cast<uint>(codePoint)) + ';', out);
        }
    }
    converter.finish(out);
    return out;
}

}  // namespace sorvanta
