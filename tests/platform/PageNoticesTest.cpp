/*
 * Checks the two page notices. The popup notice shows the last site blocked, and its button names
 * that site; a click sends allowRequested with the site and hides the notice. The stopped notice
 * shows the text it is given and sends reloadRequested from its reload button.
 */
#include "platform/PageStoppedNotice.h"
#include "platform/PopupNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using sorvanta::PageStoppedNotice;
using sorvanta::PopupNotice;

class PageNoticesTest : public QObject {
    Q_OBJECT
private slots:
    void popupNoticeAllowsTheSiteItNames()
    {
        QWidget window;
        // The window owns the notice and deletes it.
        auto* notice = new PopupNotice(&window);
        window.show();
        QVERIFY(!notice->isVisible());
        notice->showBlocked("a.example");
        // A second block replaces the first site in both the text and the button.
        notice->showBlocked("b.example");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel*>("PopupText")->text(), "Popup blocked: b.example");
        auto* allow = notice->findChild<QPushButton*>("AllowPopups");
        QCOMPARE(allow->text(), "Allow popups from b.example");
        QSignalSpy allowed(notice, &PopupNotice::allowRequested);
        QTest::mouseClick(allow, Qt::LeftButton);
        QCOMPARE(allowed.size(), 1);
        QCOMPARE(allowed[0][0].toString(), "b.example");
        // Allowing also hides the notice.
        QVERIFY(!notice->isVisible());
    }

    void stoppedNoticeSaysWhyAndReloads()
    {
        QWidget window;
        auto* notice = new PageStoppedNotice(&window);
        window.show();
        QVERIFY(!notice->isVisible());
        notice->showStop("The page stopped: its process crashed");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel*>("PageStoppedText")->text(), "The page stopped: its process crashed");
        QSignalSpy reload(notice, &PageStoppedNotice::reloadRequested);
        QTest::mouseClick(notice->findChild<QPushButton*>("ReloadStoppedPage"), Qt::LeftButton);
        // Only the signal is checked here, not whether the notice hides.
        QCOMPARE(reload.size(), 1);
    }
};

QTEST_MAIN(PageNoticesTest)
#include "PageNoticesTest.moc"
