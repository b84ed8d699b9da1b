#include "controls/Shape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sirius {

Shape::Shape(QWidget* parent, const QColor& fill) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setZoom(double zoom) {
    // Whole pixels up: with its place rounded outward (zoomedFrameRect), the
    // outline then reaches to what it frames at every step of the zoom.
    constexpr double kWhole = 1e-9;
    outline_ = std::max(1, static_cast<int>(std::ceil(zoom - kWhole)));
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(outline_, outline_, -outline_, -outline_), fill_);
}

} // namespace sirius
