#include "platform/QtUserDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>

namespace sorvanta {

void QtUserDialogs::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QStringLiteral("Information"), text, QMessageBox::Ok);
}

void QtUserDialogs::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool QtUserDialogs::question(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

UserDialogs::SaveChoice QtUserDialogs::saveFile(QWidget* parent, const QString& caption,
                                                const QString& suggestedPath, const QStringList& filters)
{
    QString picked = filters.value(0);
    const QString path = QFileDialog::getSaveFileName(parent, caption, suggestedPath,
                                                      filters.join(QStringLiteral(";;")), &picked);
    return {path, int(std::max<qsizetype>(0, filters.indexOf(picked)))};
}

}  // namespace sorvanta
