// Properties of the OpenSearch description reader on any input:
// - it returns or throws AppError, nothing else, and never crashes;
// - what it returns is a web address, and TEST where the keywords go stands
//   in it or in the body of a POST engine, which is never empty;
// - the same bytes give the same answer twice.

#include "core/AppError.h"
#include "core/OpenSearchDescription.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using sorvanta::AppError;
using sorvanta::TabEntry;

namespace {

void check(bool ok, const char* what, const QString& detail = {})
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n%s\n", what, qPrintable(detail));
        std::abort();
    }
}

std::optional<TabEntry> read(const QByteArray& xml)
{
    static const QUrl base(QStringLiteral("https://www.example.org/osd/desc.xml"));
    try {
        return sorvanta::parseOpenSearchDescription(xml, base);
    } catch (const AppError& error) {
        check(!error.message().isEmpty(), "a refusal without a reason");
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto engine = read(xml);
    if (engine) {
        const QUrl address(engine->address);
        const std::optional<QString>& body = engine->form.post;
        check(!body || !body->isEmpty(), "a POST engine without a body", engine->address);
        check(engine->address.contains(QStringLiteral("TEST")) || (body && body->contains(QStringLiteral("TEST"))),
              "an engine without TEST", engine->address);
        check(address.scheme() == QStringLiteral("http") || address.scheme() == QStringLiteral("https"),
              "an address that is not a web address", engine->address);
    }
    const auto again = read(xml);
    check(engine.has_value() == again.has_value() && (!engine || *engine == *again), "two answers for one input");
    return 0;
}
