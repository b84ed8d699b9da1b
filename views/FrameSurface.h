#pragma once

#include <QImage>

namespace sirius {

// A place on the screen that shows a composed frame at once (a paint box that
// repaints itself synchronously from the buffer). The buffer stays valid and
// unchanged until the next frame of that view; an implementation should draw
// from it, or keep a pointer to it, rather than keep a QImage copy, which would
// make the next frame detach and copy the buffer.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;
    virtual void showFrame(const QImage& buffer) = 0;
};

} // namespace sirius
