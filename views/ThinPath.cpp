/*
 * Collects a path's ink in a coverage map, one byte per device pixel, and blends it into a picture
 * on request. add takes a run of points segment by segment, addSegment finds where each crosses
 * the middles of pixel rows or columns, and cover records the ink there. A cell only ever keeps
 * its largest amount, so the order of the add calls makes no difference, and blendInto leaves the
 * map unchanged.
 */
#include "ThinPath.h"

#include <algorithm>
#include <cmath>

namespace sirius {

ThinPath::ThinPath(QSize size)
    : size_(size),
      coverage_(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height())) {}

void ThinPath::add(const std::vector<QPointF>& points) {
    // Starting at 1 means that a list of no points or one lays no ink. Separate lists are not
    // joined to each other.
    for (std::size_t i = 1; i < points.size(); ++i)
        addSegment(points[i - 1], points[i]);
}

void ThinPath::blendInto(QImage& picture, const QColor& colour) const {
    for (int y = 0; y < size_.height(); ++y) {
        // The picture must have 32-bit pixels and be at least size_ large; neither is checked
        // here.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const std::uint8_t* cover = coverage_.data() + static_cast<std::size_t>(y) * size_.width();
        for (int x = 0; x < size_.width(); ++x) {
            const int alpha = cover[x];
            if (alpha == 0)
                continue;
            // Adding half of 255 rounds to nearest: black ink at coverage 128 over white gives
            // (255 * 127 + 127) / 255 = 127.
            auto mix = [alpha](int ink, int under) {
                return (ink * alpha + under * (kFullCoverage - alpha) + kFullCoverage / 2) /
                       kFullCoverage;
            };
            line[x] = qRgb(mix(colour.red(), qRed(line[x])), mix(colour.green(), qGreen(line[x])),
                           mix(colour.blue(), qBlue(line[x])));
        }
    }
}

// Each crossing belongs to one segment: the one it lies in, start included
// and end left out.
void ThinPath::addSegment(QPointF from, QPointF to) {
    const QPointF step = to - from;
    if (step.isNull())
        return;
    // Stepping along the longer direction keeps `along` away from zero, as the null step has
    // already returned.
    const bool steep = std::abs(step.y()) >= std::abs(step.x());
    const double start = steep ? from.y() : from.x();
    const double end = steep ? to.y() : to.x();
    const double along = end - start;
    // Middles m = k + 0.5 from start towards end, start included.
    const bool forward = along > 0;
    const int first = forward ? static_cast<int>(std::ceil(start - 0.5))
                              : static_cast<int>(std::floor(start - 0.5));
    for (int k = first; forward ? k + 0.5 < end : k + 0.5 > end; k += forward ? 1 : -1) {
        // From (3, 1) to (4, 3) the segment is steep and crosses rows 1 and 2. In row 1, t = 0.25
        // and across = 3.25, so pixel 2 gets 0.25 of the ink and pixel 3 gets 0.75.
        const double t = (k + 0.5 - start) / along;
        const double across = steep ? from.x() + t * step.x() : from.y() + t * step.y();
        // The pixel whose middle lies at or before the crossing, and the next.
        const double offset = across - 0.5;
        const int before = static_cast<int>(std::floor(offset));
        const double share = offset - before;
        cover(steep, k, before, 1.0 - share);
        cover(steep, k, before + 1, share);
    }
}

void ThinPath::cover(bool steep, int major, int minor, double share) {
    const int x = steep ? minor : major;
    const int y = steep ? major : minor;
    // Tested while still signed: a path may leave the picture, and a negative index would turn
    // huge in the cast below.
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return;
    std::uint8_t& cell =
        coverage_[static_cast<std::size_t>(y) * size_.width() + static_cast<std::size_t>(x)];
    const auto amount = static_cast<std::uint8_t>(std::nearbyint(share * kFullCoverage));
    cell = std::max(cell, amount);
}

} // namespace sirius
