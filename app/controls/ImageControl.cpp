#include "ImageControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace sirius {

QRectF PicturePixels(const QRect& logical, const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
            logical.height() * ratio};
}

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
    painter.drawImage(QRectF(event->rect()), picture_, PicturePixels(event->rect(), picture_));
}

} // namespace sirius
