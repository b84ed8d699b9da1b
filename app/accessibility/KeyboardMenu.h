#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QWidget;

namespace sirius {

// Opens the views' menu from the keyboard: the Menu key anywhere in the
// window, and Shift+F10, which Qt leaves unbound. The menu opens on the
// focused view or, from any other control, on the view on show, with its
// first entry active so that a screen reader says it. While no view is on
// show (the preparation screen) the keys keep their ordinary meaning.
class KeyboardMenu : public QObject {
public:
    // Gives the view the menu opens on, or nullptr while none is on show.
    using ViewSource = std::function<QWidget*()>;

    KeyboardMenu(QWidget& window, QMenu& menu, ViewSource viewOnShow);
    // Opens the menu as the keys do; false when no view is on show.
    bool open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QMenu& menu_;
    ViewSource viewOnShow_;
};

} // namespace sirius
