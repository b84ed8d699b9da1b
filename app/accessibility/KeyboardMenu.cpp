#include "accessibility/KeyboardMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace sirius {

KeyboardMenu::KeyboardMenu(QWidget& window, QMenu& menu, ViewSource viewOnShow)
    : QObject(&window), window_(window), menu_(menu), viewOnShow_(std::move(viewOnShow)) {
    // The Menu key reaches the focused control as a context-menu event, which
    // would open that control's own menu (a read-out's, a scroll bar's); a
    // shortcut on the Menu key never fires.
    qApp->installEventFilter(this);
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    connect(shiftF10, &QShortcut::activated, this, [this] { open(); });
}

bool KeyboardMenu::open() {
    QWidget* view = viewOnShow_();
    if (view == nullptr)
        return false;
    menu_.popup(view->mapToGlobal(view->rect().center()));
    if (!menu_.actions().isEmpty())
        menu_.setActiveAction(menu_.actions().constFirst());
    return true;
}

bool KeyboardMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (request->reason() != QContextMenuEvent::Keyboard || widget == nullptr ||
        widget->window() != &window_)
        return false;
    return open();
}

} // namespace sirius
