/*
 * Lists the plugin's candidate paths, both anchored at the running program's own folder.
 */
#include "platform/BrowserPluginFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace sorvanta {

QStringList browserPluginFiles()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(SORVANTA_BROWSER_PLUGIN_NAME);
    // cleanPath folds any relative steps in the installed plugin directory.
    return {programDir.filePath(name),
            QDir::cleanPath(programDir.filePath(QStringLiteral(SORVANTA_INSTALLED_PLUGIN_DIR) + u'/' + name))};
}

}  // namespace sorvanta
