// Each file step of a search, of the list refresh and of the settings save,
// failing the ways a disk fails for root too: the file is a directory, a link
// to a full device, in a directory that vanished, on a disk that fills up, or
// unreadable. Each time the error names the file and the reason, what was on
// disk before survives whole, and the next search or save works again.

#include "EntryTexts.h"
#include "FileTools.h"
#include "ReadOpenFault.h"
#include "core/AppError.h"
#include "core/KeywordRecorder.h"
#include "core/KeywordTally.h"
#include "core/ListOrder.h"
#include "core/SearchState.h"
#include "core/Settings.h"
#include "core/StatisticsView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace sorvanta;
using namespace sorvanta::test;

namespace {

enum class Fault {
    PathIsDirectory,
    LinkToFullDevice,
    DirectoryVanished,
    DiskFullAtStart,     // not one more byte fits
    DiskFullMidWrite,    // the disk fills up inside the write
    ReadFails,           // the file is there but cannot be opened for reading
};

enum class Target { Log, Statistics, Settings };

}  // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Target)

class FileFaultTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void searchSurvivesFault_data();
    void searchSurvivesFault();
    void listRefreshSurvivesFault_data();
    void listRefreshSurvivesFault();
    void settingsSaveSurvivesFault_data();
    void settingsSaveSurvivesFault();

private:
    // Each file in a directory of its own, so one can vanish alone.
    QString pathOf(Target target) const;

    // Puts the fault in place; the returned guard holds those that live in the
    // process (a size limit, a failing open). `growth` is how many bytes the
    // log may still gain before the disk counts as full.
    std::shared_ptr<void> inject(Fault fault, Target target, qint64 growth);
    void removeFault(Fault fault, Target target);

    void checkMessage(const AppError& error, const QString& path, const QString& reason);

    std::unique_ptr<QTemporaryDir> dir_;
    ListOrder order_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

QString FileFaultTest::pathOf(Target target) const
{
    switch (target) {
    case Target::Log:
        return dir_->filePath(QStringLiteral("log/keywords_March_2007.txt"));
    case Target::Statistics:
        return dir_->filePath(QStringLiteral("stats/most_searched_March_2007.txt"));
    case Target::Settings:
        return dir_->filePath(QStringLiteral("settings/Tamrin.ini"));
    }
    return {};
}

void FileFaultTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const Target target : {Target::Log, Target::Statistics, Target::Settings})
        QVERIFY(QDir().mkpath(QFileInfo(pathOf(target)).path()));
}

// Each fault is set up on disk right here. The three fault kinds that live in the process come
// back as a guard object, and they last only while that guard is alive. The other three return an
// empty pointer, and removeFault undoes them.
std::shared_ptr<void> FileFaultTest::inject(Fault fault, Target target, qint64 growth)
{
    const QString path = pathOf(target);
    // The size is read before anything changes. For a file that does not exist yet, QFileInfo
    // reports 0.
    const qint64 size = QFileInfo(path).size();
    switch (fault) {
    case Fault::PathIsDirectory:
        // Deleting the file and making a directory at its exact path means opening it for writing
        // fails with a directory error.
        QFile::remove(path);
        QDir().mkpath(path);
        return {};
    case Fault::LinkToFullDevice:
        QFile::remove(path);
        // /dev/full accepts the open, then fails every write with "No space left on device", the
        // reason these rows expect.
        QFile::link(QStringLiteral("/dev/full"), path);
        return {};
    case Fault::DirectoryVanished:
        // Removing the parent directory takes the file with it, so the next open reports "No such
        // file or directory".
        QDir(QFileInfo(path).path()).removeRecursively();
        return {};
    case Fault::DiskFullAtStart:
        // For the log the limit is its current size, so the log line cannot start. For other
        // targets the limit is `growth`. In searches that is the log size plus the new line, so
        // the log line fits exactly and the limit is reached in the statistics.
        return std::make_shared<FileSizeLimit>(target == Target::Log ? size : growth);
    case Fault::DiskFullMidWrite:
        // The log gets three bytes beyond its current size, so the write starts and then fails
        // partway through the line.
        return std::make_shared<FileSizeLimit>(target == Target::Log ? size + 3 : growth);
    case Fault::ReadFails:
        // While the guard lives, opening this path for reading fails, even though the file is
        // still there.
        return std::make_shared<ReadOpenFault>(path);
    }
    return {};
}

