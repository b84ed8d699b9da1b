#pragma once

#include "FrameSurface.h"

#include <QWidget>

namespace sirius {

// The drawing surface of a view. Each frame is composed off screen and shown
// here in one piece, at once. Between frames a repaint shows the last frame
// again; before the first one the box is transparent and the chart beneath it
// shows. A frame made for the box's device pixels at the window's zoom is
// copied one to one onto them (drawOnDevicePixels).
class PaintBox : public QWidget, public FrameSurface {
public:
    explicit PaintBox(QWidget* parent);

    void showFrame(const QImage& buffer) override;
    // Forget the frame (its buffer is about to be released).
    void forgetFrame();
    int framesShown() const { return framesShown_; }
    // The window's zoom, which the frames are drawn for; 1 until set.
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* frame_ = nullptr;
    int framesShown_ = 0;
    double zoom_ = 1.0;
};

} // namespace sirius
