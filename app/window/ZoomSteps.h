#pragma once

#include <QPoint>
#include <QSize>
#include <array>

namespace sirius {

// The window's zoom: how many times larger than designed it shows its layout.
inline constexpr double kSmallestZoom = 0.5;
inline constexpr double kLargestZoom = 4.0;

// The steps of "Größer" and "Kleiner", the ones browsers offer.
inline constexpr std::array<double, 14> kZoomSteps = {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                                      1.25, 1.5,  1.75, 2.0, 2.5, 3.0, 4.0};

// The first step above `zoom`, and the first step below it; the largest and
// the smallest step stay where they are.
double largerZoom(double zoom);
double smallerZoom(double zoom);

// The part of the window the layout fills at 100 %: the controls reach to
// x = 1008 and y = 712, and the margin they keep at the top and the left, 7 px,
// is kept at the right and the bottom too [logical px].
inline constexpr QSize kLayoutContentSize(1016, 720);

// The largest zoom, in hundredths, at which the layout's content fits a client
// area of `client` logical pixels (the window without its frame and title
// bar); at least kSmallestZoom and at most kLargestZoom, and 1 for an empty
// area.
double fitZoom(QSize client);

// Where the layout's top-left corner lies at `zoom` in a client area of
// `client` logical pixels: the zoomed layout stands centred where the area is
// larger, at the top left where it is not, and at 100 % always at the top
// left, as designed.
QPoint layoutOrigin(QSize client, double zoom);

} // namespace sirius
