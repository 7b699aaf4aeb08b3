#pragma once

#include "platform/PlatformExport.h"
#include "platform/WebView.h"

#include <QString>

namespace sorvanta {

// The keywords a selection in the page makes: its words on one line.
SORVANTA_PLATFORM_EXPORT QString contextSearchKeywords(const QString& selectedText);

// The page menu's item, "Search "<first 30 characters>" with <engine>", with
// ampersands kept literal rather than taken as shortcut marks.
SORVANTA_PLATFORM_EXPORT QString contextSearchCaption(const QString& selectedText, const QString& engine);

// The item that adds an engine the page declares: "Add "<title>" as a Search
// Engine…", falling back to the description's host for an untitled one.
SORVANTA_PLATFORM_EXPORT QString addSearchEngineCaption(const PageSearchEngine& engine);

}  // namespace sorvanta
