#include "core/DataDir.h"

#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace sorvanta {

bool canCreateFileIn(const QString& dir)
{
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();  // removed again when the probe goes
}

QString chooseDataDir(const QString& appDir, const QString& userDataDir)
{
    if (userDataDir.isEmpty() || canCreateFileIn(appDir))
        return appDir;
    // A failure here shows later, in the message of the first file that cannot be written.
    QDir().mkpath(userDataDir);
    return QDir::toNativeSeparators(userDataDir);
}

QString settingsPathIn(const QString& dataDir, const QString& executablePath)
{
    return settingsPathFor(QDir(dataDir).filePath(QFileInfo(executablePath).fileName()));
}

}  // namespace sorvanta
