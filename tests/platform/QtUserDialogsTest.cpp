/*
 * Checks how QtUserDialogs builds its message boxes by inspecting each one while it is modal. A
 * zero-delay timer is queued before the dialog call; it fires inside the box's own event loop,
 * reads the active modal widget and closes it, so the blocking call returns and the recorded
 * fields can be compared. The error case also expects a warning naming the application, and the
 * question case checks the default button and the answer for both Enter and a click on Yes.
 */
#include "platform/QtUserDialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using sorvanta::QtUserDialogs;

namespace {

// Holds the defaults when no box was found, so every comparison made on it then fails.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Shows a box through the dialogs, notes what it looked like and closes it.
SeenBox showAndRead(const std::function<void(QtUserDialogs&)>& show)
{
    SeenBox seen;
    // The timer only fires once the box's modal loop processes events; seen is captured by
    // reference, which holds because show() blocks until the box is closed.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box active the callback does nothing and seen keeps its defaults.
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Accepting ends the box's event loop, which lets the dialog call and this helper return.
        box->accept();
    });
    QtUserDialogs dialogs;
    show(dialogs);
    return seen;
}

}  // namespace

class QtUserDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void informationHasItsTitleAndOneOkButton();
    void errorIsACriticalBoxWithTheText();
    void questionDefaultsToNo_data();
    void questionDefaultsToNo();
};

void QtUserDialogsTest::informationHasItsTitleAndOneOkButton()
{
    const SeenBox seen = showAndRead([](QtUserDialogs& d) { d.information(nullptr, "You have no TABS configured !"); });
    QCOMPARE(seen.title, QStringLiteral("Information"));
    QCOMPARE(seen.text, QStringLiteral("You have no TABS configured !"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtUserDialogsTest::errorIsACriticalBoxWithTheText()
{
    // error() also logs the text prefixed with the display name; ignoreMessage both hides that
    // warning and fails the test if it never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QGuiApplication::applicationDisplayName() + ": Unable to write to /x/Tamrin.ini"));
    const SeenBox seen = showAndRead([](QtUserDialogs& d) { d.error(nullptr, "Unable to write to /x/Tamrin.ini"); });
    QCOMPARE(seen.text, QStringLiteral("Unable to write to /x/Tamrin.ini"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtUserDialogsTest::questionDefaultsToNo_data()
{
    QTest::addColumn<bool>("pressYes");  // else Enter takes the default button
    QTest::newRow("Enter") << false;
    QTest::newRow("Yes") << true;
}

void QtUserDialogsTest::questionDefaultsToNo()
{
    QFETCH(bool, pressYes);
    QMessageBox::StandardButtons buttons;
    bool defaultIsNo = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        buttons = box->standardButtons();
        // defaultButton() returns a QPushButton and button() a QAbstractButton, so one side is
        // cast to compare the pointers.
        defaultIsNo = box->defaultButton() == static_cast<QAbstractButton*>(box->button(QMessageBox::No));
        if (pressYes)
            box->button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    QtUserDialogs dialogs;
    const bool answer = dialogs.question(nullptr, QStringLiteral("Keep it anyway?"));
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(defaultIsNo);
    // The answer is true only in the row that clicked Yes, so Enter landing on No is confirmed
    // twice.
    QCOMPARE(answer, pressYes);
}

QTEST_MAIN(QtUserDialogsTest)
#include "QtUserDialogsTest.moc"
