#include "controls/ImageControl.h"

#include <QTransform>
#include <cmath>

namespace sirius {

void drawOnDevicePixels(QPainter& painter, const QImage& picture, double zoom) {
    // Both made from the same numbers, the two ratios agree exactly; the
    // allowance only keeps a rounding of another computation from mattering.
    constexpr double kSameRatio = 1e-9;
    const double deviceRatio = painter.device()->devicePixelRatio() * zoom;
    if (std::abs(picture.devicePixelRatio() - deviceRatio) > kSameRatio) {
        // Made for another screen or zoom: shown at its logical size, scaled by Qt.
        painter.drawImage(QRectF(QPointF(0, 0), picture.deviceIndependentSize() * zoom), picture);
        return;
    }
    // Qt snaps the widget's clip to device pixels by mapping the widget's rect
    // with the device transform; the same mapping gives the picture's corner.
    const QTransform toDevice = painter.deviceTransform();
    const QPoint corner = toDevice.mapRect(QRect(0, 0, 1, 1)).topLeft();
    // Painting in device pixels from that corner: a plain copy. Drawn in the
    // widget's logical pixels the raster engine would place the picture by the
    // unrounded corner, and resample it where that corner is fractional.
    painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) *
                              toDevice.inverted());
    const QRectF pixels(picture.rect());
    painter.drawImage(pixels, picture, pixels);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageControl::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void ImageControl::setZoom(double zoom) {
    zoom_ = zoom;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    drawOnDevicePixels(painter, picture_, zoom_); // clipped to the exposed area
}

} // namespace sirius
