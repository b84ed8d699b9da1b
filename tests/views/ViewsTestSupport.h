#pragma once

// Helpers shared by the view tests: the computed table, and pixel probes that
// measure what was painted rather than compare whole images.

#include "EphemerisTable.h"
#include "OrbitIntegrator.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>
#include <ostream>

namespace sirius::testing {

// The program's table, computed once per test program.
inline const EphemerisTable& ComputedTable() {
    static const std::unique_ptr<EphemerisTable> table = [] {
        auto computed = std::make_unique<EphemerisTable>();
        ComputeEphemeris(*computed);
        return computed;
    }();
    return *table;
}

inline QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000;
}

inline bool IsWhite(QRgb c) {
    return (c & 0xffffff) == 0xffffff;
}
inline bool IsBlack(QRgb c) {
    return (c & 0xffffff) == 0;
}

// Bounding box of the pixels within `area` that satisfy `test`; empty if none.
template <typename Test> QRect BoxOf(const QImage& image, const QRect& area, Test test) {
    const QRect clipped = area & image.rect();
    QRect box;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(Pixel(image, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline QRect InkBox(const QImage& image, const QRect& area) {
    return BoxOf(image, area, [](QRgb c) { return !IsWhite(c); });
}

inline QRect ImageInkBox(const QImage& image) {
    return InkBox(image, image.rect());
}

// A box as first and last pixel on each axis, the way the expectations are written.
struct PixelBox {
    int left, top, right, bottom;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PixelBox& b) {
        return out << "x " << b.left << "..." << b.right << " y " << b.top << "..." << b.bottom;
    }
};

inline PixelBox ToPixelBox(const QRect& r) {
    if (r.isEmpty())
        return {0, 0, -1, -1};
    return {r.left(), r.top(), r.right(), r.bottom()};
}

} // namespace sirius::testing
