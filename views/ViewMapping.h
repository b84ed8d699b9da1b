#pragma once

#include <QImage>
#include <QPointF>

namespace sirius {

// Both views compose their frames in this format, and the charts are drawn in
// it, so that putting a chart into a frame buffer is a plain copy.
inline constexpr QImage::Format kViewImageFormat = QImage::Format_RGB32;

// The track view: portrait, follows the drifting centre of mass.
inline constexpr int kTrackViewWidth = 400;  // [px]
inline constexpr int kTrackViewHeight = 700; // [px]
// The orbit view: landscape, centre of mass fixed, drift left out.
inline constexpr int kOrbitViewWidth = 700;  // [px]
inline constexpr int kOrbitViewHeight = 400; // [px]

// Where the mappings below put the centre of mass, and their scales. The
// charts draw their paths, the orbit chart's axes and its centre mark from
// these too, so markers and charts always agree.
inline constexpr int kTrackOriginX = 30; // centre of mass at T = 0 [px]
inline constexpr int kTrackOriginY = 2;
inline constexpr long double kTrackPixelsPerArcsec = 3.81L;
inline constexpr int kOrbitOriginX = 430; // fixed centre of mass [px]
inline constexpr int kOrbitOriginY = 240;
inline constexpr int kOrbitPixelsPerArcsec = 45;

// Sizes, places and the mappings below are in logical pixels. On a screen with
// more device pixels per logical pixel the charts, the frame buffers and the
// markers are drawn at this many device pixels per logical pixel: the screen's
// ratio rounded to a whole number, so that every logical pixel is a block of
// whole device pixels. At least 1, at most kMaxDrawingPixelRatio (a ratio that
// is not a number counts as 1).
inline constexpr int kMaxDrawingPixelRatio = 4;
int DrawingPixelRatio(double devicePixelRatio);

// A pixel of a view, x to the right and y downwards from the top-left pixel.
// A mapped point is the centre of this pixel.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Track-view pixel of a sky offset (X, Y) from the centre of mass plus the
// drift of the centre of mass, all in arcseconds (x toward west, y toward north):
// x = 30 + R(3.81 (X + DriftX)), y = 2 - R(3.81 (Y + DriftY)),
// with sum and product in extended precision and R rounding halves to even.
PixelPoint TrackPoint(double X, double Y, double DriftX, double DriftY);

// Orbit-view pixel of an offset (X, Y) from the centre of mass in arcseconds:
// x = 430 + R(45 X), y = 240 - R(45 Y).
PixelPoint OrbitPoint(double X, double Y);

// The same mappings without the rounding, in the same pixel units (the value
// (x, y) is the centre of pixel (x, y)). The charts draw their paths through
// these points, so every rounded marker position lies within half a pixel of
// its path on each axis.
QPointF TrackPathPoint(double X, double Y, double DriftX, double DriftY);
QPointF OrbitPathPoint(double X, double Y);

} // namespace sirius
