/*
 * Turns a line drawn on a sky view into an angular length, a distance and a direction, going from
 * shown pixels to designed pixels to arcseconds before any result is computed.
 */
#include "ViewMeasurement.h"

#include "OrbitConstants.h"
#include "PositionAngle.h"
#include "ViewMapping.h"

#include <cmath>

namespace sirius {

QSize designedViewSize(SkyView view) {
    return view == SkyView::Track ? QSize(kTrackViewWidth, kTrackViewHeight)
                                  : QSize(kOrbitViewWidth, kOrbitViewHeight);
}

long double viewPixelsPerArcsecond(SkyView view) {
    return view == SkyView::Track ? kTrackPixelsPerArcsec
                                  : static_cast<long double>(kOrbitPixelsPerArcsec);
}

SkyMeasurement measureOnView(SkyView view, QSizeF shownSize, QPointF from, QPointF to) {
    const QSize designed = designedViewSize(view);
    // A view not shown at all has no scale; its lines are measured as designed.
    const double toDesignedX = shownSize.width() > 0 ? designed.width() / shownSize.width() : 1.0;
    // Each axis has its own factor, so a view stretched unevenly still measures correctly: a track
    // view shown 800 wide gives 400 / 800 = 0.5 across, whatever its height.
    const double toDesignedY =
        shownSize.height() > 0 ? designed.height() / shownSize.height() : 1.0;
    const long double right = (to.x() - from.x()) * toDesignedX; // toward west [px]
    const long double down = (to.y() - from.y()) * toDesignedY;  // toward south [px]
    const long double scale = viewPixelsPerArcsecond(view);
    const long double west = right / scale; // [arcsec]
    // Pixel y grows downwards, hence the sign: 45 designed pixels up on the orbit view give north
    // = 1.
    const long double north = -down / scale;

    SkyMeasurement measurement;
    const long double length = std::sqrt(west * west + north * north);
    measurement.arcseconds = static_cast<double>(length);
    measurement.astronomicalUnits =
        static_cast<double>(length * orbit::kAstronomicalUnitsPerArcsecond);
    // East comes first and is minus west, since west is to the right.
    measurement.positionAngleDegrees =
        positionAngleDegrees(static_cast<double>(-west), static_cast<double>(north));
    return measurement;
}

} // namespace sirius
