#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

namespace sirius {

// The pixels of `picture` that cover the logical rectangle `logical` when the
// picture is shown unscaled at the origin. A picture made for a screen with n
// device pixels per logical pixel (devicePixelRatio n) holds n x n pixels for
// each logical pixel; drawn from these onto a screen of that ratio, the
// painter copies them one to one.
QRectF PicturePixels(const QRect& logical, const QImage& picture);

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
