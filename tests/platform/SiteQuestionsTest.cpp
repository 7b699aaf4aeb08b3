/*
 * Checks that SiteQuestions asks the user once per key and gives every later ask the same answer.
 * RecordingDialogs sets the reply through answerYes and records each question shown, and the
 * callbacks collect the answers in order. A second test opens a nested ask for the same key while
 * the box is still open and checks it waits for the outer answer.
 */
#include "platform/SiteQuestions.h"

#include "ui/RecordingDialogs.h"

#include <QTest>
#include <QWidget>

using sorvanta::SiteQuestions;

class SiteQuestionsTest : public QObject {
    Q_OBJECT
private slots:
    void answerHoldsForItsKeyOnly_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void answerHoldsForItsKeyOnly()
    {
        QFETCH(bool, yes);
        RecordingDialogs dialogs;
        dialogs.answerYes = yes;
        QWidget parent;
        SiteQuestions questions(dialogs, parent);
        QList<bool> answers;
        const auto note = [&answers](bool answer) { answers << answer; };

        questions.ask("a.example", "Trust a?", note);
        // Flipping the reply shows whether the second ask of a.example reuses the first answer
        // instead of asking again.
        dialogs.answerYes = !yes;
        questions.ask("a.example", "Trust a?", note);
        questions.ask("b.example", "Trust b?", note);

        // Only two boxes: a.example was asked once, b.example once.
        QCOMPARE(dialogs.questions, (QStringList{"Trust a?", "Trust b?"}));
        QCOMPARE(answers, (QList<bool>{yes, yes, !yes}));
    }

    void askingAgainWhileTheBoxIsOpenWaitsForItsAnswer()
    {
        // The box runs its own event loop, in which the site can ask again.
        struct NestedDialogs : RecordingDialogs {
            std::function<void()> whileOpen;
            bool question(QWidget* parent, const QString& text) override
            {
                // std::exchange empties whileOpen before running it, so the nested ask does not
                // trigger itself again.
                if (auto inner = std::exchange(whileOpen, nullptr))
                    inner();
                return RecordingDialogs::question(parent, text);
            }
        } dialogs;
        dialogs.answerYes = true;
        QWidget parent;
        SiteQuestions questions(dialogs, parent);
        QStringList answers;
        dialogs.whileOpen = [&] { questions.ask("a", "Trust a?", [&](bool y) { answers << QString("inner %1").arg(y); }); };
        questions.ask("a", "Trust a?", [&](bool y) { answers << QString("outer %1").arg(y); });

        QCOMPARE(dialogs.questions.size(), 1);
        // The inner ask opens no box and gets the outer answer after the outer callback has run.
        QCOMPARE(answers, (QStringList{"outer 1", "inner 1"}));
    }
};

QTEST_MAIN(SiteQuestionsTest)
#include "SiteQuestionsTest.moc"
