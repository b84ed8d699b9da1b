#include "Charts.h"

#include "ViewMapping.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sirius {
namespace {

const QColor kInk(0, 0, 0);
const QColor kSiriusAPath(0, 0, 255);
const QColor kSiriusBPath(255, 0, 0);
const QColor kCentreLineDark(115, 115, 115);  // the only line of centreLineChart
const QColor kCentreLineLight(163, 163, 163); // behind the coloured paths

constexpr int kTextCapHeight = 10;  // capitals and digits [px]
constexpr int kBoldDigitHeight = 9; // the bold "1" of the axes [px]

// A chart pixel (x, y) is the square [x, x+1) x [y, y+1) for QPainter, with its
// centre at (x + 0.5, y + 0.5). The mappings put the centre of pixel (x, y) at
// (x, y), so antialiased paths are shifted by half a pixel to land on the pixels
// the markers use. Paths are drawn in logical pixels: the painter's scale puts
// them on the device pixels at any ratio.
QPointF painterPoint(QPointF pixelCentre) {
    return pixelCentre + QPointF(0.5, 0.5);
}

// Everything else (lines, ticks, marks and letters) is placed on whole device
// pixels, so that it is as crisp at a fractional ratio as at a whole one: the
// painter then works in device pixels.
void useDevicePixels(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

// ---------------------------------------------------------------------------
// Text. The glyph boxes are placed by their painted ink, not by font metrics,
// so that the labels land where they should whichever sans-serif face the
// system resolves. Labels are sized and placed in device pixels: at any other
// pixel ratio the letters get a font of their own that the font engine renders
// at the device height, and their places are exact to the device pixel.

QFont baseFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The painted ink of `text` drawn at the origin, in pixels relative to the
// origin (the start of the base line); an empty rect when nothing is inked.
QRect inkBox(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const int margin = 4;
    const QPoint origin(margin, margin + metrics.ascent());
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin + metrics.maxWidth(),
                   metrics.height() + 2 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(kInk);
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

// The pixel size at which `probe` is painted `height` pixels high (or the
// nearest to it): hinting makes the painted height a step function of the size.
QFont fontWithInkHeight(bool bold, const QString& probe, int height) {
    QFont font = baseFont(bold);
    int bestSize = height;
    int bestError = -1;
    for (int size = height / 2; size <= 3 * height; ++size) {
        font.setPixelSize(size);
        const int error = std::abs(inkBox(font, probe).height() - height);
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
    const int targetWidth = deviceLength(inkBox(reference, wide).width(), ratio);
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
            const int heightError = std::abs(inkBox(font, probe).height() - targetHeight);
            if (bestHeightError >= 0 && heightError > bestHeightError)
                break;
            const int width = inkBox(font, wide).width();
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

struct Label {
    QFont font; // sized in device pixels
    QString text;
    QPoint origin; // where drawText puts the base line's start [device px]
};

// A label whose ink box is centred on `centre` (pixel coordinates of the glyph
// box's middle, half-integers where the box has an even extent). The middle of
// logical pixel x lies at device coordinate ratio (x + 0.5), which is the
// middle of device pixel ratio (x + 0.5) - 0.5.
Label placeLabel(const QFont& font, const QString& text, QPointF centre, double ratio) {
    const QRect ink = inkBox(font, text);
    const double inkCentreX = (ink.left() + ink.right()) / 2.0;
    const double inkCentreY = (ink.top() + ink.bottom()) / 2.0;
    auto devicePixel = [ratio](double logical) { return ratio * (logical + 0.5) - 0.5; };
    const QPoint origin(static_cast<int>(std::nearbyint(devicePixel(centre.x()) - inkCentreX)),
                        static_cast<int>(std::nearbyint(devicePixel(centre.y()) - inkCentreY)));
    return {font, text, origin};
}

// Centre of a glyph box given by its first and last pixel on each axis.
QPointF boxCentre(const QRect& box) {
    return {(box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0};
}

// ---------------------------------------------------------------------------
// Where the fixed elements lie, in chart pixels: drawCompass, drawScaleBar and
// drawAxes below draw their lines, makeLabels places their letters.

// The compass, top right: a north arrow and a west arrow from one corner, each
// with a head of two strokes, "N" above the north tip and "W" right of the
// west tip. The orbit charts have it further right.
constexpr QPoint kCompassCorner(292, 90);
constexpr int kArrowLength = 50;    // corner to tip [px]
constexpr int kArrowHeadLength = 6; // tip to the ends of the head strokes, along the arrow [px]
constexpr int kArrowHeadSpread = 3; // and across it [px]
constexpr QRect kNorthLetterBox(QPoint(289, 26), QPoint(296, 35));
constexpr QRect kWestLetterBox(QPoint(347, 85), QPoint(357, 94));
constexpr int kOrbitCompassShift = 300; // [px]

// The scale bar of the track charts, bottom left: a base line with a tick
// every 10 arcseconds (38 px at the track view's scale), the numbers centred
// over the ticks and the unit below the bar.
constexpr std::array<int, 4> kScaleTicksX = {23, 61, 99, 137};
constexpr int kScaleBaseY = 646;
constexpr int kScaleTickTopY = 637;
constexpr double kScaleNumbersMiddleY = 627.5; // glyph tops at 623, bottoms at 632
constexpr QRect kScaleUnitBox(QPoint(84, 652), QPoint(128, 665));

// The axes of the chart with the coordinate system cross at the orbit view's
// centre of mass and carry a tick every arcsecond.
constexpr int kAxisTickHalfLength = 3; // a tick is 7 px long, centred on its axis
constexpr QRect kAxisOneBox(QPoint(472, 247), QPoint(476, 255)); // under the first tick
constexpr QRect kAxisUnitBox(QPoint(632, 247), QPoint(676, 260));

struct ChartLabels {
    Label trackNorth, trackWest, orbitNorth, orbitWest;
    std::array<Label, 4> scaleDigits; // "0", "10", "20", "30"
    Label scaleUnit;                  // "BogSek" under the scale bar
    Label axisOne;                    // bold "1" under the first tick right of the origin
    Label axisUnit;                   // "BogSek" under the horizontal axis
};

ChartLabels makeLabels(double ratio) {
    // The widest label; "arcsec" in English.
    const QString unit = QCoreApplication::translate("Charts", "BogSek");
    const QFont text = scaledFont(fontWithInkHeight(false, QStringLiteral("N"), kTextCapHeight),
                                  QStringLiteral("N"), kTextCapHeight, unit, ratio);
    const QFont bold =
        scaledFont(fontWithInkHeight(true, QStringLiteral("1"), kBoldDigitHeight),
                   QStringLiteral("1"), kBoldDigitHeight, QStringLiteral("1"), ratio);
    auto place = [ratio](const QFont& font, const QString& label, QPointF centre) {
        return placeLabel(font, label, centre, ratio);
    };
    const QString north = QStringLiteral("N");
    const QString west = QStringLiteral("W");
    const QPointF orbitShift(kOrbitCompassShift, 0);

    ChartLabels labels;
    labels.trackNorth = place(text, north, boxCentre(kNorthLetterBox));
    labels.trackWest = place(text, west, boxCentre(kWestLetterBox));
    labels.orbitNorth = place(text, north, boxCentre(kNorthLetterBox) + orbitShift);
    labels.orbitWest = place(text, west, boxCentre(kWestLetterBox) + orbitShift);
    for (std::size_t i = 0; i < kScaleTicksX.size(); ++i) {
        const QString digits = QString::number(10 * static_cast<int>(i));
        labels.scaleDigits[i] = place(text, digits, QPointF(kScaleTicksX[i], kScaleNumbersMiddleY));
    }
    labels.scaleUnit = place(text, unit, boxCentre(kScaleUnitBox));
    labels.axisOne = place(bold, QStringLiteral("1"), boxCentre(kAxisOneBox));
    labels.axisUnit = place(text, unit, boxCentre(kAxisUnitBox));
    return labels;
}

// In device pixels, as the label was sized and placed.
void drawLabel(QPainter& painter, const Label& label) {
    painter.save();
    useDevicePixels(painter);
    painter.setFont(label.font);
    painter.drawText(label.origin, label.text);
    painter.restore();
}

// ---------------------------------------------------------------------------
// Paths: the table's rows 1 ... 1531 through the unrounded view mappings.

struct ChartPaths {
    std::vector<QPointF> trackCentre, trackA, trackB;
    std::vector<QPointF> orbitA, orbitB;
};

ChartPaths makePaths(const EphemerisTable& table) {
    ChartPaths paths;
    const auto rows = static_cast<std::size_t>(EphemerisTable::kLastFilledRow);
    for (auto* path :
         {&paths.trackCentre, &paths.trackA, &paths.trackB, &paths.orbitA, &paths.orbitB})
        path->reserve(rows);
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const EphemerisRow& row = table[n];
        paths.trackCentre.push_back(painterPoint(trackPathPoint(0.0, 0.0, row.driftX, row.driftY)));
        paths.trackA.push_back(
            painterPoint(trackPathPoint(row.ax, row.ay, row.driftX, row.driftY)));
        paths.trackB.push_back(
            painterPoint(trackPathPoint(row.bx, row.by, row.driftX, row.driftY)));
        paths.orbitA.push_back(painterPoint(orbitPathPoint(row.ax, row.ay)));
        paths.orbitB.push_back(painterPoint(orbitPathPoint(row.bx, row.by)));
    }
    return paths;
}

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
    explicit ThinPath(QSize size)
        : size_(size), coverage_(static_cast<std::size_t>(size.width()) *
                                 static_cast<std::size_t>(size.height())) {}

    // Points in painter coordinates: pixel (x, y) is [x, x + 1) x [y, y + 1).
    void add(const std::vector<QPointF>& points) {
        for (std::size_t i = 1; i < points.size(); ++i)
            addSegment(points[i - 1], points[i]);
    }

    // The path's ink over what `picture` holds, in `colour`.
    void blendInto(QImage& picture, const QColor& colour) const {
        for (int y = 0; y < size_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const std::uint8_t* cover =
                coverage_.data() + static_cast<std::size_t>(y) * size_.width();
            for (int x = 0; x < size_.width(); ++x) {
                const int alpha = cover[x];
                if (alpha == 0)
                    continue;
                auto mix = [alpha](int ink, int under) {
                    return (ink * alpha + under * (kFullCoverage - alpha) + kFullCoverage / 2) /
                           kFullCoverage;
                };
                line[x] =
                    qRgb(mix(colour.red(), qRed(line[x])), mix(colour.green(), qGreen(line[x])),
                         mix(colour.blue(), qBlue(line[x])));
            }
        }
    }

private:
    static constexpr int kFullCoverage = 255;

    // Each crossing belongs to one segment: the one it lies in, start
    // included and end left out.
    void addSegment(QPointF from, QPointF to) {
        const QPointF step = to - from;
        if (step.isNull())
            return;
        const bool steep = std::abs(step.y()) >= std::abs(step.x());
        const double start = steep ? from.y() : from.x();
        const double end = steep ? to.y() : to.x();
        const double along = end - start;
        // Middles m = k + 0.5 from start towards end, start included.
        const bool forward = along > 0;
        const int first = forward ? static_cast<int>(std::ceil(start - 0.5))
                                  : static_cast<int>(std::floor(start - 0.5));
        for (int k = first; forward ? k + 0.5 < end : k + 0.5 > end; k += forward ? 1 : -1) {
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

    void cover(bool steep, int major, int minor, double share) {
        const int x = steep ? minor : major;
        const int y = steep ? major : minor;
        if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
            return;
        std::uint8_t& cell =
            coverage_[static_cast<std::size_t>(y) * size_.width() + static_cast<std::size_t>(x)];
        const auto amount = static_cast<std::uint8_t>(std::nearbyint(share * kFullCoverage));
        cell = std::max(cell, amount);
    }

    QSize size_;
    std::vector<std::uint8_t> coverage_; // row by row, 0 ... kFullCoverage
};

// One logical pixel wide. At one device pixel per logical pixel the path is a
// ThinPath; at any higher ratio the pen is wider than a device pixel, and
// QPainter strokes the whole polyline as one outline, whose coverage it
// computes for the finer device pixels without losing ink.
void drawPath(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour) {
    auto* picture = dynamic_cast<QImage*>(painter.device());
    if (picture != nullptr && picture->devicePixelRatio() == 1.0 && picture->depth() == 32) {
        ThinPath path(picture->size());
        path.add(points);
        path.blendInto(*picture, colour);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

// ---------------------------------------------------------------------------
// Fixed elements, drawn aliased in black in device pixels. A logical pixel of
// a line is the run of deviceLength(1) device pixels that centredDeviceStart
// centres on it, on both axes; a line between two logical pixels covers the
// runs of both and runs between them, so straight lines and ticks are whole
// device pixels wide at every ratio, and at one device pixel per logical
// pixel cover exactly the pixels from one end to the other.

// The device pixels of the logical pixels `first` ... `last` (a straight line
// or a filled rectangle).
QRect deviceRect(QPoint first, QPoint last, double ratio) {
    const int width = deviceLength(1, ratio);
    auto start = [&](int logical) { return centredDeviceStart(logical, width, ratio); };
    return QRect(QPoint(start(std::min(first.x(), last.x())), start(std::min(first.y(), last.y()))),
                 QPoint(start(std::max(first.x(), last.x())) + width - 1,
                        start(std::max(first.y(), last.y())) + width - 1));
}

void fillLogicalPixels(QPainter& painter, QPoint first, QPoint last) {
    painter.save();
    useDevicePixels(painter);
    painter.fillRect(deviceRect(first, last, painter.device()->devicePixelRatio()), kInk);
    painter.restore();
}

void stroke(QPainter& painter, int x1, int y1, int x2, int y2) {
    if (x1 == x2 || y1 == y2) {
        fillLogicalPixels(painter, QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    // Slanted: from the middle of one end's run to the middle of the other's.
    const double ratio = painter.device()->devicePixelRatio();
    const QRect from = deviceRect(QPoint(x1, y1), QPoint(x1, y1), ratio);
    const QRect to = deviceRect(QPoint(x2, y2), QPoint(x2, y2), ratio);
    painter.save();
    useDevicePixels(painter);
    QPen pen = painter.pen();
    if (from.width() == 1) {
        // The one-pixel line, which covers exactly the pixels between its ends.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(from.topLeft(), to.topLeft());
    } else {
        pen.setWidth(from.width());
        painter.setPen(pen);
        painter.drawLine(QRectF(from).center(), QRectF(to).center());
    }
    painter.restore();
}

void drawCompass(QPainter& painter, int shift, const Label& north, const Label& west) {
    const int x = kCompassCorner.x() + shift;
    const int y = kCompassCorner.y();
    const int northTip = y - kArrowLength;
    const int westTip = x + kArrowLength;
    stroke(painter, x, y, x, northTip);
    stroke(painter, x, northTip, x - kArrowHeadSpread, northTip + kArrowHeadLength);
    stroke(painter, x, northTip, x + kArrowHeadSpread, northTip + kArrowHeadLength);
    stroke(painter, x, y, westTip, y);
    stroke(painter, westTip, y, westTip - kArrowHeadLength, y - kArrowHeadSpread);
    stroke(painter, westTip, y, westTip - kArrowHeadLength, y + kArrowHeadSpread);
    drawLabel(painter, north);
    drawLabel(painter, west);
}

void drawScaleBar(QPainter& painter, const ChartLabels& labels) {
    stroke(painter, kScaleTicksX.front(), kScaleBaseY, kScaleTicksX.back(), kScaleBaseY);
    for (const int x : kScaleTicksX)
        stroke(painter, x, kScaleTickTopY, x, kScaleBaseY);
    for (const Label& digits : labels.scaleDigits)
        drawLabel(painter, digits);
    drawLabel(painter, labels.scaleUnit);
}

void drawAxes(QPainter& painter, const ChartLabels& labels) {
    stroke(painter, 0, kOrbitOriginY, kOrbitViewWidth - 1, kOrbitOriginY);
    stroke(painter, kOrbitOriginX, 0, kOrbitOriginX, kOrbitViewHeight - 1);
    // One tick per arcsecond, seven pixels long, centred on its axis.
    for (int x = kOrbitOriginX % kOrbitPixelsPerArcsec; x < kOrbitViewWidth;
         x += kOrbitPixelsPerArcsec)
        stroke(painter, x, kOrbitOriginY - kAxisTickHalfLength, x,
               kOrbitOriginY + kAxisTickHalfLength);
    for (int y = kOrbitOriginY % kOrbitPixelsPerArcsec; y < kOrbitViewHeight;
         y += kOrbitPixelsPerArcsec)
        stroke(painter, kOrbitOriginX - kAxisTickHalfLength, y, kOrbitOriginX + kAxisTickHalfLength,
               y);
    fillLogicalPixels(painter, QPoint(kOrbitOriginX - 1, kOrbitOriginY - 1),
                      QPoint(kOrbitOriginX + 1, kOrbitOriginY + 1));
    drawLabel(painter, labels.axisOne);
    drawLabel(painter, labels.axisUnit);
}

void drawCentreMark(QPainter& painter) {
    fillLogicalPixels(painter, QPoint(kOrbitOriginX - 1, kOrbitOriginY),
                      QPoint(kOrbitOriginX + 1, kOrbitOriginY));
    fillLogicalPixels(painter, QPoint(kOrbitOriginX, kOrbitOriginY - 1),
                      QPoint(kOrbitOriginX, kOrbitOriginY + 1));
}

// ---------------------------------------------------------------------------

enum class CentreLine { None, Dark, Light };

struct TrackContents {
    CentreLine centreLine;
    bool siriusA;
    bool siriusB;
};

struct OrbitContents {
    bool ellipses;
    bool axes;
    bool centreMark;
};

void prepareInk(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(kInk);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
}

QImage drawTrackChart(const TrackContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio) {
    QImage chart = blankPicture(QSize(kTrackViewWidth, kTrackViewHeight), ratio);
    QPainter painter(&chart);
    prepareInk(painter);
    if (contents.centreLine != CentreLine::None)
        drawPath(painter, paths.trackCentre,
                 contents.centreLine == CentreLine::Dark ? kCentreLineDark : kCentreLineLight);
    if (contents.siriusA)
        drawPath(painter, paths.trackA, kSiriusAPath);
    if (contents.siriusB)
        drawPath(painter, paths.trackB, kSiriusBPath);
    drawCompass(painter, 0, labels.trackNorth, labels.trackWest);
    drawScaleBar(painter, labels);
    return chart;
}

QImage drawOrbitChart(const OrbitContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio) {
    QImage chart = blankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio);
    QPainter painter(&chart);
    prepareInk(painter);
    if (contents.axes)
        drawAxes(painter, labels);
    if (contents.ellipses) {
        drawPath(painter, paths.orbitA, kSiriusAPath);
        drawPath(painter, paths.orbitB, kSiriusBPath);
    }
    if (contents.centreMark)
        drawCentreMark(painter);
    drawCompass(painter, kOrbitCompassShift, labels.orbitNorth, labels.orbitWest);
    return chart;
}

} // namespace

ChartPictures drawCharts(const EphemerisTable& table, double devicePixelRatio) {
    const double ratio = pictureRatio(devicePixelRatio);
    const ChartPaths paths = makePaths(table);
    const ChartLabels labels = makeLabels(ratio);

    ChartPictures charts;
    charts.centreLineChart = drawTrackChart({CentreLine::Dark, false, false}, paths, labels, ratio);
    charts.siriusAPathChart =
        drawTrackChart({CentreLine::Light, true, false}, paths, labels, ratio);
    charts.bothPathsChart = drawTrackChart({CentreLine::None, true, true}, paths, labels, ratio);
    charts.bothPathsAndCentreChart =
        drawTrackChart({CentreLine::Light, true, true}, paths, labels, ratio);
    charts.compassOnlyChart = drawOrbitChart({false, false, false}, paths, labels, ratio);
    charts.ellipsesChart = drawOrbitChart({true, false, true}, paths, labels, ratio);
    charts.ellipsesWithAxesChart = drawOrbitChart({true, true, false}, paths, labels, ratio);
    return charts;
}

} // namespace sirius
