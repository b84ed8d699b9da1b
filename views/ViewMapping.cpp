#include "ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace sirius {
namespace {

// Far outside any view, yet small enough that adding a view's origin or a
// marker's radius can never overflow an int. A value beyond it (or not a number
// at all) still lands off the view, and the buffer clips its marker away.
constexpr long double kFarOffView = 1 << 24; // [px]

// Nearest integer, halves to even (the default rounding mode).
int RoundedOffset(long double pixels) {
    const long double rounded = std::nearbyint(pixels);
    if (std::isnan(rounded))
        return static_cast<int>(kFarOffView);
    if (rounded > kFarOffView)
        return static_cast<int>(kFarOffView);
    if (rounded < -kFarOffView)
        return static_cast<int>(-kFarOffView);
    return static_cast<int>(rounded);
}

long double TrackOffset(double offset, double drift) {
    return (static_cast<long double>(offset) + static_cast<long double>(drift)) *
           kTrackPixelsPerArcsec;
}

long double OrbitOffset(double offset) {
    return static_cast<long double>(offset) * static_cast<long double>(kOrbitPixelsPerArcsec);
}

} // namespace

double PictureRatio(double devicePixelRatio) {
    if (!(devicePixelRatio > 1.0))
        return 1.0; // also a ratio that is not a number
    return std::min(devicePixelRatio, kMaxPictureRatio);
}

QSize PictureDeviceSize(QSize logicalSize, double devicePixelRatio) {
    const double ratio = PictureRatio(devicePixelRatio);
    // A product a rounding error above a whole number (100 x 1.1) is that number.
    constexpr double kTolerance = 1e-9;
    auto deviceLength = [ratio](int logical) {
        return static_cast<int>(std::ceil(logical * ratio - kTolerance));
    };
    return {deviceLength(logicalSize.width()), deviceLength(logicalSize.height())};
}

QImage BlankPicture(QSize logicalSize, double devicePixelRatio) {
    if (logicalSize.isEmpty())
        return {};
    QImage picture(PictureDeviceSize(logicalSize, devicePixelRatio), kViewImageFormat);
    picture.setDevicePixelRatio(PictureRatio(devicePixelRatio));
    picture.fill(Qt::white);
    return picture;
}

int DeviceLength(int logicalLength, double ratio) {
    if (logicalLength <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::nearbyint(logicalLength * ratio)));
}

int CentredDeviceStart(int logicalPixel, int deviceLength, double ratio) {
    const double centre = (logicalPixel + 0.5) * ratio;
    return static_cast<int>(std::nearbyint(centre - deviceLength / 2.0));
}

PixelPoint TrackPoint(double X, double Y, double DriftX, double DriftY) {
    return {kTrackOriginX + RoundedOffset(TrackOffset(X, DriftX)),
            kTrackOriginY - RoundedOffset(TrackOffset(Y, DriftY))};
}

PixelPoint OrbitPoint(double X, double Y) {
    return {kOrbitOriginX + RoundedOffset(OrbitOffset(X)),
            kOrbitOriginY - RoundedOffset(OrbitOffset(Y))};
}

QPointF TrackPathPoint(double X, double Y, double DriftX, double DriftY) {
    return {static_cast<double>(kTrackOriginX + TrackOffset(X, DriftX)),
            static_cast<double>(kTrackOriginY - TrackOffset(Y, DriftY))};
}

QPointF OrbitPathPoint(double X, double Y) {
    return {static_cast<double>(kOrbitOriginX + OrbitOffset(X)),
            static_cast<double>(kOrbitOriginY - OrbitOffset(Y))};
}

} // namespace sirius
