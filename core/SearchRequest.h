#pragma once

#include "core/Settings.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sorvanta {

// What a search asks of the browser: the address, and for an engine that
// takes POST, the form body it sends there.
struct SearchRequest {
    QString address;
    std::optional<QByteArray> formBody = std::nullopt;  // application/x-www-form-urlencoded
    bool operator==(const SearchRequest&) const = default;
};

// The engine's request for the keywords: its address and POST body with the
// keywords, encoded in the engine's encoding, in place of their first TEST.
// Throws AppError for a POST engine without a body, or an unknown encoding.
SearchRequest buildSearchRequest(const TabEntry& engine, const QString& keywords);

}  // namespace sorvanta
