#pragma once

#include "core/CommandLine.h"
#include "core/LaunchRequest.h"
#include "platform/RunningCopy.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace sorvanta {

class SearchTarget;

// One start of the program: what its command line asks, and whether the copy
// already running for the same data directory carries it out instead.
class Launch {
public:
    Launch(QString executablePath, QString userDataDir, QString activationToken);

    // Help, version and a mistake in the arguments are answered before the
    // program connects to a display, so they work in any terminal.
    static std::optional<int> answerAtOnce(const QStringList& arguments);
    // Whether the arguments carry something for a copy already running.
    static bool asksRunningCopy(const QStringList& arguments);

    // A launch with a search for the copy already running hands it over; 0
    // when that copy took it, 2 after a mistake (one line on standard error).
    // Needs an application object but no display.
    std::optional<int> handOffAtOnce(const QStringList& arguments);

    // Reads the arguments. Returns the exit status when the launch ends here:
    // help, version, a mistake (one line on standard error, status 2), or a
    // request the running copy took (status 0).
    std::optional<int> settle(const QStringList& arguments);

    // The language the window speaks: --language, else "language" in the
    // settings file, else the desktop's first that one of `available` (or
    // English) serves. A --language that none serves is told on standard error.
    QString chooseLanguage(const QStringList& available) const;

    // Whether the window starts in a private session (--private).
    bool startsPrivate() const { return privateSession_; }

    // Later launches' requests reach the target from now on; this launch's
    // own request is carried out once the event loop runs.
    void serve(SearchTarget& target);

private:
    // Reads what the arguments ask, once: own_, language_ and privateSession_. Throws AppError on a mistake.
    void readArguments(const QStringList& arguments);
    // What the command line asks of a running copy, if anything; throws AppError on a mistake.
    std::optional<LaunchRequest> requestFrom(const CommandLine& line) const;

    QString executablePath_;
    QString userDataDir_;
    QString activationToken_;
    QString dataDir_;  // found as the window finds it, so both reach the same copy and tabs
    std::unique_ptr<RunningCopy> copy_;
    std::optional<LaunchRequest> own_;
    QString language_;  // --language as given
    bool privateSession_ = false;  // --private
    bool requestRead_ = false;  // own_ and language_ hold what the arguments ask, read once
};

}  // namespace sorvanta
