#include "ImageControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace sirius {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageControl::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

} // namespace sirius
