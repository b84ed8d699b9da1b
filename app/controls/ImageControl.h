#pragma once

#include <QImage>
#include <QWidget>

namespace sirius {

// Shows a picture unscaled at its top-left corner; shows nothing without one.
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
