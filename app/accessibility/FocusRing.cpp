#include "accessibility/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace sirius {

FocusRing::FocusRing(QWidget& frame, const QList<QWidget*>& controls)
    : QWidget(frame.parentWidget()), frame_(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followFrame();
    // Under the frame: only the ring around it is ever seen.
    stackUnder(&frame);
    hide();
    // The frame's place can change while the program runs (a new zoom).
    frame.installEventFilter(this);
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

void FocusRing::followFrame() {
    setGeometry(frame_.geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == &frame_)
            followFrame();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Lightened: the ring lies on the window's dark grey background.
    const QColor colour = palette().color(QPalette::Highlight).lighter(160);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kWidth), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), kWidth), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), kWidth, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), kWidth, inner.height()), colour);
}

} // namespace sirius
