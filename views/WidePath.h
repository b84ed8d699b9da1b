#pragma once

#include <QPointF>
#include <vector>

class QPainter;

namespace sirius {

// Strokes `points` as one polyline with the painter's pen and hints: the same
// pixels as QPainter::drawPolyline, in a fraction of its time when the
// polyline is long and the picture tall.
//
// QPainter strokes a polyline into one outline and fills it; its rasteriser
// goes over the whole outline again for every band of a few dozen pixel rows.
// A path of 1531 points over a chart at twice its logical size is gone over
// some fifty times. Here the picture is filled in horizontal stripes, each
// clipped to its rows and given only the pieces of the polyline that come near
// it. That gives the same pixels because
// - a pixel row's coverage follows from the outline's edges that cross it and
//   nothing else;
// - the stroker makes each segment's edges and each join from that segment and
//   its neighbours alone, so a piece yields the same edges as the whole
//   polyline there; and
// - a piece begins and ends with a segment that keeps clear of the stripe, so
//   its own caps lie outside it.
// Pieces that cross the same rows (a path that comes back) are filled together,
// so that where they overlap the coverage adds up as in the whole outline.
//
// Where that does not hold, QPainter::drawPolyline draws the whole polyline:
// pens that reach beyond half their width (miter joins), dashed or cosmetic
// pens, pens no wider than a device pixel, painters that rotate or shear,
// devices other than a QImage, points far out, and polylines of two points or
// that end where they begin.
void strokeWidePath(QPainter& painter, const std::vector<QPointF>& points);

} // namespace sirius
