#pragma once

#include "platform/UserDialogs.h"

#include <QList>
#include <QStringList>

// Answers every message box at once and keeps its text. Questions take the
// next of `answers`, then `answerYes`; file choosers the next of `files`
// (cancelled when none is left).
class RecordingDialogs : public sorvanta::UserDialogs {
public:
    QStringList informations;
    QStringList errors;
    QStringList questions;
    QList<bool> answers;
    bool answerYes = false;
    QStringList fileTitles;
    QStringList files;

    void information(QWidget*, const QString& text) override { informations << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    bool question(QWidget*, const QString& text) override
    {
        questions << text;
        return answers.isEmpty() ? answerYes : answers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& title, const QString&) override { return chooseFile(title); }
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return chooseFile(title);
    }

private:
    QString chooseFile(const QString& title)
    {
        fileTitles << title;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};
