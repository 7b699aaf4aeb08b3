/*
 * Shows the engines as a checkable list and keeps a CompareChoice in step with it. Each tick goes
 * to the choice, and the list is then redrawn from it. The choice decides which rows stay checked
 * or can be checked, and whether OK is enabled.
 */
#include "ui/CompareChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace sorvanta {

CompareChooser::CompareChooser(const QStringList& captions, CompareChoice choice, QWidget* parent)
    : QDialog(parent),
      choice_(std::move(choice)),
      engines_(new QListWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("CompareChooser"));
    setWindowTitle(tr("Compare Engines"));
    auto* prompt = new QLabel(tr("Search the keywords with two to four engines, side by side:"), this);
    prompt->setBuddy(engines_);
    engines_->setObjectName(QStringLiteral("CompareEngines"));
    engines_->setAccessibleName(tr("Engines to compare"));
    for (const QString& caption : captions) {
        auto* item = new QListWidgetItem(caption, engines_);
        // Items start with no check state; showChoice gives each one its state from the choice.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
    //: The chooser's confirm button: search the ticked engines side by side.
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Compare"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(engines_);
    layout->addWidget(buttons_);
    // Drawn before itemChanged is connected, so the first drawing reaches the choice only through
    // its own constructor.
    showChoice();

    connect(engines_, &QListWidget::itemChanged, this, &CompareChooser::itemChanged);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CompareChooser::itemChanged(QListWidgetItem* item)
{
    // The list's row is the choice's position, since items were added in the order of captions.
    choice_.setChecked(engines_->row(item), item->checkState() == Qt::Checked);
    showChoice();
}

void CompareChooser::showChoice()
{
    // The list shows the choice as it stands, a refused fifth engine unchecked again.
    const QSignalBlocker quiet(engines_);
    for (int row = 0; row < engines_->count(); ++row) {
        QListWidgetItem* item = engines_->item(row);
        item->setCheckState(choice_.isChecked(row) ? Qt::Checked : Qt::Unchecked);
        const Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        // A row the choice cannot take stays checkable in its flags but is disabled, so it cannot
        // be ticked.
        item->setFlags(choice_.canCheck(row) ? flags | Qt::ItemIsEnabled : flags);
    }
    // OK follows isComplete after each change, so the dialog can only be accepted with a complete
    // choice.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(choice_.isComplete());
}

}  // namespace sorvanta
