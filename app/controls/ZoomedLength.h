#pragma once

#include <QRect>

namespace sirius {

// How the window's zoom turns the designed lengths of its layout (places,
// sizes, font sizes and the visual style's lengths, all in logical pixels)
// into the lengths it shows. The one rounding of the zoom: a designed
// coordinate times the zoom, to the nearest whole pixel, halves to even.

// A designed coordinate or length at `zoom`.
int zoomedLength(double designed, double zoom);

// A designed rectangle at `zoom`, with its edges rounded rather than its size,
// so that rectangles that meet as designed still meet: left = zoomed(x),
// right = zoomed(x + width), and the same for top and bottom. The rectangle is
// given in the coordinates of the window's layout, where each control's edges
// are rounded in the same frame.
QRect zoomedRect(const QRect& designed, double zoom);

// The place of a frame drawn around other controls (a Shape's outline) at
// `zoom`: its edges rounded outward, to whole pixels on the far side, so that
// the outline one designed pixel outside what it frames is not covered by it
// where the zoom makes less than a pixel of that one.
QRect zoomedFrameRect(const QRect& designed, double zoom);

} // namespace sirius
