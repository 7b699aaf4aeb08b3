#pragma once

#include <QString>

namespace sorvanta {

// Whether a file can be created in `dir`, found by creating and removing one:
// mode bits say nothing for root, nor for a read-only mount.
bool canCreateFileIn(const QString& dir);

// The system's own directories for programs (/usr/bin and its kin), which are
// never a portable copy's home, even for root, who could write there.
bool isSystemProgramDir(const QString& dir);

// Where the settings, keyword logs and statistics live, chosen once at
// start-up: beside the executable when files can be created there (a portable
// copy outside the system's program directories), else in `userDataDir`, which is created on the way. Without a user
// data directory they stay beside the executable.
QString chooseDataDir(const QString& appDir, const QString& userDataDir);

// The settings file in `dataDir`, named after the executable with ".ini" in
// place of its extension: "Tamrin" keeps "Tamrin.ini".
QString settingsPathIn(const QString& dataDir, const QString& executablePath);

// The program New Application starts: this program's file in its own directory.
QString secondCopyPath(const QString& executablePath);

}  // namespace sorvanta
