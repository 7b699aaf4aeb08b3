#pragma once

#include "core/Settings.h"

#include <QByteArrayView>
#include <QUrl>

namespace sorvanta {

// The largest description read; a bigger one is refused unread.
inline constexpr qsizetype kMaxDescriptionSize = 1024 * 1024;

// The search engine an OpenSearch description declares, as a tab: its
// ShortName, and its best Url of type text/html (one for results before a
// search form, GET before POST), with {searchTerms} as TEST, optional and
// other programs' parameters ({name?}, {moz:locale}) left out, and a relative
// template resolved against `descriptionAddress`. A POST Url's Params become
// the tab's body; an InputEncoding other than UTF-8 its encoding. Throws
// AppError telling why when the description is malformed, over
// kMaxDescriptionSize, in an unknown encoding, or offers no address with one
// {searchTerms} that needs nothing else.
TabEntry parseOpenSearchDescription(QByteArrayView xml, const QUrl& descriptionAddress);

}  // namespace sorvanta
