#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace sirius {

// Copies `picture` one to one onto the device pixels under the painter, its
// top-left pixel on the device pixel where Qt puts the top-left of the painted
// widget. A picture made for the widget's device pixels shows every pixel as
// it was drawn, at fractional ratios too, where the widget's corner can fall
// between device pixels (a child at logical x = 22 starts at device x = 27.5 at
// a ratio of 1.25). Such a picture is drawn at the device's ratio times
// `zoom`, the factor by which the window shows its layout larger than
// designed: its logical size is the designed one. The painter must be fresh
// (no transform of its own); a picture of another ratio is shown scaled to its
// logical size times the zoom instead.
void drawOnDevicePixels(QPainter& painter, const QImage& picture, double zoom = 1.0);

// Shows a picture unscaled (in device pixels) at its top-left corner, a
// picture whose logical size is the designed one at the window's zoom (see
// drawOnDevicePixels); shows nothing without one.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // The window's zoom, which the pictures are drawn for; 1 until set.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    double zoom_ = 1.0;
};

} // namespace sirius