void FileFaultTest::removeFault(Fault fault, Target target)
{
    const QString path = pathOf(target);
    switch (fault) {
    case Fault::PathIsDirectory:
        // This removes the directory that replaced the file, so the file stays absent until the
        // next write creates it.
        QVERIFY(QDir(path).removeRecursively());
        break;
    case Fault::LinkToFullDevice:
        QVERIFY(QFile::remove(path));
        break;
    case Fault::DirectoryVanished:
        // Only the parent directory comes back; the file itself is gone and is written fresh by
        // the retry.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        break;
    default:
        break;  // the guard ended the fault
    }
}

void FileFaultTest::checkMessage(const AppError& error, const QString& path, const QString& reason)
{
    const QString message = error.message();
    // The path is compared in native separator form, as the error message is expected to show it.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    // The reason is compared without regard to case.
    QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
}

void FileFaultTest::searchSurvivesFault_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    // Each reason is the system's text for the failing call. A Log row with ReadFails expects an
    // I/O error from reading the log back after the append.
    QTest::newRow("log is a directory") << Target::Log << Fault::PathIsDirectory << "directory";
    QTest::newRow("log links to a full device")
        << Target::Log << Fault::LinkToFullDevice << "No space left on device";
    QTest::newRow("log's directory vanished")
        << Target::Log << Fault::DirectoryVanished << "No such file or directory";
    QTest::newRow("disk full before the log line") << Target::Log << Fault::DiskFullAtStart << "File too large";
    QTest::newRow("disk full inside the log line") << Target::Log << Fault::DiskFullMidWrite << "File too large";
    QTest::newRow("log cannot be read back") << Target::Log << Fault::ReadFails << "Input/output error";
    QTest::newRow("statistics path is a directory") << Target::Statistics << Fault::PathIsDirectory << "directory";
    QTest::newRow("statistics' directory vanished")
        << Target::Statistics << Fault::DirectoryVanished << "No such file or directory";
    QTest::newRow("disk full while writing statistics")
        << Target::Statistics << Fault::DiskFullMidWrite << "File too large";
}

void FileFaultTest::searchSurvivesFault()
{
    QFETCH(Target, target);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    const QString logPath = pathOf(Target::Log);
    const QString statsPath = pathOf(Target::Statistics);
    KeywordRecorder recorder(logPath, statsPath, order_);
    // Distinct keywords make the statistics file larger than the log, so a disk
    // that still takes the log line fills up inside the statistics.
    for (int i = 0; i < 40; ++i)
        recorder.record(QStringLiteral("kw-%1").arg(i));
    // Recording kw-7 a second time gives it a count of 2, so the statistics hold more than one
    // count value.
    recorder.record(QStringLiteral("kw-7"));
    const QByteArray logBefore = readBytes(logPath);
    const QByteArray statsBefore = readBytes(statsPath);
    // This is the 9-byte line the faulted search would add to the log, with a CRLF line end.
    const QByteArray line = "faulted\r\n";

    {
        // The growth is the log size plus this line. Only the non-log targets use it; Log rows
        // take their limit from the file's own size.
        const auto guard = inject(fault, target, logBefore.size() + line.size());
        try {
            recorder.record(QStringLiteral("faulted"));
            // This line is reached only if record returned without throwing.
            QFAIL("the search did not report the fault");
        } catch (const AppError& error) {
            // For a log fault the error must name the log; for any other target it must name the
            // statistics file.
            checkMessage(error, target == Target::Log ? logPath : statsPath, reason);
        }
    }

    // The log keeps every earlier line and gains no partial one; the statistics
    // file stays as it was.
    const bool logFailed = target == Target::Log && fault != Fault::ReadFails;
    // A log that was replaced by a directory, a link or nothing has no earlier bytes left to
    // compare, so those rows skip the log check.
    const bool logSurvives = target != Target::Log || fault == Fault::DiskFullAtStart
        || fault == Fault::DiskFullMidWrite || fault == Fault::ReadFails;
    if (logSurvives)
        QCOMPARE(readBytes(logPath), logFailed ? logBefore : logBefore + line);
    // The statistics file is compared only where it still exists as it was. That is so when the
    // fault hit the log, or when the disk filled mid-write.
    if (target == Target::Log || fault == Fault::DiskFullMidWrite)
        QCOMPARE(readBytes(statsPath), statsBefore);

    // The fault is removed first, so the next search must succeed on a working disk.
    removeFault(fault, target);
    recorder.record(QStringLiteral("after"));
    const QByteArray log = readBytes(logPath);
    // The log equals just "after\r\n" when the fault had deleted or replaced the earlier log.
    QVERIFY(log.endsWith("\r\nafter\r\n") || log == "after\r\n");
    if (logSurvives)
        QVERIFY(log.startsWith(logBefore));
    // The statistics must match a tally rebuilt from the whole current log, so the retry rewrote
    // them from every surviving line.
    QCOMPARE(readBytes(statsPath), statisticsFileContents(tallyLog(log, order_)));
}

