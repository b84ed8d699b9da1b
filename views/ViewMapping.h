#pragma once

#include "FrameMode.h"

#include <QImage>
#include <QPointF>
#include <QSize>

class QPainter;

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
// The size of the view that shows `mode`'s frames: the orbit view for the
// ellipse mode, the track view for the others.
QSize viewSize(FrameMode mode);

// Where the mappings below put the centre of mass, and their scales. The
// charts draw their paths, the orbit chart's axes and its centre mark from
// these too, so markers and charts always agree.
inline constexpr int kTrackOriginX = 30; // centre of mass at T = 0 [px]
inline constexpr int kTrackOriginY = 2;
inline constexpr long double kTrackPixelsPerArcsec = 3.81L;
inline constexpr int kOrbitOriginX = 430; // fixed centre of mass [px]
inline constexpr int kOrbitOriginY = 240;
inline constexpr int kOrbitPixelsPerArcsec = 45;

// Sizes, places and the mappings below are in logical pixels, the pixels of
// the window's layout at 100 %. The charts, the frame buffers, the markers and
// the information picture are drawn at the ratio of device pixels to logical
// pixels that the window shows them at (the screen's device pixel ratio times
// the window's zoom), fractional ones and those below one included, so that
// one picture pixel is one device pixel and nothing is scaled after drawing.

// The ratio pictures are drawn at for `ratio` device pixels per logical pixel:
// that ratio itself, at least kMinPictureRatio and at most kMaxPictureRatio (a
// ratio that is not a number, zero or negative counts as 1). Below the least
// ratio letters would no longer be legible; above the largest a window's
// pictures would be larger than any screen shows at once, and would take
// hundreds of megabytes. Where the screen has more device pixels than that,
// the toolkit enlarges the pictures.
inline constexpr double kMinPictureRatio = 0.5;
inline constexpr double kMaxPictureRatio = 4.0;
double pictureRatio(double ratio);

// QPainter maps a picture's logical pixels onto its device pixels by itself
// only where the picture's ratio is above one. Called on a painter freshly
// begun on a picture, this makes it paint in the picture's logical pixels at
// every ratio, below one too.
void paintInLogicalPixels(QPainter& painter);

// Switches a painter made ready by paintInLogicalPixels (or painting on a
// widget) to the device pixels, by undoing its whole transform; save() before
// and restore() after return to the logical pixels.
void paintInDevicePixels(QPainter& painter);

// The device pixels of a picture of `logicalSize` at pictureRatio(ratio): the
// logical size times the ratio, rounded up, so the picture covers every device
// pixel its logical area touches.
QSize pictureDeviceSize(QSize logicalSize, double ratio);

// A white picture of `logicalSize` at `ratio` device pixels per logical pixel:
// in kViewImageFormat, pictureDeviceSize device pixels, and saying
// pictureRatio(ratio) in its devicePixelRatio. Empty for an empty size.
QImage blankPicture(QSize logicalSize, double ratio);
// Whether `picture` has the device size and ratio that blankPicture gives
// for `logicalSize` and `ratio`.
bool isPictureFor(const QImage& picture, QSize logicalSize, double ratio);

// Whole device pixels for something `logicalLength` logical pixels long (a
// line's width, a marker's side) at `ratio`: the nearest whole number, halves to
// even, and at least one for anything not empty.
int deviceLength(int logicalLength, double ratio);

// The first of `deviceLength` device pixels centred where the centre of logical
// pixel `logicalPixel` lands at `ratio`. Markers, the charts' lines and their
// ticks all find their device pixels through this one rounding, so that a marker
// sits on the chart at every ratio. For logical pixels within +-2^24.
int centredDeviceStart(int logicalPixel, int deviceLength, double ratio);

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
PixelPoint trackPoint(double x, double y, double driftX, double driftY);

// Orbit-view pixel of an offset (X, Y) from the centre of mass in arcseconds:
// x = 430 + R(45 X), y = 240 - R(45 Y).
PixelPoint orbitPoint(double x, double y);

// The same mappings without the rounding, in the same pixel units (the value
// (x, y) is the centre of pixel (x, y)). The charts draw their paths through
// these points, so every rounded marker position lies within half a pixel of
// its path on each axis.
QPointF trackPathPoint(double x, double y, double driftX, double driftY);
QPointF orbitPathPoint(double x, double y);

} // namespace sirius
