/*
 * Checks QtDesktopShell against real processes: startProgram must launch a file detached and stay
 * quiet when it cannot run, and openWebAddress must pass the address, encoded, to xdg-open.
 * initTestCase puts a recording xdg-open script first on PATH and clears the browser variables;
 * each address test deletes the record file and waits for the script to write it again. main
 * chooses a VNC platform bound to loopback and a private runtime directory before the application
 * is built, since the platform is picked at construction.
 */
#include "platform/QtDesktopShell.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using sorvanta::QtDesktopShell;

namespace {

// An executable shell script at `path`.
bool writeScript(const QString& path, const QByteArray& body)
{
    QFile script(path);
    // write() returns -1 on failure, so a negative result or a failed open gives false; the
    // shebang line is added in front of every body.
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + body) < 0)
        return false;
    script.close();
    // The owner-execute bit is added to the existing permissions; a failure to set it also makes
    // the helper return false.
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a later comparison fails rather than the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class QtDesktopShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startProgramRunsTheFileDetached();
    void startProgramIsSilentWhenNothingStarts_data();
    void startProgramIsSilentWhenNothingStarts();
    void openWebAddressHandsTheAddressToTheDesktopOpener_data();
    void openWebAddressHandsTheAddressToTheDesktopOpener();

private:
    QTemporaryDir openerDir_;
};

void QtDesktopShellTest::initTestCase()
{
    // The desktop's opener, found first on the PATH, is a stand-in that records what it was handed.
    QVERIFY(openerDir_.isValid());
    QVERIFY(!openerDir_.path().contains(u' '));
    const QString opened = openerDir_.filePath(QStringLiteral("opened"));
    // The script writes each argument on its own line into opened.part and only then renames it to
    // opened, so a test that sees opened exist never reads half a file.
    const QByteArray record = "printf '%s\\n' \"$@\" > '" + QFile::encodeName(opened) + ".part' && mv '"
                              + QFile::encodeName(opened) + ".part' '" + QFile::encodeName(opened) + "'\n";
    QVERIFY(writeScript(openerDir_.filePath(QStringLiteral("xdg-open")), record));
    // Prepending puts this directory ahead of any other xdg-open on the PATH.
    qputenv("PATH", QFile::encodeName(openerDir_.path()) + ':' + qgetenv("PATH"));
    // Both browser variables are cleared so the outcome does not depend on the environment the
    // tests were started from.
    qunsetenv("DEFAULT_BROWSER");
    qunsetenv("BROWSER");
}

void QtDesktopShellTest::startProgramRunsTheFileDetached()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space in the name means the program only starts if its path reaches the launcher as one
    // piece.
    const QString program = dir.filePath(QStringLiteral("second copy"));
    const QString marker = dir.filePath(QStringLiteral("started"));
    // The program records its parent, written whole before the marker appears.
    QVERIFY(writeScript(program, "echo $PPID > \"$(dirname \"$0\")/part\" && mv \"$(dirname \"$0\")/part\" \"$(dirname \"$0\")/started\"\n"));

    QtDesktopShell().startProgram(program);
    // The marker appears only after the script's rename, so by the time it exists the parent id
    // inside is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    // Detached: the program is no child of ours, so it outlives the copy that started it.
    const qint64 parent = readAll(marker).trimmed().toLongLong();
    QVERIFY(parent > 0);
    // A program started as our direct child would report our own pid as its parent.
    QVERIFY2(parent != QCoreApplication::applicationPid(), "the program was started as a child, not detached");
}

void QtDesktopShellTest::startProgramIsSilentWhenNothingStarts_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // No content is given, so no file is written and the path names nothing.
    QTest::newRow("missing file") << QStringLiteral("Tamrin.exe") << QByteArray();
    // The file is written without the execute bit; had it run anyway, it would create the .ran
    // file checked below.
    QTest::newRow("not executable") << QStringLiteral("notes.txt") << QByteArray("#!/bin/sh\ntouch \"$0.ran\"\n");
}

void QtDesktopShellTest::startProgramIsSilentWhenNothingStarts()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Neither an exception nor a message: the launcher just does nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // failOnWarning with a pattern matching everything makes any warning during this call fail the
    // test.
    QtDesktopShell().startProgram(path);
    QVERIFY(!QFile::exists(path + QStringLiteral(".ran")));
}

void QtDesktopShellTest::openWebAddressHandsTheAddressToTheDesktopOpener_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("handed");
    QTest::newRow("plain") << QStringLiteral("http://127.0.0.1:8123/search?q=linux")
                           << QByteArray("http://127.0.0.1:8123/search?q=linux");
    // Non-ASCII characters arrive as UTF-8 percent escapes and spaces as %20.
    QTest::newRow("space and non-ASCII") << QStringLiteral("http://127.0.0.1:8123/search?q=caf\u00e9 au lait")
                                         << QByteArray("http://127.0.0.1:8123/search?q=caf%C3%A9%20au%20lait");
    // An escape already in the address is kept as it is, not encoded a second time.
    QTest::newRow("percent kept") << QStringLiteral("http://127.0.0.1:8123/a%20b")
                                  << QByteArray("http://127.0.0.1:8123/a%20b");
}

void QtDesktopShellTest::openWebAddressHandsTheAddressToTheDesktopOpener()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, handed);
    const QString opened = openerDir_.filePath(QStringLiteral("opened"));
    // Removing the record first means its reappearance can only come from this call.
    QFile::remove(opened);

    QtDesktopShell().openWebAddress(address);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
    // The script ends each argument with a newline, so one line proves the address was handed over
    // as a single argument.
    QCOMPARE(readAll(opened), handed + '\n');
}

int main(int argc, char** argv)
{
    // Opening addresses needs a platform with the desktop's services, which
    // offscreen lacks; this one shows no window and listens on loopback only.
    qputenv("QT_QPA_PLATFORM", "vnc:addr=127.0.0.1:port=0");
    // The directory lives until main returns, which covers every test run inside qExec.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    QtDesktopShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtDesktopShellTest.moc"
