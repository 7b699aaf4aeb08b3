/*
 * Tests runStartup and runShutdown against a recording window side. RecordingWindow logs each call
 * it receives, including the view mode and statistics path at Label_SearchedClick. It throws
 * AppError from the call named in failOn, so tests can check both the order of the steps and what
 * still happens after a failing one. A DateSource pins the date. The tests cover paths derived
 * from the executable's directory, the fallback to a user data directory, a month turning during
 * startup, and a history move cut off partway and finished at the next startup.
 */
#include "FileBytes.h"
#include "core/AppError.h"
#include "core/AppSequence.h"
#include "core/HistoryMove.h"
#include "core/SearchState.h"
#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

// Records each call of the sequences, with the counters where they matter, and
// throws AppError from the call named in failOn.
class RecordingWindow : public WindowSide {
public:
    // It holds a reference to the state, so Label_SearchedClick reports the values as they stand
    // at the moment of the call.
    explicit RecordingWindow(const SearchState& state)
        : state_(state)
    {
    }

    // Each entry is the call's name, followed by a space and its argument when that argument is
    // not empty.
    QStringList calls;
    // When empty, no call throws, because no recorded name is empty.
    QString failOn;

    void SetCaption(const QString& text) override { record("SetCaption", text); }
    void SetAppTitle(const QString& text) override { record("SetAppTitle", text); }
    void setTrayHint(const QString& text) override { record("setTrayHint", text); }
    void Label_SearchedClick() override
    {
        record("Label_SearchedClick",
               QStringLiteral("view %1 from %2").arg(state_.ViewMode).arg(state_.MostSearchedFile));
    }
    void LoadSettings() override { record("LoadSettings", {}); }
    void SaveSettings() override { record("SaveSettings", {}); }
    void reportError(const QString& message) override { record("reportError", message); }

private:
    void record(const char* name, const QString& argument)
    {
        const QString call = QString::fromLatin1(name);
        calls << (argument.isEmpty() ? call : call + u' ' + argument);
        // The call is recorded before it throws, so a failing call still shows up in calls.
        if (call == failOn)
            throw AppError(call + QStringLiteral(" failed"));
    }

    const SearchState& state_;
};

// Only its directory, /opt/app, appears in the expectations below.
const QString kExecutable = QStringLiteral("/opt/app/Tamrin");

// A fixed date, so the month part of file names is always March_2007.
DateSource march2007()
{
    return [] { return QDate(2007, 3, 15); };
}

}  // namespace

class AppSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void startup_data();
    void startup();
    void startupAtTurnOfMonthUsesOneMonth();
    void startupWithUnwritableDirectoryUsesUserData();
    void shutdownFailureAbandonsClose();
    void startupFinishesACutOffMoveAndCountsEveryMachine();
};

void AppSequenceTest::startup_data()
{
    QTest::addColumn<QString>("failOn");
    QTest::addColumn<QStringList>("reported");  // calls after the view cycle

    // With no failure, settings load straight after the statistics view.
    QTest::newRow("statistics list filled") << QString() << QStringList{"LoadSettings"};
    // Without the tabs loaded, the next close would save "#_tabs" 0 over the user's tabs.
    QTest::newRow("statistics list fails, settings still load")
        << "Label_SearchedClick" << QStringList{"reportError Label_SearchedClick failed", "LoadSettings"};
}

void AppSequenceTest::startup()
{
    QFETCH(QString, failOn);
    QFETCH(QStringList, reported);

    SearchState state;
    // The non-zero values show what startup resets: the back and forward counts go to zero, while
    // the current tab stays at 7.
    state.BackCount = 4;
    state.ForwardCount = 2;
    state.CurrentTab = 7;
    RecordingWindow window(state);
    const ListOrder order;
    window.failOn = failOn;
    runStartup(state, window, kExecutable, QString(), march2007(), order);

    // The statistics file expected for March 2007 in the executable's directory.
    const QString statistics = mostSearchedFilePath(QStringLiteral("/opt/app"), QStringLiteral("March_2007"));
    // The expected order is caption, title and tray hint, then the view cycle in view mode 3,
    // followed by the calls that depend on the row.
    const QStringList expected = QStringList{"SetCaption Sorvanta v.3", "SetAppTitle Sorvanta v.3",
                                             "setTrayHint Sorvanta v.3",
                                             "Label_SearchedClick view 3 from " + statistics}
        + reported;
    QCOMPARE(window.calls, expected);
    QCOMPARE(state.BackCount, 0);
    QCOMPARE(state.ForwardCount, 0);
    QCOMPARE(state.CurrentTab, 7);
    // Startup derives the application directory from the executable's path.
    QCOMPARE(state.AppDir, QStringLiteral("/opt/app"));
    // With no user directory to fall back on, the data directory stays the application directory.
    QCOMPARE(state.DataDir, QStringLiteral("/opt/app"));
    QCOMPARE(state.KeywordsFile, keywordsFilePath(QStringLiteral("/opt/app"), QStringLiteral("March_2007")));
}

