#include "controls/Panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace sirius {

Panel::Panel(QWidget* parent, const QColor& face, Bevel bevel)
    : QWidget(parent), face_(face), bevel_(bevel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    // The bevel lies on the outermost pixels (with the device pixels a
    // fractional ratio gives them, within two): a repaint inside, as under a
    // progress bar that moves on, does without it.
    if (bevel_ == Bevel::None || rect().adjusted(2, 2, -2, -2).contains(event->rect()))
        return;
    // Raised: light on the top and left edge, shadow on the bottom and right.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

} // namespace sirius
