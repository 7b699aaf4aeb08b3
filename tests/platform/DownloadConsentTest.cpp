/*
 * Checks how DownloadConsent decides each download from its host, file name and whether the user
 * started it. Downloads the user started pass without a question. A page's first download from a
 * host asks about that file. The next one from that host asks once about several files, and that
 * answer holds for every later page download from it. RecordingDialogs hands out the queued
 * answers in order and records each question asked, so each row compares both the questions and
 * the yes/no results.
 */
#include "platform/DownloadConsent.h"

#include "ui/RecordingDialogs.h"

#include <QTest>
#include <QWidget>

using sorvanta::DownloadConsent;

class DownloadConsentTest : public QObject {
    Q_OBJECT
private slots:
    // Each download: "<host> <file> <user|page>".
    void pageStartedDownloadsAreAsked_data()
    {
        QTest::addColumn<QStringList>("downloads");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QList<bool>>("saved");
        const QString oneA = "a.example wants to download %1. Save it?";
        const QString severalA = "a.example wants to download several files. Save them?";
        QTest::newRow("the user's saves unasked")
            << QStringList{"a.example x.zip user", "a.example y.zip user"} << QList<bool>{} << QStringList{}
            << QList<bool>{true, true};
        QTest::newRow("the first by itself, Yes") << QStringList{"a.example x.zip page"} << QList<bool>{true}
                                                  << QStringList{oneA.arg("x.zip")} << QList<bool>{true};
        QTest::newRow("the first by itself, No") << QStringList{"a.example x.zip page"} << QList<bool>{false}
                                                 << QStringList{oneA.arg("x.zip")} << QList<bool>{false};
        // x.zip is refused, then the several-files question is answered Yes, so z.zip is saved
        // without being asked.
        QTest::newRow("several asked once, Yes held")
            << QStringList{"a.example x.zip page", "a.example y.zip page", "a.example z.zip page"}
            << QList<bool>{false, true} << QStringList{oneA.arg("x.zip"), severalA} << QList<bool>{false, true, true};
        QTest::newRow("several asked once, No held")
            << QStringList{"a.example x.zip page", "a.example y.zip page", "a.example z.zip page"}
            << QList<bool>{true, false} << QStringList{oneA.arg("x.zip"), severalA} << QList<bool>{true, false, false};
        // The site's held No does not block the file the user started.
        QTest::newRow("the user's saves after the site's No")
            << QStringList{"a.example x.zip page", "a.example y.zip page", "a.example z.zip user"}
            << QList<bool>{true, false} << QStringList{oneA.arg("x.zip"), severalA} << QList<bool>{true, false, true};
        QTest::newRow("each site is asked apart")
            << QStringList{"a.example x.zip page", "b.example y.zip page"} << QList<bool>{true, false}
            << QStringList{oneA.arg("x.zip"), "b.example wants to download y.zip. Save it?"}
            << QList<bool>{true, false};
    }
    void pageStartedDownloadsAreAsked()
    {
        QFETCH(QStringList, downloads);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QList<bool>, saved);
        RecordingDialogs dialogs;
        dialogs.answers = answers;
        QWidget parent;
        DownloadConsent consent(dialogs, parent);
        QList<bool> got;
        for (const QString& download : downloads) {
            const QStringList word = download.split(' ');
            // The third word picks whether the user started the download; any word but "user"
            // counts as started by the page.
            got << consent.allows(word[0], word[1], word[2] == "user");
        }
        QCOMPARE(dialogs.questions, questions);
        QCOMPARE(got, saved);
    }

    void oneStartedWhileTheBoxIsOpenIsRefusedUnasked()
    {
        // The box runs its own event loop, in which the page starts more.
        struct NestedDialogs : RecordingDialogs {
            std::function<void()> whileOpen;
            bool question(QWidget* parent, const QString& text) override
            {
                // std::exchange clears the hook before it runs, so the inner question for
                // b.example does not run it again.
                if (auto inner = std::exchange(whileOpen, nullptr))
                    inner();
                return RecordingDialogs::question(parent, text);
            }
        } dialogs;
        // Each question in this test is answered Yes.
        dialogs.answerYes = true;
        QWidget parent;
        DownloadConsent consent(dialogs, parent);
        QList<bool> inner;
        dialogs.whileOpen = [&] {
            // a.example already has a box open, so y.zip is refused unasked; b.example has none,
            // so it is asked and saved.
            inner << consent.allows("a.example", "y.zip", false) << consent.allows("b.example", "z.zip", false);
        };
        QVERIFY(consent.allows("a.example", "x.zip", false));
        QCOMPARE(inner, (QList<bool>{false, true}));
        // The inner question is recorded first because the outer question records its text only
        // after the hook returns.
        QCOMPARE(dialogs.questions, (QStringList{"b.example wants to download z.zip. Save it?",
                                                 "a.example wants to download x.zip. Save it?"}));
        // The refused one counted: the site has started several.
        QVERIFY(consent.allows("a.example", "w.zip", false));
        QCOMPARE(dialogs.questions.last(), "a.example wants to download several files. Save them?");
    }
};

QTEST_MAIN(DownloadConsentTest)
#include "DownloadConsentTest.moc"
