/*
 * Rounds designed coordinates to zoomed pixels, to the nearest for controls and outward for
 * frames. Sizes always come from the difference of two rounded edges.
 */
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

QRect zoomedFrameRect(const QRect& designed, double zoom) {
    // The allowance keeps a product a rounding error off a whole number from
    // growing by a pixel.
    constexpr double kWhole = 1e-9;
    const int left = static_cast<int>(std::floor(designed.x() * zoom + kWhole));
    const int top = static_cast<int>(std::floor(designed.y() * zoom + kWhole));
    // 100 * 1.1 comes out slightly above 110 in floating point; without the allowance it would
    // round up to 111.
    const int right =
        static_cast<int>(std::ceil((designed.x() + designed.width()) * zoom - kWhole));
    const int bottom =
        static_cast<int>(std::ceil((designed.y() + designed.height()) * zoom - kWhole));
    return {left, top, right - left, bottom - top};
}

} // namespace sirius
