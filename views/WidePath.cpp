#include "WidePath.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace sirius {
namespace {

// Fewer rows stroke more pieces twice, for the stripes they both come near;
// more rows bring back the bands.
constexpr int kStripeRows = 64; // [device px]
// Far inside the raster engine's coordinate limit (32767) on every side.
constexpr double kFarthest = 16384; // [device px]

// The pens and painters for which the stroker's edges near a point depend
// only on the segments next to it, as above; the others are drawn whole.
// (A pen no wider than a device pixel goes to another stroker, which lays
// each segment's ink against the one before.)
bool strokesLocally(const QPainter& painter, const std::vector<QPointF>& points) {
    const QPen& pen = painter.pen();
    const QTransform& toDevice = painter.deviceTransform();
    const double deviceWidth =
        pen.widthF() * std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
    // Far out, QPainter cuts the whole outline to its coordinate limits, which
    // would cut a piece otherwise.
    const bool withinReach = std::all_of(points.begin(), points.end(), [&](QPointF p) {
        const QPointF device = toDevice.map(p);
        return std::abs(device.x()) < kFarthest && std::abs(device.y()) < kFarthest;
    });
    // A polyline that ends where it begins is stroked as closed, with a join
    // for its caps. The stripes are rows of a picture's own pixels.
    return dynamic_cast<const QImage*>(painter.device()) != nullptr &&
           painter.paintEngine() != nullptr &&
           painter.paintEngine()->type() == QPaintEngine::Raster &&
           toDevice.type() <= QTransform::TxScale && pen.style() == Qt::SolidLine &&
           !pen.isCosmetic() && deviceWidth > 1.0 && pen.joinStyle() != Qt::MiterJoin &&
           pen.joinStyle() != Qt::SvgMiterJoin && withinReach && points.front() != points.back();
}

// How far the outline reaches from the polyline across the rows, with a row
// to spare [device px]: half the pen's width beside a segment or a join, the
// corner of a square cap 1.5 times that.
double outlineReach(const QPainter& painter) {
    const QTransform& toDevice = painter.deviceTransform();
    const double halfWidth = painter.pen().widthF() / 2 * std::abs(toDevice.m22());
    return 1.5 * halfWidth + 1.0;
}

using Piece = WidePathStripe::Piece;

// The pieces that give one stripe its rows: each run of segments near the
// stripe, with one segment of length clear of the stripe on either side (or
// the polyline's own end). Runs whose pieces would meet are one piece, so that
// no segment near the stripe is stroked twice.
std::vector<Piece> piecesFor(const std::vector<std::size_t>& nearSegments,
                             const std::vector<QPointF>& points) {
    const std::size_t lastSegment = points.size() - 2;
    auto hasLength = [&](std::size_t segment) { return points[segment] != points[segment + 1]; };
    std::vector<Piece> pieces;
    for (std::size_t k = 0; k < nearSegments.size();) {
        std::size_t runEnd = k;
        while (runEnd + 1 < nearSegments.size() &&
               nearSegments[runEnd + 1] == nearSegments[runEnd] + 1)
            ++runEnd;
        std::size_t first = nearSegments[k];
        if (first > 0) {
            --first;
            while (first > 0 && !hasLength(first))
                --first;
        }
        std::size_t last = nearSegments[runEnd];
        if (last < lastSegment) {
            ++last;
            while (last < lastSegment && !hasLength(last))
                ++last;
        }
        if (!pieces.empty() && first <= pieces.back().last + 1)
            pieces.back().last = last;
        else
            pieces.push_back({first, last});
        k = runEnd + 1;
    }
    return pieces;
}

} // namespace

WidePathStripes::WidePathStripes(const QPainter& painter, const std::vector<QPointF>& points)
    : pointCount_(points.size()) {
    // Two points are a line, which QPainter strokes as one.
    if (points.size() < 3 || !strokesLocally(painter, points))
        return;
    const QTransform toDevice = painter.deviceTransform();
    const int rows = painter.device()->height();
    const int stripeCount = (rows + kStripeRows - 1) / kStripeRows;
    const double reach = outlineReach(painter);

    // Which segments come near which stripes.
    std::vector<std::vector<std::size_t>> nearSegments(static_cast<std::size_t>(stripeCount));
    double previousY = toDevice.map(points.front()).y();
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const double nextY = toDevice.map(points[j + 1]).y();
        const double top = std::min(previousY, nextY) - reach;
        const double bottom = std::max(previousY, nextY) + reach;
        previousY = nextY;
        if (bottom < 0.0 || top >= rows)
            continue;
        const int firstStripe = static_cast<int>(std::max(top, 0.0)) / kStripeRows;
        const int lastStripe = static_cast<int>(std::min(bottom, rows - 1.0)) / kStripeRows;
        for (int s = firstStripe; s <= lastStripe; ++s)
            nearSegments[static_cast<std::size_t>(s)].push_back(j);
    }

    stripes_.resize(nearSegments.size());
    for (std::size_t s = 0; s < nearSegments.size(); ++s) {
        WidePathStripe& stripe = stripes_[s];
        stripe.pieces = piecesFor(nearSegments[s], points);
        // A piece that ends where it begins would be stroked as closed, and
        // one that comes down to a single line (points given twice) as a
        // line: such a stripe gets the whole polyline.
        for (const Piece& piece : stripe.pieces) {
            std::size_t withLength = 0;
            for (std::size_t j = piece.first; j <= piece.last; ++j)
                withLength += points[j] != points[j + 1] ? 1 : 0;
            stripe.piecewise =
                stripe.piecewise && withLength > 1 && points[piece.first] != points[piece.last + 1];
        }
    }
}

bool WidePathStripes::isSettled(int stripe) const {
    const WidePathStripe& settled = (*this)[stripe];
    return !settled.pieces.empty() && settled.piecewise &&
           settled.pieces.back().last + 2 < pointCount_;
}

void WidePathStripes::fill(QPainter& painter, const std::vector<QPointF>& points,
                           int stripe) const {
    const WidePathStripe& share = (*this)[stripe];
    if (share.pieces.empty())
        return;
    QPainterPath path;
    if (share.piecewise) {
        for (const Piece& piece : share.pieces) {
            path.moveTo(points[piece.first]);
            for (std::size_t i = piece.first + 1; i <= piece.last + 1; ++i)
                path.lineTo(points[i]);
        }
    }
    const QTransform world = painter.worldTransform();
    painter.save();
    // The stripe's rows, in device pixels.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    const int rows = painter.device()->height();
    const int top = stripe * kStripeRows;
    painter.setClipRect(QRect(0, top, painter.device()->width(), std::min(kStripeRows, rows - top)),
                        Qt::IntersectClip);
    painter.setWorldTransform(world);
    if (share.piecewise)
        painter.strokePath(path, painter.pen());
    else
        painter.drawPolyline(points.data(), static_cast<int>(pointCount_));
    painter.restore();
}

void strokeWidePath(QPainter& painter, const std::vector<QPointF>& points) {
    const WidePathStripes stripes(painter, points);
    if (!stripes.isStriped()) {
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    for (int s = 0; s < stripes.count(); ++s)
        stripes.fill(painter, points, s);
}

} // namespace sirius
