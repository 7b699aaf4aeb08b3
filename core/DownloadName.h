#pragma once

#include <QString>

namespace sorvanta {

// The path in `folder` for a download the server calls `suggestedName`, never
// one that exists: "report.pdf", then "report (1).pdf", "report (2).pdf"...
// Folder parts and characters a file name cannot hold are dropped first.
QString freeDownloadPath(const QString& folder, const QString& suggestedName);

}  // namespace sorvanta
