#pragma once

#include <QString>

namespace sorvanta {

// The path in `folder` for a download the server calls `suggestedName`, never
// one that exists: "report.pdf", then "report (1).pdf", "report (2).pdf"...
// Folder parts and characters a file name cannot hold are dropped first.
QString freeDownloadPath(const QString& folder, const QString& suggestedName);

// Makes `folder` where it is missing and checks that a file can be created
// in it: empty when it can, else the system's reason why not.
QString downloadFolderProblem(const QString& folder);

}  // namespace sorvanta
