/*
 * Shows each dialog through Qt's static convenience functions, titled with the application's
 * display name except for the information box. chooseFolder alone builds its dialog by hand, so it
 * can add a reset button that ends the dialog with its own result code.
 */
#include "platform/QtUserDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QMessageBox>

namespace sorvanta {

void QtUserDialogs::information(QWidget* parent, const QString& text)
{
    //: The title of a message box that tells something.
    QMessageBox::information(parent, QCoreApplication::translate("sorvanta::QtUserDialogs", "Information"), text,
                             QMessageBox::Ok);
}

void QtUserDialogs::error(QWidget* parent, const QString& text)
{
    // Also in the terminal or the session's log, where it outlasts the box.
    qWarning().noquote() << QGuiApplication::applicationDisplayName() + QStringLiteral(": ") + text;
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool QtUserDialogs::question(QWidget* parent, const QString& text)
{
    // The default button is No, so pressing Enter alone answers No.
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtUserDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    // Always starts in the home folder; cancelling returns an empty string.
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                                    const QString& filter)
{
    // The suggested name is placed in the home folder, so report.txt starts as ~/report.txt.
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(suggestedName), filter);
}

std::optional<int> QtUserDialogs::chooseItem(QWidget* parent, const QString& title, const QString& label,
                                             const QStringList& items, int current)
{
    bool chosen = false;
    // false makes the list uneditable, so the text is always one of items.
    const QString item = QInputDialog::getItem(parent, title, label, items, current, false, &chosen);
    if (!chosen)
        return std::nullopt;
    // indexOf gives the first match, so with duplicate items the earlier one's index is returned.
    return int(items.indexOf(item));
}

UserDialogs::FolderChoice QtUserDialogs::chooseFolder(QWidget* parent, const QString& title, const QString& current,
                                                      const QString& resetText)
{
    // Qt's own dialog, as only it takes a button of ours.
    QFileDialog dialog(parent, title, current.isEmpty() ? QDir::homePath() : current);
    dialog.setFileMode(QFileDialog::Directory);
    // Not native, so dialog.layout() is Qt's own grid, which the button can join.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // 2 differs from QDialog's Rejected (0) and Accepted (1).
    constexpr int resetCode = 2;
    auto* reset = new QPushButton(resetText, &dialog);
    QObject::connect(reset, &QPushButton::clicked, &dialog, [&dialog] { static_cast<QDialog&>(dialog).done(resetCode); });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(reset, grid->rowCount(), 0, 1, grid->columnCount());
    const int result = dialog.exec();
    if (result == resetCode)
        return {FolderChoice::Kind::Reset, {}};
    // Cancel, or acceptance with no selection, gives the default choice, Kind::Cancelled.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {FolderChoice::Kind::Folder, dialog.selectedFiles().constFirst()};
}

}  // namespace sorvanta
