#pragma once

#include "platform/UserDialogs.h"

namespace sorvanta {

// The program's message boxes as real modal Qt message boxes.
class QtUserDialogs : public UserDialogs {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
    SaveChoice saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                        const QStringList& filters) override;
};

}  // namespace sorvanta
