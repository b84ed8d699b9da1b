#include "controls/PushButton.h"

#include <QKeyEvent>

namespace sirius {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Never a default button, not even in a dialog: that would change its look.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace sirius
