#include "MarkerShape.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace sirius {
namespace {

constexpr QRgb kBackground = 0xff00ff00; // a colour the disc never has
constexpr QRgb kRimColour = 0xff000000;  // the canvas's default pen: black
constexpr QRgb kInsideColour = 0xffffffff;

} // namespace

MarkerShape::MarkerShape(int radius) : radius_(radius) {
    // Room around the disc, so that a rasteriser straying a pixel beyond the
    // rectangle is recorded, not cut off.
    const int margin = 2;
    const int side = 2 * radius + 1 + 2 * margin;
    QImage scratch(side, side, QImage::Format_RGB32);
    scratch.fill(kBackground);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen rim(QColor::fromRgb(kRimColour));
        rim.setWidth(1);
        rim.setCosmetic(true);
        painter.setPen(rim);
        painter.setBrush(QColor::fromRgb(kInsideColour));
        // An outlined QRect(l, t, w, h) covers l ... l + w by t ... t + h.
        painter.drawEllipse(QRect(margin, margin, 2 * radius, 2 * radius));
    }

    int minX = side, minY = side, maxX = -1, maxY = -1;
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (line[x] == kBackground)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return; // nothing painted: the marker stays empty

    const int centre = margin + radius;
    left_ = minX - centre;
    top_ = minY - centre;
    width_ = maxX - minX + 1;
    height_ = maxY - minY + 1;
    cells_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(minY + y));
        for (int x = 0; x < width_; ++x) {
            const QRgb pixel = line[minX + x];
            cells_[static_cast<std::size_t>(y * width_ + x)] = pixel == kBackground  ? Outside
                                                               : pixel == kRimColour ? Rim
                                                                                     : Inside;
        }
    }
}

void MarkerShape::Stamp(QImage& image, int x, int y, QRgb fill) const {
    if (image.depth() != 32)
        return; // the stamp writes whole 32-bit pixels
    // 64-bit bounds: a centre near the int limits must not overflow.
    const long long left = static_cast<long long>(x) + left_;
    const long long top = static_cast<long long>(y) + top_;
    const long long fromX = std::max(0LL, left);
    const long long toX = std::min<long long>(image.width(), left + width_);
    const long long fromY = std::max(0LL, top);
    const long long toY = std::min<long long>(image.height(), top + height_);
    if (fromX >= toX || fromY >= toY)
        return;

    const QRgb opaqueFill = fill | 0xff000000;
    for (long long py = fromY; py < toY; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(py)));
        const Cell* row = cells_.data() + (py - top) * width_;
        for (long long px = fromX; px < toX; ++px) {
            switch (row[px - left]) {
            case Outside:
                break;
            case Rim:
                line[px] = kRimColour;
                break;
            case Inside:
                line[px] = opaqueFill;
                break;
            }
        }
    }
}

} // namespace sirius
