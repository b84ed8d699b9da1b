#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace sirius {

// Copies `picture` one to one onto the device pixels under the painter, its
// top-left pixel on the device pixel where Qt puts the top-left of the painted
// widget. A picture made at the screen's device pixel ratio then shows every
// pixel as it was drawn, at fractional ratios too, where the widget's corner
// can fall between device pixels (a child at logical x = 22 starts at device
// x = 27.5 at a ratio of 1.25). The painter must be fresh (no transform of its
// own); a picture of another ratio than the painter's device is shown scaled to
// its logical size instead.
void drawOnDevicePixels(QPainter& painter, const QImage& picture);

// Shows a picture unscaled (in logical pixels) at its top-left corner; shows
// nothing without one.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace sirius
