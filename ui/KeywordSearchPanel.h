#pragma once

#include <QFrame>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace sorvanta {

// The strip above the tab bar: the keyword field with its caption, the Search
// button and the tab bar position box, at their classic places.
class KeywordSearchPanel : public QFrame {
    Q_OBJECT
public:
    explicit KeywordSearchPanel(QWidget* parent = nullptr);

    QLineEdit& field() { return *field_; }
    QPushButton& searchButton() { return *search_; }
    QCheckBox& positionBox() { return *position_; }

private:
    QLineEdit* field_;
    QPushButton* search_;
    QCheckBox* position_;
};

}  // namespace sorvanta
