#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace sorvanta {

// The program's modal message boxes, behind a seam so tests answer them.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // "Information" box with one OK button.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // The error report: a critical box with the error's text.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A Yes/No question with No as the default; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;

    // Where to save a file: the path chosen and which of `filters` was picked,
    // or an empty path when the user cancels.
    struct SaveChoice {
        QString path;
        int filter = 0;
    };
    virtual SaveChoice saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                const QStringList& filters) = 0;
};

}  // namespace sorvanta
