/*
 * Decides, for each start, whether the program ends at once, hands its command line to a copy
 * already running for the same data directory, or goes on to open a window that listens for later
 * launches. main calls the static answerAtOnce and asksRunningCopy first. It then calls
 * handOffAtOnce under a bare application object, and settle, chooseLanguage and serve under the
 * full one. readArguments fills own_, language_ and privateSession_ and sets requestRead_, so
 * settle does not parse again after handOffAtOnce. settle creates copy_, and serve connects to it,
 * so settle must come first.
 */
#include "app/Launch.h"

#include "app/OutsideRequest.h"
#include "core/AppError.h"
#include "core/CommandLine.h"
#include "core/DataDir.h"
#include "core/LanguageChoice.h"
#include "core/MonthlyFiles.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace sorvanta {

using namespace Qt::StringLiterals;

namespace {

// The result goes into runningCopyName with the data directory. On Unix it is the numeric user id;
// elsewhere it is the USERNAME variable, which is empty when unset.
QString userName()
{
#ifdef Q_OS_UNIX
    return QString::number(getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Converts to the local 8-bit encoding for the terminal and flushes at once, so the text shows
// before the process returns its exit status.
void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

// dataDir_ is computed from the members, not from the moved-from parameters. That works only
// because it is declared after executablePath_ and userDataDir_, and members initialize in
// declaration order.
Launch::Launch(QString executablePath, QString userDataDir, QString activationToken)
    : executablePath_(std::move(executablePath)),
      userDataDir_(std::move(userDataDir)),
      activationToken_(std::move(activationToken)),
      dataDir_(chooseDataDir(appDirOf(executablePath_), userDataDir_))
{
}

std::optional<int> Launch::answerAtOnce(const QStringList& arguments)
{
    try {
        const CommandLine line = parseCommandLine(arguments);
        // Help is checked before version, so when both are given only the help is printed.
        if (line.help) {
            print(stdout, commandLineHelp());
            return 0;
        }
        if (line.version) {
            print(stdout, u"%1 %2\n"_s.arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
            return 0;
        }
    } catch (const AppError& error) {
        print(stderr, u"Tamrin: %1\n"_s.arg(error.message()));
        return 2;
    }
    return std::nullopt;
}

void Launch::readArguments(const QStringList& arguments)
{
    const CommandLine line = parseCommandLine(arguments);
    own_ = requestFrom(line);
    language_ = line.language;
    privateSession_ = line.privateSession;
    requestRead_ = true;
}

std::optional<LaunchRequest> Launch::requestFrom(const CommandLine& line) const
{
    // -1 stands for no engine given. The settings file is read only when --engine names one, to
    // look up its tab among the saved tabs.
    const int tab = line.engine.isEmpty()
                        ? -1
                        : engineTabFor(line.engine, loadSettings(settingsPathIn(dataDir_, executablePath_)).tabs);
    if (!line.asksRunningCopy())
        return std::nullopt;
    return LaunchRequest{line.keywords, tab, line.selection, activationToken_};
}

bool Launch::asksRunningCopy(const QStringList& arguments)
{
    try {
        return parseCommandLine(arguments).asksRunningCopy();
    } catch (const AppError&) {
        return false;  // the mistake is told once the launch goes on
    }
}

std::optional<int> Launch::handOffAtOnce(const QStringList& arguments)
{
    try {
        readArguments(arguments);
        // Returns 0 only when own_ holds a request and the running copy accepted it. Otherwise
        // nothing is returned and main goes on to the full application object, where settle finds
        // requestRead_ already set.
        if (own_ && RunningCopy(runningCopyName(userName(), dataDir_)).handOff(encodeLaunchRequest(*own_)))
            return 0;
    } catch (const AppError& error) {
        print(stderr, u"Tamrin: %1\n"_s.arg(error.message()));
        return 2;
    }
    return std::nullopt;
}

std::optional<int> Launch::settle(const QStringList& arguments)
{
    try {
        // Skips parsing when handOffAtOnce already did it under the bare application object.
        if (!requestRead_)
            readArguments(arguments);
    } catch (const AppError& error) {
        print(stderr, u"Tamrin: %1\n"_s.arg(error.message()));
        return 2;
    }
    // copy_ is kept for the life of the launch, because serve later connects to its received
    // signal.
    copy_ = std::make_unique<RunningCopy>(runningCopyName(userName(), dataDir_));
    // When handOffAtOnce ran and the copy did not take the request, this tries once more with the
    // same request. A launch whose arguments ask nothing of a running copy has an empty own_ and
    // goes straight to listening.
    if (own_ && copy_->handOff(encodeLaunchRequest(*own_)))
        return 0;
    // A plain launch beside a running copy runs as before, without taking requests.
    copy_->listen();
    if (own_)
        own_->activationToken.clear();  // Qt spends this launch's own token on the first window
    return std::nullopt;
}

QString Launch::chooseLanguage(const QStringList& available) const
{
    // Only warns: language_ is still passed to sorvanta::chooseLanguage below, which picks the
    // language from it, the settings and the desktop.
    if (!language_.isEmpty() && translationFor(language_, available).isEmpty()) {
        print(stderr, u"Tamrin: no translation into \"%1\"; the languages are %2 and %3.\n"_s.arg(
                          language_, QString::fromUtf16(kSourceLanguage), available.join(u", "_s)));
    }
    // Follows the usual precedence of LC_ALL, then LC_MESSAGES, then LANG, keeping the first one
    // that is set and non-empty.
    QString messagesLocale = qEnvironmentVariable("LC_ALL");
    for (const char* variable : {"LC_MESSAGES", "LANG"}) {
        if (messagesLocale.isEmpty())
            messagesLocale = qEnvironmentVariable(variable);
    }
    return sorvanta::chooseLanguage(language_, loadLanguage(settingsPathIn(dataDir_, executablePath_)),
                                    desktopLanguages(messagesLocale, QLocale::system().uiLanguages()), available);
}

void Launch::serve(SearchTarget& target)
{
    // Each message from a later launch is decoded, and bytes that decode to nothing are dropped.
    // The lambda holds target by reference, so the target must outlive copy_.
    QObject::connect(copy_.get(), &RunningCopy::received, copy_.get(), [&target](const QByteArray& bytes) {
        if (const std::optional<LaunchRequest> request = decodeLaunchRequest(bytes))
            carryOut(target, *request);
    });
    if (own_)
        QTimer::singleShot(0, copy_.get(), [&target, request = *own_] { carryOut(target, request); });
}

}  // namespace sorvanta
