#include "ChartText.h"

#include "ViewMapping.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sirius {
QFont chartFace(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

namespace {

// The painted ink of `text` drawn at the origin, in pixels relative to the
// origin (the start of the base line); an empty rect when nothing is inked.
QRect textInkBox(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const int margin = 4;
    const QPoint origin(margin, margin + metrics.ascent());
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin + metrics.maxWidth(),
                   metrics.height() + 2 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black); // only where ink lies counts
        painter.drawText(origin, text);
    }
    int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qGray(line[x]) >= 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin);
}

} // namespace

// The pixel size at which `probe` is painted `height` pixels high (or the
// nearest to it): hinting makes the painted height a step function of the size.
QFont fontWithInkHeight(bool bold, const QString& probe, int height) {
    QFont font = chartFace(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    int bestSize = height;
    int bestError = -1;
    for (int size = height / 2; size <= 3 * height; ++size) {
        font.setPixelSize(size);
        const int error = std::abs(textInkBox(font, probe).height() - height);
        if (bestError < 0 || error < bestError) {
            bestSize = size;
            bestError = error;
        }
        if (error == 0)
            break;
    }
    font.setPixelSize(bestSize);
    return font;
}

// The font that paints the labels at `ratio` device pixels per logical pixel
// as `reference` paints them at one: `probe` `height` logical pixels high, and
// `wide` as wide as `reference` paints it, both times the ratio and rounded to
// whole device pixels. A font scaled by the ratio alone does not do both, since
// hinting rounds each size differently; a slightly narrower width of the face
// (stretch) makes up the difference.
QFont scaledFont(const QFont& reference, const QString& probe, int height, const QString& wide,
                 double ratio) {
    if (ratio == 1.0)
        return reference;
    const int targetHeight = deviceLength(height, ratio);
    const int targetWidth = deviceLength(textInkBox(reference, wide).width(), ratio);
    const int nominal = deviceLength(reference.pixelSize(), ratio);
    const int spread = static_cast<int>(std::ceil(ratio));
    QFont font = reference;
    QFont best = reference;
    int bestHeightError = -1, bestWidthError = -1;
    for (int size = nominal - spread; size <= nominal + spread; ++size) {
        font.setPixelSize(size);
        // The least narrowing first; narrower only while the text is too wide.
        for (int stretch = 100; stretch >= 85; --stretch) {
            font.setStretch(stretch);
            const int heightError = std::abs(textInkBox(font, probe).height() - targetHeight);
            if (bestHeightError >= 0 && heightError > bestHeightError)
                break;
            const int width = textInkBox(font, wide).width();
            const int widthError = std::abs(width - targetWidth);
            if (bestHeightError < 0 || heightError < bestHeightError ||
                widthError < bestWidthError) {
                best = font;
                bestHeightError = heightError;
                bestWidthError = widthError;
            }
            if (width <= targetWidth)
                break;
        }
    }
    return best;
}

// A label whose ink box is centred on `centre` (pixel coordinates of the glyph
// box's middle, half-integers where the box has an even extent). The middle of
// logical pixel x lies at device coordinate ratio (x + 0.5), which is the
// middle of device pixel ratio (x + 0.5) - 0.5.
ChartLabel placeLabel(const QFont& font, const QString& text, QPointF centre, double ratio) {
    const QRect ink = textInkBox(font, text);
    const double inkCentreX = (ink.left() + ink.right()) / 2.0;
    const double inkCentreY = (ink.top() + ink.bottom()) / 2.0;
    auto devicePixel = [ratio](double logical) { return ratio * (logical + 0.5) - 0.5; };
    const QPoint origin(static_cast<int>(std::nearbyint(devicePixel(centre.x()) - inkCentreX)),
                        static_cast<int>(std::nearbyint(devicePixel(centre.y()) - inkCentreY)));
    return {font, text, origin};
}

} // namespace sirius
