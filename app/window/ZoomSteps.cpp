#include "window/ZoomSteps.h"

#include "controls/ZoomedLength.h"

#include <algorithm>
#include <cmath>

namespace sirius {

namespace {

// Zooms closer than this are the same step: a factor read from "1.1" or fitted
// to a window may differ from the step in its last bits.
constexpr double kSameZoom = 1e-9;

} // namespace

double largerZoom(double zoom) {
    const auto* step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                    [zoom](double s) { return s > zoom + kSameZoom; });
    return step != kZoomSteps.end() ? *step : kZoomSteps.back();
}

double smallerZoom(double zoom) {
    const auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [zoom](double s) { return s < zoom - kSameZoom; });
    return step != kZoomSteps.rend() ? *step : kZoomSteps.front();
}

double fitZoom(QSize client) {
    if (client.isEmpty())
        return 1.0;
    const double across = double(client.width()) / kLayoutContentSize.width();
    const double down = double(client.height()) / kLayoutContentSize.height();
    // Hundredths; the small allowance keeps a quotient such as 1080 / 720,
    // exactly 1.5, from falling a step below through rounding.
    constexpr double kSteps = 100.0;
    const double stepped = std::floor(std::min(across, down) * kSteps + kSameZoom) / kSteps;
    return std::clamp(stepped, kSmallestZoom, kLargestZoom);
}

QPoint layoutOrigin(QSize client, double zoom) {
    if (zoom == 1.0)
        return {0, 0};
    const int width = zoomedLength(kLayoutContentSize.width(), zoom);
    const int height = zoomedLength(kLayoutContentSize.height(), zoom);
    return {std::max(0, (client.width() - width) / 2), std::max(0, (client.height() - height) / 2)};
}

} // namespace sirius
