#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <cstdint>
#include <vector>

namespace sirius {

// A path one device pixel wide, rasterised here as one line. QPainter's
// thin-line drawer, which draws a one-pixel pen, antialiases each segment on
// its own and blends the partial pixels at a segment's ends over those of the
// next: over the paths' 1530 segments of about half a pixel each, a fifth of
// the ink is lost (the dark grey centre-of-mass line never gets darker than
// 153 instead of 115). Here the ink is laid as that drawer lays it for a single
// straight line: wherever the path crosses the middle of a pixel row (where it
// runs steep) or of a pixel column (where it runs flat), one pixel of ink is
// shared between the two pixels nearest to the crossing, by distance. Where the
// path passes a pixel more than once (the ellipses' revolutions), the largest
// coverage counts, as for a single line.
class ThinPath {
public:
    // For a picture of `size` device pixels.
    explicit ThinPath(QSize size);

    // Points in painter coordinates: pixel (x, y) is [x, x + 1) x [y, y + 1).
    void add(const std::vector<QPointF>& points);

    // The path's ink over what `picture` holds, in `colour`.
    void blendInto(QImage& picture, const QColor& colour) const;

private:
    static constexpr int kFullCoverage = 255;

    void addSegment(QPointF from, QPointF to);
    void cover(bool steep, int major, int minor, double share);

    QSize size_;
    std::vector<std::uint8_t> coverage_; // row by row, 0 ... kFullCoverage
};

} // namespace sirius
