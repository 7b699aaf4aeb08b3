#include "platform/QtUserDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using sorvanta::QtUserDialogs;

namespace {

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
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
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
    const SeenBox seen = showAndRead([](QtUserDialogs& d) { d.error(nullptr, "Unable to write to /x/Tamrin.ini"); });
    QCOMPARE(seen.text, QStringLiteral("Unable to write to /x/Tamrin.ini"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtUserDialogsTest::questionDefaultsToNo_data()
{
    QTest::addColumn<int>("press");  // 0: Enter on the default button
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter") << 0 << false;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
}

void QtUserDialogsTest::questionDefaultsToNo()
{
    QFETCH(int, press);
    QFETCH(bool, answer);
    QString text;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        buttons = box->standardButtons();
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    QtUserDialogs dialogs;
    QCOMPARE(dialogs.question(nullptr, QStringLiteral("Remove it?")), answer);
    QCOMPARE(text, QStringLiteral("Remove it?"));
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
}

QTEST_MAIN(QtUserDialogsTest)
#include "QtUserDialogsTest.moc"
