#pragma once

#include "core/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sorvanta {

// What a launch asks for, as read from its arguments.
struct CommandLine {
    QString keywords;        // the arguments that are no option, joined by blanks
    QString engine;          // --engine as given; empty for none
    QString language;        // --language as given ("de", "pt_BR"); empty for the desktop's
    bool selection = false;  // --selection: search the desktop's selected text
    bool show = false;       // --show: bring the window up
    bool privateSession = false;  // --private: start in a private session
    bool help = false;
    bool version = false;
    bool operator==(const CommandLine&) const = default;

    // Whether a copy already running should carry the launch out instead.
    bool asksRunningCopy() const { return !keywords.isEmpty() || selection || show; }
};

// Reads the arguments (the program's name first). Throws AppError with a
// one-line message for an unknown option, a missing value or keywords beside
// --selection. What the command line prints stays in English: it is answered
// before any translation is loaded, and scripts read it.
CommandLine parseCommandLine(const QStringList& arguments);

// The text --help prints.
QString commandLineHelp();

// The tab `name` stands for: a caption or keyword (case aside), else a 1-based
// position. Throws AppError with a one-line message that lists the tabs.
int engineTabFor(const QString& name, const QList<TabEntry>& tabs);

}  // namespace sorvanta
