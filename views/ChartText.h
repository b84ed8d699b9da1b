#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace sirius {

// The charts' letters. The glyph boxes are placed by their painted ink, not by
// font metrics, so that the labels land where they should whichever
// sans-serif face the system resolves. Labels are sized and placed in device
// pixels: at any other pixel ratio the letters get a font of their own that
// the font engine renders at the device height, and their places are exact to
// the device pixel.

// The sans-serif face of the charts and the graph over time, regular or bold,
// at no particular size.
QFont chartFace(bool bold);

// The charts' sans-serif face, unsmoothed, at the pixel size at which `probe`
// is painted `height` pixels high (or the nearest to it): hinting makes the
// painted height a step function of the size.
QFont fontWithInkHeight(bool bold, const QString& probe, int height);

// The font that paints the labels at `ratio` device pixels per logical pixel
// as `reference` paints them at one: `probe` `height` logical pixels high, and
// `wide` as wide as `reference` paints it, both times the ratio and rounded to
// whole device pixels. A font scaled by the ratio alone does not do both, since
// hinting rounds each size differently; a slightly narrower width of the face
// (stretch) makes up the difference.
QFont scaledFont(const QFont& reference, const QString& probe, int height, const QString& wide,
                 double ratio);

struct ChartLabel {
    QFont font; // sized in device pixels
    QString text;
    QPoint origin; // where drawText puts the base line's start [device px]
};

// A label whose ink box is centred on `centre` (pixel coordinates of the glyph
// box's middle, half-integers where the box has an even extent), at `ratio`.
ChartLabel placeLabel(const QFont& font, const QString& text, QPointF centre, double ratio);

} // namespace sirius
