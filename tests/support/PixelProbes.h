#pragma once

// Pixel probes that measure what was painted rather than compare whole
// images: a pixel's colour, and the box of the pixels that pass a test (the
// painted ink, for one).

#include <QColor>
#include <QImage>
#include <QRect>
#include <ostream>

namespace sirius::testing {

inline QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000;
}

inline bool isWhite(QRgb c) {
    return (c & 0xffffff) == 0xffffff;
}
inline bool isBlack(QRgb c) {
    return (c & 0xffffff) == 0;
}

// Bounding box of the pixels within `area` that satisfy `test`; empty if none.
template <typename Test> QRect boxOf(const QImage& image, const QRect& area, Test test) {
    const QRect clipped = area & image.rect();
    QRect box;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(pixel(image, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline QRect inkBox(const QImage& image, const QRect& area) {
    const auto ink = [](QRgb c) { return !isWhite(c); };
    return boxOf(image, area, ink);
}

inline QRect imageInkBox(const QImage& image) {
    return inkBox(image, image.rect());
}

// A box as first and last pixel on each axis, the way the expectations are written.
struct PixelBox {
    int left, top, right, bottom;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PixelBox& b) {
        return out << "x " << b.left << "..." << b.right << " y " << b.top << "..." << b.bottom;
    }
};

inline PixelBox toPixelBox(const QRect& r) {
    if (r.isEmpty())
        return {0, 0, -1, -1};
    return {r.left(), r.top(), r.right(), r.bottom()};
}

} // namespace sirius::testing
