/*
 * Tests freeDownloadPath and downloadFolderProblem. freeDownloadPath puts a suggested download
 * name into a folder, keeps only its last path part, and adds " (n)" with the lowest free n when
 * the name is taken. downloadFolderProblem creates a missing folder and returns an empty string
 * when the folder can be used, or the reason when it cannot.
 */
#include "core/DownloadName.h"

#include "FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using sorvanta::freeDownloadPath;

class DownloadNameTest : public QObject {
    Q_OBJECT
private slots:
    void picksAFreeName_data();
    void picksAFreeName();
    void folderProblems_data();
    void folderProblems();
};

void DownloadNameTest::picksAFreeName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList() << "report.pdf" << "report.pdf";
    QTest::newRow("taken once") << QStringList{"report.pdf"} << "report.pdf" << "report (1).pdf";
    QTest::newRow("taken twice") << QStringList{"report.pdf", "report (1).pdf"} << "report.pdf" << "report (2).pdf";
    // Numbering takes the lowest free number, not one past the highest.
    QTest::newRow("a gap is reused") << QStringList{"report.pdf", "report (2).pdf"} << "report.pdf" << "report (1).pdf";
    QTest::newRow("no extension") << QStringList{"README"} << "README" << "README (1)";
    // ".tar.gz" stays together after the number, while in "v1.2.zip" only ".zip" follows it.
    QTest::newRow("tar archive") << QStringList{"src.tar.gz"} << "src.tar.gz" << "src (1).tar.gz";
    QTest::newRow("dotted name") << QStringList{"v1.2.zip"} << "v1.2.zip" << "v1.2 (1).zip";
    // A leading dot belongs to the name, so the number goes at the end.
    QTest::newRow("hidden file") << QStringList{".profile"} << ".profile" << ".profile (1)";
    // Names ending in a slash are made as folders, and a folder holding the name counts as taken.
    QTest::newRow("a folder takes the name") << QStringList{"data/"} << "data" << "data (1)";
    QTest::newRow("folder parts dropped") << QStringList() << "../../etc/passwd" << "passwd";
    // Backslashes split path parts just as slashes do, so only the last part is kept.
    QTest::newRow("backslash parts dropped") << QStringList() << "..\\evil.exe" << "evil.exe";
    // An empty name, or one made only of dots, becomes "download".
    QTest::newRow("empty") << QStringList() << "" << "download";
    QTest::newRow("dots alone") << QStringList() << ".." << "download";
}

void DownloadNameTest::picksAFreeName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, suggested);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString& name : existing) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
        else
            sorvanta::test::writeBytes(folder.filePath(name), "x");
    }
    QCOMPARE(freeDownloadPath(folder.path(), suggested), folder.filePath(expected));
}

void DownloadNameTest::folderProblems_data()
{
    QTest::addColumn<QString>("folder");  // under a fresh directory holding a file "taken"
    QTest::addColumn<QString>("problem");
    QTest::newRow("existing") << "" << "";
    // Missing nested folders are created, so an empty problem also means the folder now exists.
    QTest::newRow("missing, made") << "new/inner" << "";
    QTest::newRow("a file") << "taken" << "Not a directory";
    QTest::newRow("under a file") << "taken/inner" << "Not a directory";
}

void DownloadNameTest::folderProblems()
{
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    QTemporaryDir root;
    sorvanta::test::writeBytes(root.filePath("taken"), "x");
    const QString path = folder.isEmpty() ? root.path() : root.filePath(folder);
    QCOMPARE(sorvanta::downloadFolderProblem(path), problem);
    if (problem.isEmpty()) {
        QVERIFY(QFileInfo(path).isDir());
        // The probe leaves nothing behind.
        QStringList left = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The root row lists the file "taken", which the probe did not create.
        left.removeOne("taken");
        QCOMPARE(left, QStringList());
    }
}

QTEST_GUILESS_MAIN(DownloadNameTest)
#include "DownloadNameTest.moc"
