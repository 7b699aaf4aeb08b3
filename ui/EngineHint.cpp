#include "ui/EngineHint.h"

#include "core/EngineKeywords.h"
#include "core/TabTable.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace sorvanta {

namespace {

constexpr int Margin = 4;

}  // namespace

EngineHint::EngineHint(QLineEdit& field, const TabTable& tabs) : QLabel(&field), field_(field), tabs_(tabs)
{
    setObjectName(QStringLiteral("EngineHint"));
    setStyleSheet(QStringLiteral("color: palette(mid); background: palette(base);"));
    hide();
    connect(&field, &QLineEdit::textChanged, this, &EngineHint::follow);
}

void EngineHint::follow(const QString& text)
{
    const int tab = leadingKeywordTab(text, tabs_.keywords());
    if (tab < 0) {
        hide();
        field_.setTextMargins(0, 0, 0, 0);
        return;
    }
    setText(tabs_.caption(tab));
    //: %1 is the caption of the tab whose engine the search will use.
    setAccessibleName(tr("Search with %1").arg(tabs_.caption(tab)));
    place();
    show();
    // The typed text stops short of the caption rather than running under it.
    const int room = width() + Margin;
    if (field_.layoutDirection() == Qt::RightToLeft)
        field_.setTextMargins(room, 0, 0, 0);
    else
        field_.setTextMargins(0, 0, room, 0);
}

void EngineHint::place()
{
    adjustSize();
    const int w = std::min(width(), field_.width() / 2);
    // At the field's trailing edge: the right, or the left when it runs right to left.
    const QRect trailing(field_.width() - w - Margin, (field_.height() - height()) / 2, w, height());
    setGeometry(QStyle::visualRect(field_.layoutDirection(), field_.rect(), trailing));
}

}  // namespace sorvanta
