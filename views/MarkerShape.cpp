#include "MarkerShape.h"

#include "ViewMapping.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace sirius {
namespace {

constexpr QRgb kBackground = 0xff00ff00; // a colour the disc never has
constexpr QRgb kRimColour = 0xff000000;  // the canvas's default pen: black
constexpr QRgb kInsideColour = 0xffffffff;
constexpr std::uint8_t kFull = 255;

// Sub-samples per device pixel and axis for the smooth disc's coverage.
constexpr int kSamples = 16;

// The least side of a disc drawn with fewer device pixels than logical ones
// [device px].
constexpr int kLeastReducedSide = 3;

} // namespace

MarkerShape::MarkerShape(int radius, double pixelRatio)
    : radius_(radius), pixelRatio_(pictureRatio(pixelRatio)) {
    if (radius_ < 0)
        return; // no disc: the marker stays empty
    side_ = deviceLength(2 * radius_ + 1, pixelRatio_);
    // With fewer device pixels than logical ones, a disc of three keeps a pixel
    // of its colour in the middle: Sirius B stays red at every zoom.
    if (pixelRatio_ < 1.0)
        side_ = std::max(side_, kLeastReducedSide);
    if (pixelRatio_ == 1.0)
        rasteriseAliased();
    else
        rasteriseSmooth();
}

bool MarkerShape::isFor(int radius, double pixelRatio) const {
    return radius_ == radius && pixelRatio_ == pictureRatio(pixelRatio);
}

void MarkerShape::rasteriseAliased() {
    // Room around the disc, so that a rasteriser straying a pixel beyond the
    // rectangle is recorded, not cut off.
    const int margin = 2;
    const int side = 2 * radius_ + 1 + 2 * margin;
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
        painter.drawEllipse(QRect(margin, margin, 2 * radius_, 2 * radius_));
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

    left_ = minX - margin;
    top_ = minY - margin;
    width_ = maxX - minX + 1;
    height_ = maxY - minY + 1;
    cells_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(minY + y));
        for (int x = 0; x < width_; ++x) {
            const QRgb pixel = line[minX + x];
            Cell& cell = cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)];
            cell.disc = pixel == kBackground ? 0 : kFull;
            cell.fill = pixel == kBackground || pixel == kRimColour ? 0 : kFull;
        }
    }
}

void MarkerShape::rasteriseSmooth() {
    // The disc is the circle inscribed in the square, the fill the circle one
    // rim width smaller.
    const int side = side_;
    const double centre = side / 2.0;
    const double discRadius2 = centre * centre;
    // The rim is one logical pixel wide: whole device pixels where there are
    // more of them, a part of one (smoothed) where there are fewer.
    const double rim = pixelRatio_ < 1.0 ? pixelRatio_ : deviceLength(1, pixelRatio_);
    const double fillRadius = std::max(0.0, centre - rim);
    const double fillRadius2 = fillRadius * fillRadius;

    left_ = 0;
    top_ = 0;
    width_ = side;
    height_ = side;
    cells_.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int disc = 0, fill = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const double dy = y + (sy + 0.5) / kSamples - centre;
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double dx = x + (sx + 0.5) / kSamples - centre;
                    const double d2 = dx * dx + dy * dy;
                    disc += d2 < discRadius2;
                    fill += d2 < fillRadius2;
                }
            }
            constexpr int kAll = kSamples * kSamples;
            Cell& cell = cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                                static_cast<std::size_t>(x)];
            cell.disc = static_cast<std::uint8_t>((disc * kFull + kAll / 2) / kAll);
            cell.fill = static_cast<std::uint8_t>((fill * kFull + kAll / 2) / kAll);
        }
}

void MarkerShape::stamp(QImage& image, int x, int y, QRgb fill) const {
    if (image.depth() != 32 || cells_.empty())
        return; // the stamp writes whole 32-bit pixels
    // A centre further out than this is as far off any image as it.
    constexpr int kFarOff = 1 << 24;
    const long long left =
        centredDeviceStart(std::clamp(x, -kFarOff, kFarOff), side_, pixelRatio_) +
        static_cast<long long>(left_);
    const long long top = centredDeviceStart(std::clamp(y, -kFarOff, kFarOff), side_, pixelRatio_) +
                          static_cast<long long>(top_);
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
            const Cell cell = row[px - left];
            if (cell.disc == 0)
                continue;
            if (cell.fill == kFull) {
                line[px] = opaqueFill;
            } else if (cell.disc == kFull && cell.fill == 0) {
                line[px] = kRimColour;
            } else {
                // An edge pixel: fill, rim (black, adding nothing) and what lay
                // there before, each by the share of the pixel it covers.
                const int under = kFull - cell.disc;
                const QRgb before = line[px];
                auto mix = [&](int fillChannel, int beforeChannel) {
                    return (cell.fill * fillChannel + under * beforeChannel + kFull / 2) / kFull;
                };
                line[px] = qRgb(mix(qRed(opaqueFill), qRed(before)),
                                mix(qGreen(opaqueFill), qGreen(before)),
                                mix(qBlue(opaqueFill), qBlue(before)));
            }
        }
    }
}

} // namespace sirius
