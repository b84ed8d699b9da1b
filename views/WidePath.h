#pragma once

#include <QPointF>
#include <cstddef>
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

// One stripe's share of a polyline: the pieces of it that give the stripe its
// pixels, segments first ... last each (segment j runs from point j to point
// j + 1); or, where pieces would not give the same pixels (a piece that ends
// where it begins, or comes down to a single line), the whole polyline.
struct WidePathStripe {
    struct Piece {
        std::size_t first;
        std::size_t last;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    std::vector<Piece> pieces;
    bool piecewise = true;
    friend bool operator==(const WidePathStripe&, const WidePathStripe&) = default;
};

// The stripes strokeWidePath fills for a polyline, with the pen and the
// transform a painter has: each can be filled on its own, in any order, with
// the same pixels. So a stripe can be filled before the polyline's later points
// are known, where it is settled: the stripes of the whole polyline then show
// whether the later points came back to it.
class WidePathStripes {
public:
    // None (not striped) where strokeWidePath would draw the polyline whole.
    WidePathStripes(const QPainter& painter, const std::vector<QPointF>& points);

    bool isStriped() const { return !stripes_.empty(); }
    int count() const { return static_cast<int>(stripes_.size()); }
    const WidePathStripe& operator[](int stripe) const {
        return stripes_[static_cast<std::size_t>(stripe)];
    }
    // Whether more points can change the stripe only by coming near it again:
    // some of the polyline gives it pixels, none of that reaches the last
    // segment, and pieces give the same pixels as the whole.
    bool isSettled(int stripe) const;
    // Fills the stripe's rows with the pen, on a painter in the state the
    // stripes were made with. `points` begin with the ones they were made for.
    void fill(QPainter& painter, const std::vector<QPointF>& points, int stripe) const;

private:
    std::vector<WidePathStripe> stripes_;
    std::size_t pointCount_ = 0;
};

} // namespace sirius
