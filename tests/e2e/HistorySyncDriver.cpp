// One machine's side of the history for the Syncthing test, through the same
// core the program uses: searches logged into its own folder, the statistics
// counted from every machine's logs, forgets applied and recorded.
//
// usage: e2e_history_sync_driver <history folder> <machine> <data dir> search <keyword>...
//        e2e_history_sync_driver <history folder> <machine> <data dir> forget <keyword>
//        e2e_history_sync_driver <history folder> <machine> <data dir> statistics
// All in May 2008; statistics prints the month's statistics file after
// bringing it in step, as a start of the program does.

#include "core/AppError.h"
#include "core/ForgetRecords.h"
#include "core/KeywordHistory.h"
#include "core/KeywordRecorder.h"
#include "core/ListOrder.h"
#include "core/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace sorvanta;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: e2e_history_sync_driver <history folder> <machine> <data dir> search|forget|statistics ...\n",
                   stderr);
        return 2;
    }
    const QString stamp = QStringLiteral("May_2008");
    const HistoryFolder folder(args[1], args[2]);
    const KeywordHistory history(args[3], folder);
    const ListOrder order(QLocale(QLocale::English, QLocale::UnitedStates));
    QDir().mkpath(folder.ownFolder());
    QDir().mkpath(args[3]);
    try {
        if (args[4] == QLatin1String("search")) {
            KeywordRecorder recorder(history, stamp, order);
            for (const QString& keyword : args.mid(5))
                recorder.record(keyword);
        } else if (args[4] == QLatin1String("forget") && args.size() == 6) {
            history.forget(stamp, args[5], newForgetId(folder.machine()), order);
        } else if (args[4] == QLatin1String("statistics")) {
            history.catchUp(order, {2008, 5});
            const QByteArray contents = StatisticsFile(history.statistics(stamp)).readAll();
            std::fwrite(contents.constData(), 1, size_t(contents.size()), stdout);
        } else {
            std::fputs("unknown command\n", stderr);
            return 2;
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
