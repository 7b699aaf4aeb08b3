#include "app/OutsideRequest.h"

#include "ui/SearchTarget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace sorvanta {

namespace {

QString selectedText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        const QString selection = clipboard->text(QClipboard::Selection);
        if (!selection.trimmed().isEmpty())
            return selection;
    }
    return clipboard->text(QClipboard::Clipboard);
}

// On X the launch's start-up id lets the window manager raise the window for it;
// Qt 6.4 offers that only through the xcb plugin's native interface.
void useActivationToken(const QString& token)
{
    if (token.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    using SetStartupId = void (*)(const char*);
    if (const auto function = native->nativeResourceFunctionForIntegration("setstartupid"))
        reinterpret_cast<SetStartupId>(reinterpret_cast<void (*)()>(function))(token.toUtf8().constData());
}

}  // namespace

void carryOut(SearchTarget& target, const LaunchRequest& request)
{
    useActivationToken(request.activationToken);
    target.bringUp();
    const QString keywords = request.selection ? selectedText().simplified() : request.keywords;
    if (!keywords.trimmed().isEmpty())
        target.searchFromOutside(keywords, request.tab);
}

}  // namespace sorvanta
