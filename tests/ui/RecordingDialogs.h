#pragma once

#include "platform/UserDialogs.h"

#include <QStringList>

// Answers every message box at once, each question with `answerYes`, and keeps its text.
class RecordingDialogs : public sorvanta::UserDialogs {
public:
    QStringList informations;
    QStringList errors;
    QStringList questions;
    bool answerYes = false;  // to every question
    QStringList saveCaptions;
    SaveChoice saveAnswer;  // to every save question

    void information(QWidget*, const QString& text) override { informations << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    bool question(QWidget*, const QString& text) override
    {
        questions << text;
        return answerYes;
    }
    SaveChoice saveFile(QWidget*, const QString& caption, const QString&, const QStringList&) override
    {
        saveCaptions << caption;
        return saveAnswer;
    }
};
