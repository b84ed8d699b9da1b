#include "ViewMapping.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace sirius {
namespace {

// Far outside any view, yet small enough that adding a view's origin or a
// marker's radius can never overflow an int. A value beyond it (or not a number
// at all) still lands off the view, and the buffer clips its marker away.
constexpr long double kFarOffView = 1 << 24; // [px]

// Nearest integer, halves to even (the default rounding mode).
int roundedOffset(long double pixels) {
    const long double rounded = std::nearbyint(pixels);
    if (std::isnan(rounded))
        return static_cast<int>(kFarOffView);
    if (rounded > kFarOffView)
        return static_cast<int>(kFarOffView);
    if (rounded < -kFarOffView)
        return static_cast<int>(-kFarOffView);
    return static_cast<int>(rounded);
}

long double trackOffset(double offset, double drift) {
    return (static_cast<long double>(offset) + static_cast<long double>(drift)) *
           kTrackPixelsPerArcsec;
}

long double orbitOffset(double offset) {
    return static_cast<long double>(offset) * static_cast<long double>(kOrbitPixelsPerArcsec);
}

} // namespace

double pictureRatio(double ratio) {
    if (!(ratio > 0.0))
        return 1.0; // also a ratio that is not a number
    return std::clamp(ratio, kMinPictureRatio, kMaxPictureRatio);
}

void paintInLogicalPixels(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != 1.0 && painter.deviceTransform().isIdentity())
        painter.setWorldTransform(QTransform::fromScale(ratio, ratio));
}

void paintInDevicePixels(QPainter& painter) {
    // What deviceTransform() gives holds every transform set; without them it
    // is the toolkit's own scaling, which is undone.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
}

QSize viewSize(FrameMode mode) {
    return mode == FrameMode::Ellipse ? QSize(kOrbitViewWidth, kOrbitViewHeight)
                                      : QSize(kTrackViewWidth, kTrackViewHeight);
}

QSize pictureDeviceSize(QSize logicalSize, double ratioAsked) {
    const double ratio = pictureRatio(ratioAsked);
    // A product a rounding error above a whole number (100 x 1.1) is that number.
    constexpr double kTolerance = 1e-9;
    auto deviceLength = [ratio](int logical) {
        return static_cast<int>(std::ceil(logical * ratio - kTolerance));
    };
    return {deviceLength(logicalSize.width()), deviceLength(logicalSize.height())};
}

QImage blankPicture(QSize logicalSize, double ratio) {
    if (logicalSize.isEmpty())
        return {};
    QImage picture(pictureDeviceSize(logicalSize, ratio), kViewImageFormat);
    picture.setDevicePixelRatio(pictureRatio(ratio));
    picture.fill(Qt::white);
    return picture;
}

bool isPictureFor(const QImage& picture, QSize logicalSize, double ratio) {
    return !picture.isNull() && picture.devicePixelRatio() == pictureRatio(ratio) &&
           picture.size() == pictureDeviceSize(logicalSize, ratio) &&
           picture.format() == kViewImageFormat;
}

int deviceLength(int logicalLength, double ratio) {
    if (logicalLength <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::nearbyint(logicalLength * ratio)));
}

int centredDeviceStart(int logicalPixel, int deviceLength, double ratio) {
    const double centre = (logicalPixel + 0.5) * ratio;
    return static_cast<int>(std::nearbyint(centre - deviceLength / 2.0));
}

PixelPoint trackPoint(double x, double y, double driftX, double driftY) {
    return {kTrackOriginX + roundedOffset(trackOffset(x, driftX)),
            kTrackOriginY - roundedOffset(trackOffset(y, driftY))};
}

PixelPoint orbitPoint(double x, double y) {
    return {kOrbitOriginX + roundedOffset(orbitOffset(x)),
            kOrbitOriginY - roundedOffset(orbitOffset(y))};
}

QPointF trackPathPoint(double x, double y, double driftX, double driftY) {
    return {static_cast<double>(kTrackOriginX + trackOffset(x, driftX)),
            static_cast<double>(kTrackOriginY - trackOffset(y, driftY))};
}

QPointF orbitPathPoint(double x, double y) {
    return {static_cast<double>(kOrbitOriginX + orbitOffset(x)),
            static_cast<double>(kOrbitOriginY - orbitOffset(y))};
}

} // namespace sirius
