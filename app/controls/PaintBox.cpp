#include "controls/PaintBox.h"

#include "controls/ImageControl.h"

#include <QPainter>

namespace sirius {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintBox::showFrame(const QImage& buffer) {
    if (frame_ != &buffer) {
        frame_ = &buffer;
        // From now on the box covers the chart beneath it entirely.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    ++framesShown_;
    repaint();
}

void PaintBox::forgetFrame() {
    frame_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PaintBox::setZoom(double zoom) {
    zoom_ = zoom;
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (frame_ == nullptr || frame_->isNull())
        return;
    QPainter painter(this);
    drawOnDevicePixels(painter, *frame_, zoom_); // clipped to the exposed area
}

} // namespace sirius
