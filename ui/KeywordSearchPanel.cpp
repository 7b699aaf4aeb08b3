#include "ui/KeywordSearchPanel.h"

#include "ui/EditLabel.h"
#include "ui/GradientButton.h"
#include "ui/MirroredPlaces.h"

#include <QCheckBox>
#include <QLineEdit>

namespace sorvanta {

namespace {

constexpr int PanelHeight = 38;

}  // namespace

KeywordSearchPanel::KeywordSearchPanel(QWidget* parent)
    : QFrame(parent),
      field_(new QLineEdit(this)),
      search_(new GradientButton(tr("Search Keyword(s)"), QIcon(QStringLiteral(":/buttons/search.svg")),
                                 GradientButton::green(), this)),
      position_(new QCheckBox(tr("Tab Bar Position = Bottom"), this))
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAccessibleName(tr("Keyword search"));
    setFixedHeight(PanelHeight);

    field_->setObjectName(QStringLiteral("LE_KeywordsSearch"));
    field_->setGeometry(112, 9, 285, 19);
    labelLeftOf(*field_, tr("Keyword(s) Search:"), 10, 92, 10);

    search_->setObjectName(QStringLiteral("Button_Search"));
    search_->setGeometry(434, 7, 144, 22);
    // Enter is the window's, so a focused button must not take it a second time.
    search_->setAutoDefault(false);
    search_->setEnabled(false);

    position_->setObjectName(QStringLiteral("CB_TabBarPosition"));
    placeGrowingLeft(*position_, QRect(616, 10, 161, 17), 777);
    // Right to left, the caption stands at the right edge and the box at the left.
    new MirroredPlaces(*this, findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace sorvanta
