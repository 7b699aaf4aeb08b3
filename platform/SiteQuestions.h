#pragma once

#include "platform/PlatformExport.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace sorvanta {

class UserDialogs;

// Yes/No questions a site raises (a bad certificate, a permission), asked
// once per key and answered from memory until the program ends. A question
// asked again while its box is open waits for that box's answer.
class SORVANTA_PLATFORM_EXPORT SiteQuestions {
public:
    SiteQuestions(UserDialogs& dialogs, QWidget& parent) : dialogs_(dialogs), parent_(parent) {}

    void ask(const QString& key, const QString& text, const std::function<void(bool)>& answer);

private:
    UserDialogs& dialogs_;
    QWidget& parent_;
    QHash<QString, bool> answers_;
    QHash<QString, QList<std::function<void(bool)>>> waiting_;
};

}  // namespace sorvanta
