#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace sirius {

// A star marker: a solid disc with a one-pixel black rim, covering the pixels
// x - r ... x + r by y - r ... y + r around its centre. The disc is rasterised
// once, by QPainter::drawEllipse with a cosmetic black pen and no antialiasing,
// and then stamped into frames pixel by pixel: a frame needs no painter, no
// allocation and no paint-engine set-up.
class MarkerShape {
public:
    explicit MarkerShape(int radius);

    // Paints the marker centred on pixel (x, y) of an RGB32 image, filled with
    // `fill`. Whatever reaches beyond the image is clipped; any x and y are valid.
    void Stamp(QImage& image, int x, int y, QRgb fill) const;

    int Radius() const { return radius_; }

private:
    enum Cell : std::uint8_t { Outside, Rim, Inside };

    int radius_;
    int left_ = 0; // bounds of the painted cells, relative to the centre
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_; // row by row, width_ x height_
};

} // namespace sirius
