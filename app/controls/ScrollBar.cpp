/*
 * Builds a horizontal slider from a given range and turns the navigation keys into slider actions
 * itself. Other keys go on to QScrollBar.
 */
#include "controls/ScrollBar.h"

#include <QKeyEvent>

namespace sirius {

ScrollBar::ScrollBar(QWidget* parent, const Range& range) : QScrollBar(Qt::Horizontal, parent) {
    // The range comes before the value, because Qt clamps a value to the current range: with the
    // default 0 to 99, a position of 500 would become 99.
    setRange(range.minimum, range.maximum);
    setValue(range.position);
    setSingleStep(range.smallStep);
    setPageStep(range.largeStep);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // The action moves by the steps set in the constructor and stops at the ends of the range.
    triggerAction(action);
    event->accept();
}

} // namespace sirius
