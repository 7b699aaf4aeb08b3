/*
 * Declares the Qt-backed UserDialogs: message boxes from QMessageBox, file and folder choices from
 * QFileDialog, and item choice from QInputDialog. Each call is modal and returns the user's answer
 * directly. A test can pass another UserDialogs in its place.
 */
#pragma once

#include "platform/PlatformExport.h"
#include "platform/UserDialogs.h"

namespace sorvanta {

// The program's message boxes as real modal Qt message boxes.
class SORVANTA_PLATFORM_EXPORT QtUserDialogs : public UserDialogs {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedName,
                         const QString& filter) override;
    std::optional<int> chooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                                  int current) override;
    FolderChoice chooseFolder(QWidget* parent, const QString& title, const QString& current,
                              const QString& resetText) override;
};

}  // namespace sorvanta
