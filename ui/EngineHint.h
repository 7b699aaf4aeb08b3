#pragma once

#include <QLabel>

class QLineEdit;

namespace sorvanta {

class TabTable;

// A small caption at the keyword field's right edge naming the engine a
// search will use while the field's first word is an engine keyword.
class EngineHint : public QLabel {
    Q_OBJECT
public:
    EngineHint(QLineEdit& field, const TabTable& tabs);

private:
    void follow(const QString& text);
    void place();

    QLineEdit& field_;
    const TabTable& tabs_;
};

}  // namespace sorvanta
