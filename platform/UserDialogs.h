#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace sorvanta {

// The program's modal message boxes, behind a seam so tests answer them.
class SORVANTA_PLATFORM_EXPORT UserDialogs {
public:
    // Out of line, so this library holds the type's one vtable and typeinfo.
    virtual ~UserDialogs();

    // "Information" box with one OK button.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // The error report: a critical box with the error's text.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A Yes/No question whose default button is No; true when the answer is Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // A file to read or to write, chosen by the user; empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                                 const QString& filter) = 0;

    // A folder chosen by the user, starting at `current`, with one more
    // button (`resetText`) that chooses no folder at all.
    struct FolderChoice {
        enum class Kind { Cancelled, Reset, Folder } kind = Kind::Cancelled;
        QString folder;
    };
    // One of `items`, starting at `current`; nullopt when cancelled.
    virtual std::optional<int> chooseItem(QWidget* parent, const QString& title, const QString& label,
                                          const QStringList& items, int current) = 0;
    virtual FolderChoice chooseFolder(QWidget* parent, const QString& title, const QString& current,
                                      const QString& resetText) = 0;
};

}  // namespace sorvanta
