#include "controls/ZoomedLength.h"

#include <cmath>

namespace sirius {

int zoomedLength(double designed, double zoom) {
    return static_cast<int>(std::nearbyint(designed * zoom));
}

QRect zoomedRect(const QRect& designed, double zoom) {
    const int left = zoomedLength(designed.x(), zoom);
    const int top = zoomedLength(designed.y(), zoom);
    const int right = zoomedLength(designed.x() + designed.width(), zoom);
    const int bottom = zoomedLength(designed.y() + designed.height(), zoom);
    return {left, top, right - left, bottom - top};
}

} // namespace sirius
