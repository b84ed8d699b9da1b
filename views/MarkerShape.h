#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace sirius {

// A star marker: a solid disc with a one-pixel black rim, covering the logical
// pixels x - r ... x + r by y - r ... y + r around its centre. The disc is
// rasterised once and then stamped into frames pixel by pixel: a frame needs no
// painter, no allocation and no paint-engine set-up.
//
// At one device pixel per logical pixel the disc is drawn by
// QPainter::drawEllipse with a cosmetic black pen and no antialiasing, so it
// has only rim and fill pixels. At any other pixel ratio it is a circle touching
// the edges of a square of deviceLength(2r + 1) device pixels, its rim
// deviceLength(1) device pixels wide, with smooth (anti-aliased) edges; the
// square lies on the device pixels centredDeviceStart gives for the centre, so
// at a whole ratio n it fills exactly the n x n device blocks of its logical
// pixels. Below one device pixel per logical pixel the square is at least
// three device pixels and the rim the ratio's part of one, so that the
// marker's colour still shows in its middle.
class MarkerShape {
public:
    explicit MarkerShape(int radius, double pixelRatio = 1.0);

    // Whether this is the marker MarkerShape(radius, pixelRatio) makes.
    bool isFor(int radius, double pixelRatio) const;

    // Paints the marker centred on logical pixel (x, y) of an RGB32 image of
    // the marker's pixel ratio, filled with `fill`. Whatever reaches beyond the
    // image is clipped; any x and y are valid.
    void stamp(QImage& image, int x, int y, QRgb fill) const;

private:
    // How much of a device pixel the marker covers, 0 ... 255: the whole disc
    // (rim and fill together), and the fill alone. What the disc covers beyond
    // the fill is rim.
    struct Cell {
        std::uint8_t disc = 0;
        std::uint8_t fill = 0;
    };

    void rasteriseAliased();
    void rasteriseSmooth();

    int radius_;
    double pixelRatio_;
    int side_ = 0; // of the square around the disc [device px]
    int left_ = 0; // bounds of the painted cells in device pixels, relative to
    int top_ = 0;  // the top-left device pixel of that square
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_; // row by row, width_ x height_
};

} // namespace sirius
