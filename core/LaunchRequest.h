#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sorvanta {

// What one launch asks of the copy that carries it out, whether that copy is
// itself or the one already running.
struct LaunchRequest {
    QString keywords;         // searched as typed; empty for none
    int tab = -1;             // the tab to search with; -1 for the current one
    bool selection = false;   // search the desktop's selected text instead
    QString activationToken;  // the desktop's start-up token, to let the window come up
    bool operator==(const LaunchRequest&) const = default;
};

// One line of bytes for the local socket, and back; nullopt for bytes that
// are no request.
QByteArray encodeLaunchRequest(const LaunchRequest& request);
std::optional<LaunchRequest> decodeLaunchRequest(const QByteArray& bytes);

// The local socket's name for the user's copy that keeps its files in
// `dataDir`: one running copy per data directory.
QString runningCopyName(const QString& userName, const QString& dataDir);

}  // namespace sorvanta
