/*
 * Tests where the program keeps its data. chooseDataDir uses the executable's directory when a
 * file can be created there and it is not a system program directory; otherwise it uses the user
 * data directory, which it creates together with its parents. When no user directory is given, it
 * keeps the executable's directory. canCreateFileIn is the probe behind that choice and must leave
 * nothing behind, and settingsPathIn names the settings file in the chosen directory after the
 * executable.
 */
#include "ReadOnlyMount.h"
#include "core/DataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// How the executable's directory is made for a case.
enum class Kind { Writable, Missing, ReadOnlyMount };

}  // namespace

// Lets Kind be used as a QTest data column.
Q_DECLARE_METATYPE(Kind)

class DataDirTest : public QObject {
    Q_OBJECT

private slots:
    void chooseDataDir_data();
    void chooseDataDir();
    void systemProgramDirs_data();
    void systemProgramDirs();
    void settingsPathIn_data();
    void settingsPathIn();
};

void DataDirTest::chooseDataDir_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("userDirGiven");
    QTest::addColumn<bool>("besideExecutable");

    QTest::newRow("writable: a portable copy") << Kind::Writable << true << true;
    // Root writes through any mode bits; only the mount makes the probe fail.
    QTest::newRow("read-only mount: an installed program") << Kind::ReadOnlyMount << true << false;
    // A missing executable directory fails the probe, so the user directory is taken.
    QTest::newRow("missing directory") << Kind::Missing << true << false;
    // With an empty user directory, the executable's directory is returned even though it is
    // missing.
    QTest::newRow("no user data directory") << Kind::Missing << false << true;
}

void DataDirTest::chooseDataDir()
{
    QFETCH(Kind, kind);
    QFETCH(bool, userDirGiven);
    QFETCH(bool, besideExecutable);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString appDir = root.filePath(u"bin"_s);
    if (kind != Kind::Missing)
        QVERIFY(QDir().mkdir(appDir));
    // The mount lasts as long as the test row; if it cannot be made, the row is skipped with the
    // reason the mount reports.
    std::unique_ptr<test::ReadOnlyMount> readOnly;
    if (kind == Kind::ReadOnlyMount) {
        readOnly = std::make_unique<test::ReadOnlyMount>(appDir);
        if (!readOnly->failure().isEmpty())
            QSKIP(qPrintable(readOnly->failure()));
    }
    // Its parents are missing too: the first start creates the whole path.
    const QString userDir = userDirGiven ? root.filePath(u"home/.local/share/Sorvanta"_s) : QString();

    // Only the writable kind passes the probe.
    QCOMPARE(canCreateFileIn(appDir), kind == Kind::Writable);
    const QString chosen = sorvanta::chooseDataDir(appDir, userDir);

    QCOMPARE(chosen, besideExecutable ? appDir : userDir);
    // The user directory exists afterwards exactly when it was given and chosen, so choosing it
    // creates it and not choosing it leaves it alone.
    QCOMPARE(QFileInfo(userDir).isDir(), userDirGiven && !besideExecutable);
    if (kind != Kind::Missing)  // the probe leaves nothing behind
        QCOMPARE(QDir(appDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void DataDirTest::systemProgramDirs_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("system");

    QTest::newRow("/usr/bin") << u"/usr/bin"_s << true;
    QTest::newRow("/usr/local/bin") << u"/usr/local/bin"_s << true;
    QTest::newRow("/bin") << u"/bin"_s << true;
    // A trailing separator still matches, but a longer name such as /usr/binaries must not count
    // as /usr/bin.
    QTest::newRow("trailing separator") << u"/usr/bin/"_s << true;
    QTest::newRow("a portable copy under /opt") << u"/opt/sorvanta"_s << false;
    QTest::newRow("a name that only starts alike") << u"/usr/binaries"_s << false;
    QTest::newRow("a user's own bin") << u"/home/u/bin"_s << false;
}

void DataDirTest::systemProgramDirs()
{
    QFETCH(QString, dir);
    QFETCH(bool, system);
    QCOMPARE(isSystemProgramDir(dir), system);

    // Even where root could create files there, the user's directory is chosen.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString userDir = root.filePath(u"Sorvanta"_s);
    if (system)
        QCOMPARE(sorvanta::chooseDataDir(dir, userDir), userDir);
}

void DataDirTest::settingsPathIn_data()
{
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");

    QTest::newRow("installed") << u"/home/u/.local/share/Sorvanta"_s << u"/usr/bin/Tamrin"_s
                               << u"/home/u/.local/share/Sorvanta/Tamrin.ini"_s;
    QTest::newRow("portable") << u"/opt/app"_s << u"/opt/app/Tamrin"_s << u"/opt/app/Tamrin.ini"_s;
    // The executable's extension is replaced by .ini, while a dot in the data directory's name is
    // kept.
    QTest::newRow("extension replaced") << u"/data"_s << u"/usr/bin/Tamrin.bin"_s << u"/data/Tamrin.ini"_s;
    QTest::newRow("dotted directory keeps its dot") << u"/data/v.3"_s << u"/usr/bin/Tamrin"_s
                                                    << u"/data/v.3/Tamrin.ini"_s;
}

void DataDirTest::settingsPathIn()
{
    QFETCH(QString, dataDir);
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(sorvanta::settingsPathIn(dataDir, executable), settings);
}

QTEST_GUILESS_MAIN(DataDirTest)
#include "DataDirTest.moc"
