#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>

namespace sirius {

// The two sky views: the track view (portrait) and the orbit view (landscape).
enum class SkyView { Track, Orbit };

// The size a view is laid out at, in logical pixels, where its scale holds.
QSize designedViewSize(SkyView view);

// A view's scale at its designed size [px per arcsec].
long double viewPixelsPerArcsecond(SkyView view);

// A straight line measured on the sky.
struct SkyMeasurement {
    double arcseconds = 0;           // its length
    double astronomicalUnits = 0;    // the same length at Sirius' distance
    double positionAngleDegrees = 0; // its direction, from north through east, 0 <= angle < 360
};

// Measures the line from `from` to `to` drawn on a view that is shown
// `shownSize` large; both points in the same (logical) pixels as that size.
// The view may be shown larger or smaller than designed (a zoom): its pixels
// are first taken back to the designed ones, on each axis, and then divided
// by the view's scale. On both views north is up and west is to the right, so
// east is to the left.
SkyMeasurement measureOnView(SkyView view, QSizeF shownSize, QPointF from, QPointF to);

} // namespace sirius
