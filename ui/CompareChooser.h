#pragma once

#include "core/CompareChoice.h"

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;
class QListWidgetItem;

namespace sorvanta {

// "Compare…": the engines as a checkable list, two to four of them to search
// side by side. OK waits for a full choice; a fifth engine cannot be checked.
class CompareChooser : public QDialog {
    Q_OBJECT
public:
    CompareChooser(const QStringList& captions, CompareChoice choice, QWidget* parent);

    // The checked tabs in bar order.
    QList<int> positions() const { return choice_.positions(); }

private:
    void itemChanged(QListWidgetItem* item);
    void showChoice();

    CompareChoice choice_;
    QListWidget* engines_;
    QDialogButtonBox* buttons_;
};

}  // namespace sorvanta
