/*
 * Wires the find field, the Enter and Esc keys and the close button to findRequested, and shows
 * the page's answer through showResult. The bar sits in the holder over the area's top corner, so
 * it watches the area for resizes and moves and places itself again while visible.
 */
#include "platform/FindBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace sorvanta {

namespace {
// The widest the bar gets; a narrower area gives it the area's own width.
constexpr int BarWidth = 340;
const QColor NotFoundTint(255, 214, 214);
}  // namespace

FindBar::FindBar(QWidget& area, QWidget& holder)
    : QFrame(&holder),
      area_(area),
      field_(new QLineEdit(this)),
      count_(new QLabel(this))
{
    setObjectName(QStringLiteral("FindBar"));
    setAccessibleName(tr("Find bar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);

    field_->setObjectName(QStringLiteral("FindField"));
    field_->setAccessibleName(tr("Find in page"));
    field_->setPlaceholderText(tr("Find in page"));
    count_->setObjectName(QStringLiteral("FindCount"));
    count_->setAccessibleName(tr("Matches", "found in the page"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("FindClose"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setAccessibleName(tr("Close find bar"));
    close->setToolTip(tr("Close (Esc)"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->addWidget(field_, 1);
    row->addWidget(count_);
    row->addWidget(close);

    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Emptying the field resets the count and tint here rather than waiting on an answer.
        if (text.isEmpty())
            showResult(0, 0);
        emit findRequested(text, false);
    });
    connect(close, &QToolButton::clicked, this, &FindBar::dismiss);
    const auto onBar = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        // The keys act only while the focus is in the bar, so Enter and Esc in the page are left
        // to it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    onBar(QKeySequence(Qt::Key_Return), [this] { findNext(false); });
    onBar(QKeySequence(Qt::Key_Enter), [this] { findNext(false); });
    onBar(QKeySequence(Qt::SHIFT | Qt::Key_Return), [this] { findNext(true); });
    onBar(QKeySequence(Qt::SHIFT | Qt::Key_Enter), [this] { findNext(true); });
    onBar(QKeySequence(Qt::Key_Escape), [this] { dismiss(); });

    area_.installEventFilter(this);
    hide();
}

void FindBar::open()
{
    place();
    show();
    raise();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    // Reopening with text in the field searches it again, as closing cleared the highlights.
    if (!field_->text().isEmpty())
        emit findRequested(field_->text(), false);
}

bool FindBar::dismiss()
{
    if (!isVisible())
        return false;
    hide();
    emit findRequested(QString(), false);
    area_.setFocus(Qt::OtherFocusReason);
    return true;
}

void FindBar::findNext(bool backward)
{
    if (isVisible() && !field_->text().isEmpty())
        emit findRequested(field_->text(), backward);
}

void FindBar::showResult(int active, int total)
{
    // Not found needs a non-empty field: (0, 0) after typing xyz shows Not found and a tinted
    // field, (3, 17) shows 3 of 17, and an empty field shows nothing.
    const bool notFound = total == 0 && !field_->text().isEmpty();
    //: %1 is the match shown, %2 how many the page has.
    const QString counted = tr("%L1 of %L2").arg(active).arg(total);
    count_->setText(notFound ? tr("Not found") : total > 0 ? counted : QString());
    QPalette colours = field_->palette();
    colours.setColor(QPalette::Base, notFound ? NotFoundTint : palette().color(QPalette::Base));
    field_->setPalette(colours);
}

void FindBar::place()
{
    const int width = std::min(BarWidth, area_.width());
    resize(width, sizeHint().height());
    // At the page's top right, or its top left when the window runs right to left.
    const QRect corner = QStyle::visualRect(layoutDirection(), area_.rect(), QRect(area_.width() - width, 0, width, 1));
    // The corner is in the area's coordinates; mapTo converts it to the holder's, where the bar
    // lives.
    move(area_.mapTo(parentWidget(), corner.topLeft()));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

}  // namespace sorvanta
