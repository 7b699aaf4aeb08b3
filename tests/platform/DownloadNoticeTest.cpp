/*
 * Checks the download notice at each stage: hidden at first, then shown with its text and one
 * button for the stage. A running download offers Cancel, a saved file offers Open folder, and a
 * failure offers neither. A click sends the matching signal, and Open folder carries the folder
 * taken from the saved file's path.
 */
#include "platform/DownloadNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using sorvanta::DownloadNotice;

class DownloadNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void eachStageOffersItsButton_data()
    {
        QTest::addColumn<int>("stage");  // 0 running, 1 saved, 2 failed
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("openFolder");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("running") << 0 << "Downloading \"a.pdf\"… 40%" << false << true;
        QTest::newRow("saved") << 1 << "Saved \"a.pdf\" in /home/u/Downloads" << true << false;
        QTest::newRow("failed") << 2 << "Download of \"a.pdf\" failed: it was cancelled" << false << false;
    }
    void eachStageOffersItsButton()
    {
        QFETCH(int, stage);
        QFETCH(QString, text);
        QFETCH(bool, openFolder);
        QFETCH(bool, cancel);
        QWidget window;
        // The notice is a child of the window and is deleted with it; it is only visible once the
        // window is shown.
        auto* notice = new DownloadNotice(&window);
        window.show();
        QVERIFY(!notice->isVisible());
        // Each stage comes after a running one, as downloads go.
        notice->showProgress("Downloading \"a.pdf\"…");
        if (stage == 0)
            notice->showProgress(text);
        else if (stage == 1)
            notice->showSaved("/home/u/Downloads/a.pdf");
        else
            notice->showFailed(text);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel*>("DownloadText")->text(), text);
        auto* openButton = notice->findChild<QPushButton*>("OpenDownloadFolder");
        auto* cancelButton = notice->findChild<QPushButton*>("CancelDownload");
        QCOMPARE(openButton->isVisible(), openFolder);
        QCOMPARE(cancelButton->isVisible(), cancel);

        QSignalSpy folders(notice, &DownloadNotice::openFolderRequested);
        QSignalSpy cancels(notice, &DownloadNotice::cancelRequested);
        if (openFolder)
            QTest::mouseClick(openButton, Qt::LeftButton);
        if (cancel)
            QTest::mouseClick(cancelButton, Qt::LeftButton);
        QCOMPARE(folders.size(), openFolder ? 1 : 0);
        if (openFolder)
            QCOMPARE(folders.first().first().toString(), QStringLiteral("/home/u/Downloads"));
        QCOMPARE(cancels.size(), cancel ? 1 : 0);
    }
};

QTEST_MAIN(DownloadNoticeTest)
#include "DownloadNoticeTest.moc"
