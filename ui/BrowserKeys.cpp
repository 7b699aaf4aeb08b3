#include "ui/BrowserKeys.h"

#include <QAction>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

namespace sorvanta {

namespace {

// On the button's own action, so a disabled button keeps its key from acting too.
void bindToButton(QAction& button, const QList<QKeySequence>& keys)
{
    button.setShortcuts(keys);
    button.setShortcutContext(Qt::WindowShortcut);
    button.setToolTip(QStringLiteral("%1 (%2)").arg(button.text(), keys.first().toString(QKeySequence::NativeText)));
}

}  // namespace

BrowserKeys::BrowserKeys(QWidget& window, const NavigationButtons& buttons, const QTabBar& engines)
    : QObject(&window), window_(window), engines_(engines)
{
    bindToButton(*buttons.back, {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    bindToButton(*buttons.forward, {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    bindToButton(*buttons.refresh, {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    // Esc reaches Stop through the window's own key handling, after full screen and the find bar.
    buttons.stop->setToolTip(tr("Stop (Esc)", "stops loading the page"));

    onKeys({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::Key_F6)},
           [this] { emit keywordFieldRequested(); });
    for (int digit = 1; digit <= 9; ++digit)
        onKeys({QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit))},
               [this, digit] { requestTab(digit == 9 ? engines_.count() - 1 : digit - 1); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)}, [this] { requestNextTab(1); });
    onKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
           [this] { requestNextTab(-1); });
}

template <typename Action>
void BrowserKeys::onKeys(std::initializer_list<QKeySequence> keys, Action action)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &window_);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void BrowserKeys::requestTab(int index)
{
    if (index >= 0 && index < engines_.count())
        emit engineTabRequested(index);
}

void BrowserKeys::requestNextTab(int step)
{
    const int count = engines_.count();
    if (count == 0)
        return;
    // With no tab selected, the next is the first and the previous the last.
    const int from = engines_.currentIndex() < 0 ? (step > 0 ? count - 1 : 0) : engines_.currentIndex();
    emit engineTabRequested((from + step + count) % count);
}

}  // namespace sorvanta
