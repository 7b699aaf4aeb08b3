#pragma once

#include "core/Settings.h"

#include <QByteArrayView>
#include <QUrl>

namespace sorvanta {

// The largest description read; a bigger one is refused unread.
inline constexpr qsizetype kMaxDescriptionSize = 1024 * 1024;

// The search engine an OpenSearch description declares, as a tab: its
// ShortName, and the template of its Url of type text/html fetched with GET,
// with {searchTerms} as TEST, optional parameters ({name?}) dropped, and a
// relative template resolved against `descriptionAddress`. Throws AppError
// telling why when the description is malformed, over kMaxDescriptionSize,
// or offers no GET address with {searchTerms} that needs nothing else.
TabEntry parseOpenSearchDescription(QByteArrayView xml, const QUrl& descriptionAddress);

}  // namespace sorvanta