void AppSequenceTest::startupAtTurnOfMonthUsesOneMonth()
{
    // The clock passes midnight between the two paths.
    int reads = 0;
    // The first read returns 31 December 2007 and every later read 1 January 2008, so any second
    // read of the clock sees a new month.
    const DateSource turningClock = [&reads] {
        return reads++ == 0 ? QDate(2007, 12, 31) : QDate(2008, 1, 1);
    };
    SearchState state;
    RecordingWindow window(state);
    const ListOrder order;
    runStartup(state, window, kExecutable, QString(), turningClock, order);

    // Both paths must name the same month, the one from the first read.
    QCOMPARE(state.KeywordsFile, keywordsFilePath(QStringLiteral("/opt/app"), QStringLiteral("December_2007")));
    QCOMPARE(state.MostSearchedFile,
             mostSearchedFilePath(QStringLiteral("/opt/app"), QStringLiteral("December_2007")));
}

void AppSequenceTest::startupWithUnwritableDirectoryUsesUserData()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // This directory is never created, so the executable's directory is missing.
    const QString appDir = root.filePath(QStringLiteral("missing"));
    const QString userDir = root.filePath(QStringLiteral("user/Sorvanta"));
    SearchState state;
    RecordingWindow window(state);
    const ListOrder order;
    // The executable sits in the missing directory, and userDir is passed as the fallback.
    runStartup(state, window, appDir + QStringLiteral("/Tamrin"), userDir, march2007(), order);

    QCOMPARE(state.AppDir, appDir);
    QCOMPARE(state.DataDir, userDir);
    QCOMPARE(state.KeywordsFile, keywordsFilePath(userDir, QStringLiteral("March_2007")));
    // Index 3 is the view cycle, which comes after the caption, title and tray hint.
    QCOMPARE(window.calls.at(3), "Label_SearchedClick view 3 from "
                                     + mostSearchedFilePath(userDir, QStringLiteral("March_2007")));
    // Startup creates the user directory, along with its missing parent "user".
    QVERIFY(QFileInfo(userDir).isDir());
}

void AppSequenceTest::shutdownFailureAbandonsClose()
{
    SearchState state;
    RecordingWindow window(state);
    window.failOn = QStringLiteral("SaveSettings");
    // The failure propagates out of runShutdown instead of being reported and swallowed.
    QVERIFY_THROWS_EXCEPTION(AppError, runShutdown(window));
    // No call follows the failing save.
    QCOMPARE(window.calls, QStringList{"SaveSettings"});
}

void AppSequenceTest::startupFinishesACutOffMoveAndCountsEveryMachine()
{
    QTemporaryDir root;
    const QString appDir = root.filePath(QStringLiteral("app"));
    const QString history = root.filePath(QStringLiteral("history"));
    QDir().mkpath(appDir);
    // Two machines take part: this one, me-000000, named in the settings, with apple in the app
    // directory, and desk-000001, already in the history folder with apple and pear.
    QDir().mkpath(history + QStringLiteral("/desk-000001"));
    const QString settings = appDir + QStringLiteral("/Tamrin.ini");
    saveMachineName(settings, QStringLiteral("me-000000"));
    writeBytes(appDir + QStringLiteral("/keywords_March_2007.txt"), "apple\r\n");
    writeBytes(history + QStringLiteral("/desk-000001/keywords_March_2007.txt"), "apple\r\npear\r\n");
    // Setting the history folder, killed after the log was copied.
    struct Killed {};
    int steps = 0;
    try {
        // The hook runs at each step of the move; the fourth call throws, so the move is left
        // unfinished.
        HistoryMove(appDir, settings, [&steps] {
            if (++steps == 4)
                throw Killed{};
        }).move(appDir, history + QStringLiteral("/me-000000"), history, QString());
    } catch (const Killed&) {
    }
    // The move's log is left behind for the next startup to find.
    QVERIFY(QFile::exists(appDir + QStringLiteral("/history_move.txt")));

    SearchState state;
    RecordingWindow window(state);
    runStartup(state, window, appDir + QStringLiteral("/Tamrin"), QString(), march2007(), ListOrder());

    // Finishing the move must not surface as an error.
    QVERIFY(!window.calls.join(u'\n').contains(QStringLiteral("reportError")));
    QVERIFY(!QFile::exists(appDir + QStringLiteral("/history_move.txt")));
    // The keywords file from the app directory now lives in this machine's history folder instead.
    QVERIFY(!QFile::exists(appDir + QStringLiteral("/keywords_March_2007.txt")));
    QCOMPARE(state.HistoryFolder, history);
    QCOMPARE(state.KeywordsFile, history + QStringLiteral("/me-000000/keywords_March_2007.txt"));
    // This machine's file holds only its own keywords.
    QCOMPARE(readBytes(state.KeywordsFile), QByteArray("apple\r\n"));
    // Apple is counted on both machines, giving 002, and pear once, on desk-000001, giving 001;
    // counts are padded to three digits, and pear is listed first.
    QCOMPARE(readBytes(state.MostSearchedFile), QByteArray("001|pear\r\n002|apple\r\n"));
}

QTEST_GUILESS_MAIN(AppSequenceTest)
#include "AppSequenceTest.moc"
