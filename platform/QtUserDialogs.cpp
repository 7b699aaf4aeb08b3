#include "platform/QtUserDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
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
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtUserDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                                    const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(suggestedName), filter);
}

}  // namespace sorvanta
