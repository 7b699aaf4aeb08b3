#pragma once

#include "platform/UserDialogs.h"

#include <QList>
#include <QStringList>

// Answers every message box at once and keeps its text. Questions take the
// next of `answers`, then `answerYes`; file choosers the next of `files`
// (cancelled when none is left), folder choosers the next of `folders`.
class RecordingDialogs : public sorvanta::UserDialogs {
public:
    QStringList informations;
    QStringList errors;
    QStringList questions;
    QList<bool> answers;
    bool answerYes = false;
    QStringList fileTitles;
    QStringList files;
    QList<FolderChoice> folders;  // cancelled when none is left
    QList<std::optional<int>> items;  // cancelled when none is left
    QStringList itemLists;            // the items each chooser offered, joined by "|"
    QStringList folderTitles;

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

    std::optional<int> chooseItem(QWidget*, const QString&, const QString&, const QStringList& offered, int) override
    {
        itemLists << offered.join(u'|');
        return items.isEmpty() ? std::nullopt : items.takeFirst();
    }
    FolderChoice chooseFolder(QWidget*, const QString& title, const QString&, const QString&) override
    {
        folderTitles << title;
        return folders.isEmpty() ? FolderChoice{} : folders.takeFirst();
    }

private:
    QString chooseFile(const QString& title)
    {
        fileTitles << title;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};
