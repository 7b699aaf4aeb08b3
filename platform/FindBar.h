#pragma once

#include "platform/PlatformExport.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace sorvanta {

// The find bar over the top of the page: a field, the match count and a close
// button. Typing searches forward; Enter and F3 go to the next match,
// Shift+Enter and Shift+F3 to the previous one; Esc closes it. It is a child
// of `holder`, a widget that contains `area`, not of the area itself: a web
// view tells assistive technology of its page only, never of its children.
class SORVANTA_PLATFORM_EXPORT FindBar : public QFrame {
    Q_OBJECT
public:
    FindBar(QWidget& area, QWidget& holder);

    // Shows the bar with the field's text selected, ready to type over.
    void open();
    // Hides the bar; false when it was not open.
    bool dismiss();
    // The count for the text searched last: `active` of `total` ("3 of 17").
    void showResult(int active, int total);
    void findNext(bool backward);

signals:
    // An empty text clears the highlights.
    void findRequested(const QString& text, bool backward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget& area_;
    QLineEdit* field_;
    QLabel* count_;
};

}  // namespace sorvanta