void FileFaultTest::listRefreshSurvivesFault_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("statistics path is a directory") << Fault::PathIsDirectory << "directory";
    QTest::newRow("statistics cannot be opened") << Fault::ReadFails << "Input/output error";
}

void FileFaultTest::listRefreshSurvivesFault()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    const QString statsPath = pathOf(Target::Statistics);
    // The counts rise 1 to 3 while the names are out of alphabetical order, so the alphabetical
    // view must reorder them.
    const QByteArray statsBefore = "001|zebra\r\n002|linux\r\n003|apple\r\n";
    writeBytes(statsPath, statsBefore);
    SearchState state;
    state.MostSearchedFile = statsPath;
    // Starting at view 3, the single cycle below lands on the alphabetical view.
    state.ViewMode = 3;
    StatisticsView view(state, order_);
    view.cycle();  // to the alphabetical view
    // This first good refresh sets StatsCount to 3, the value the failing refresh must leave
    // unchanged.
    QVERIFY(view.refresh().has_value());
    QCOMPARE(state.StatsCount, 3);

    {
        // A growth of 0 is passed, but neither fault in these rows uses it.
        const auto guard = inject(fault, Target::Statistics, 0);
        try {
            view.refresh();
            QFAIL("the refresh did not report the fault");
        } catch (const AppError& error) {
            checkMessage(error, statsPath, reason);
        }
        QCOMPARE(state.StatsCount, 3);
    }
    // Only ReadFails leaves the file in place; PathIsDirectory put a directory at its path.
    if (fault == Fault::ReadFails)
        QCOMPARE(readBytes(statsPath), statsBefore);

    removeFault(fault, Target::Statistics);
    // The file is written again because removing a directory fault leaves no file behind.
    writeBytes(statsPath, statsBefore);
    const auto shown = view.refresh();
    QVERIFY(shown.has_value());
    // The view shows the restored file in alphabetical order.
    QCOMPARE(test::textsOf(shown->entries), QStringList({"apple", "linux", "zebra"}));
}

void FileFaultTest::settingsSaveSurvivesFault_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("settings path is a directory") << Fault::PathIsDirectory << "directory";
    QTest::newRow("settings' directory vanished") << Fault::DirectoryVanished << "No such file or directory";
    QTest::newRow("disk full while saving") << Fault::DiskFullMidWrite << "File too large";
    QTest::newRow("settings cannot be read first") << Fault::ReadFails << "Input/output error";
}

void FileFaultTest::settingsSaveSurvivesFault()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    const QString path = pathOf(Target::Settings);
    TabSettings before;
    // These two tabs are the saved state that a failed save must leave intact.
    before.tabs = {{"Web", "http://127.0.0.1/search?q=TEST"}, {"Images", "http://127.0.0.1/img?q=TEST"}};
    saveSettings(path, before);
    const QByteArray bytesBefore = readBytes(path);

    TabSettings after;
    after.tabsBottom = true;
    // Eight tabs and tabsBottom make the new save differ from the old one, and the 64-byte limit
    // falls inside it.
    for (int i = 1; i <= 8; ++i)
        after.tabs.append({QStringLiteral("Engine %1").arg(i), QStringLiteral("http://127.0.0.1/%1?q=TEST").arg(i)});

    {
        const auto guard = inject(fault, Target::Settings, 64);
        try {
            saveSettings(path, after);
            QFAIL("the save did not report the fault");
        } catch (const AppError& error) {
            // Every fault, including a failed read before writing, is reported with the same
            // "Unable to write to " prefix.
            QVERIFY2(error.message().startsWith(QStringLiteral("Unable to write to ")), qPrintable(error.message()));
            checkMessage(error, path, reason);
        }
    }
    // Only these two faults leave a file at the path, and it must still hold the old bytes and
    // load as the old tabs.
    if (fault == Fault::DiskFullMidWrite || fault == Fault::ReadFails) {
        QCOMPARE(readBytes(path), bytesBefore);
        QCOMPARE(loadSettings(path).tabs, before.tabs);
    }

    removeFault(fault, Target::Settings);
    // The save is repeated after removing the fault, and it must now write and load all eight
    // tabs.
    saveSettings(path, after);
    TabSettings loaded = loadSettings(path);
    QCOMPARE(loaded.tabs, after.tabs);
    QCOMPARE(loaded.tabsBottom, true);
}

QTEST_GUILESS_MAIN(FileFaultTest)
#include "FileFaultTest.moc"
