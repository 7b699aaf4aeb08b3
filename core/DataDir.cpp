/*
 * Decides where the program keeps its files. The executable's directory is used when a file can
 * really be created there and it is not a system program directory; otherwise the user data
 * directory is used. Writability is tested by creating a probe file rather than reading
 * permissions. The remaining functions build the settings path and the second copy's path from the
 * executable's name and directory.
 */
#include "core/DataDir.h"

#include "core/MonthlyFiles.h"
#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace sorvanta {

using namespace Qt::StringLiterals;

bool canCreateFileIn(const QString& dir)
{
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-probe-XXXXXX")));
    // QTemporaryFile removes its file on destruction by default, so the probe leaves nothing
    // behind.
    return probe.open();  // removed again when the probe goes
}

bool isSystemProgramDir(const QString& dir)
{
    static const QStringList systemDirs{u"/bin"_s,       u"/sbin"_s,           u"/usr/bin"_s,
                                        u"/usr/sbin"_s,  u"/usr/games"_s,      u"/usr/local/bin"_s,
                                        u"/usr/local/sbin"_s, u"/usr/local/games"_s};
    // cleanPath drops trailing slashes and "..", so "/usr/bin/" and "/usr/local/../bin" both match
    // "/usr/bin". The comparison is case-sensitive.
    return systemDirs.contains(QDir::cleanPath(QDir::fromNativeSeparators(dir)));
}

QString chooseDataDir(const QString& appDir, const QString& userDataDir)
{
    // An empty userDataDir short-circuits the test, so appDir is kept even when it cannot be
    // written.
    if (userDataDir.isEmpty() || (!isSystemProgramDir(appDir) && canCreateFileIn(appDir)))
        return appDir;
    // A failure here shows later, in the message of the first file that cannot be written.
    QDir().mkpath(userDataDir);
    // appDir is returned as given, but the user directory is returned with native separators.
    return QDir::toNativeSeparators(userDataDir);
}

QString settingsPathIn(const QString& dataDir, const QString& executablePath)
{
    return settingsPathFor(QDir(dataDir).filePath(QFileInfo(executablePath).fileName()));
}

QString secondCopyPath(const QString& executablePath)
{
#ifdef Q_OS_WIN
    const QString program = QStringLiteral("Tamrin.exe");
#else
    const QString program = QStringLiteral("Tamrin");
#endif
    return QDir(appDirOf(executablePath)).filePath(program);
}

}  // namespace sorvanta
