/*
 * Builds the bubble's text in refresh from three sources in order: link, then timed message, then
 * load percentage. The bubble is hidden when none applies. place puts it in the area's bottom
 * corner, mapped into the holder, and an event filter on the area moves it along when the area
 * moves or resizes.
 */
#include "platform/StatusBubble.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

namespace sorvanta {

namespace {
constexpr int MessageMilliseconds = 1500;
}

StatusBubble::StatusBubble(QWidget& area, QWidget& holder) : QLabel(&holder), area_(area)
{
    setObjectName(QStringLiteral("StatusBubble"));
    setAccessibleName(tr("Status", "the bubble that shows a link's address or the page's loading"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    messageTimer_.setSingleShot(true);
    messageTimer_.setInterval(MessageMilliseconds);
    // When the message expires, a link or progress, if there is one, shows again.
    connect(&messageTimer_, &QTimer::timeout, this, [this] {
        message_.clear();
        refresh();
    });
    area_.installEventFilter(this);
    hide();
}

void StatusBubble::setLink(const QString& address)
{
    link_ = address;
    refresh();
}

void StatusBubble::setLoadProgress(int percent)
{
    progress_ = percent;
    refresh();
}

void StatusBubble::flash(const QString& text)
{
    message_ = text;
    // Restarting means each new flash gets a full 1.5 seconds.
    messageTimer_.start();
    refresh();
}

void StatusBubble::refresh()
{
    QString shown = link_;
    if (shown.isEmpty())
        shown = message_;
    // Progress 0 still shows, since only -1 means no page is loading.
    if (shown.isEmpty() && progress_ >= 0)
        //: How much of the page has loaded, in percent.
        shown = tr("Loading… %L1%").arg(progress_);
    if (shown.isEmpty()) {
        hide();
        return;
    }
    // Long addresses keep their start and end, as the middle says least.
    const int widest = std::max(area_.width() / 2, 120);
    setText(fontMetrics().elidedText(shown, Qt::ElideMiddle, widest - 2 * margin() - 2 * frameWidth()));
    adjustSize();
    place();
    show();
    raise();
}

void StatusBubble::place()
{
    // At the page's bottom left, or its bottom right when the window runs right to left.
    const QRect corner =
        QStyle::visualRect(layoutDirection(), area_.rect(), QRect(0, area_.height() - height(), width(), height()));
    move(area_.mapTo(parentWidget(), corner.topLeft()));
}

bool StatusBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible())
        place();
    return QLabel::eventFilter(watched, event);
}

}  // namespace sorvanta
