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
QPointF PainterPoint(QPointF pixelCentre) {
    return pixelCentre + QPointF(0.5, 0.5);
}

// Everything else (lines, ticks, marks and letters) is placed on whole device
// pixels, so that it is as crisp at a fractional ratio as at a whole one: the
// painter then works in device pixels.
void UseDevicePixels(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

// ---------------------------------------------------------------------------
// Text. The glyph boxes are placed by their painted ink, not by font metrics,
// so that the labels land where they should whichever sans-serif face the
// system resolves. Labels are sized and placed in device pixels: at any other
// pixel ratio the letters get a font of their own that the font engine renders
// at the device height, and their places are exact to the device pixel.

QFont BaseFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The painted ink of `text` drawn at the origin, in pixels relative to the
// origin (the start of the base line); an empty rect when nothing is inked.
QRect InkBox(const QFont& font, const QString& text) {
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
QFont FontWithInkHeight(bool bold, const QString& probe, int height) {
    QFont font = BaseFont(bold);
    int bestSize = height;
    int bestError = -1;
    for (int size = height / 2; size <= 3 * height; ++size) {
        font.setPixelSize(size);
        const int error = std::abs(InkBox(font, probe).height() - height);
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
QFont ScaledFont(const QFont& reference, const QString& probe, int height, const QString& wide,
                 double ratio) {
    if (ratio == 1.0)
        return reference;
    const int targetHeight = DeviceLength(height, ratio);
    const int targetWidth = DeviceLength(InkBox(reference, wide).width(), ratio);
    const int nominal = DeviceLength(reference.pixelSize(), ratio);
    const int spread = static_cast<int>(std::ceil(ratio));
    QFont font = reference;
    QFont best = reference;
    int bestHeightError = -1, bestWidthError = -1;
    for (int size = nominal - spread; size <= nominal + spread; ++size) {
        font.setPixelSize(size);
        // The least narrowing first; narrower only while the text is too wide.
        for (int stretch = 100; stretch >= 85; --stretch) {
            font.setStretch(stretch);
            const int heightError = std::abs(InkBox(font, probe).height() - targetHeight);
            if (bestHeightError >= 0 && heightError > bestHeightError)
                break;
            const int width = InkBox(font, wide).width();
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
Label PlaceLabel(const QFont& font, const QString& text, QPointF centre, double ratio) {
    const QRect ink = InkBox(font, text);
    const double inkCentreX = (ink.left() + ink.right()) / 2.0;
    const double inkCentreY = (ink.top() + ink.bottom()) / 2.0;
    auto devicePixel = [ratio](double logical) { return ratio * (logical + 0.5) - 0.5; };
    const QPoint origin(static_cast<int>(std::nearbyint(devicePixel(centre.x()) - inkCentreX)),
                        static_cast<int>(std::nearbyint(devicePixel(centre.y()) - inkCentreY)));
    return {font, text, origin};
}

// Centre of a glyph box given by its first and last pixel on each axis.
QPointF BoxCentre(const QRect& box) {
    return {(box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0};
}

// ---------------------------------------------------------------------------
// Where the fixed elements lie, in chart pixels: DrawCompass, DrawScaleBar and
// DrawAxes below draw their lines, MakeLabels places their letters.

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

ChartLabels MakeLabels(double ratio) {
    // The widest label; "arcsec" in English.
    const QString unit = QCoreApplication::translate("Charts", "BogSek");
    const QFont text = ScaledFont(FontWithInkHeight(false, QStringLiteral("N"), kTextCapHeight),
                                  QStringLiteral("N"), kTextCapHeight, unit, ratio);
    const QFont bold =
        ScaledFont(FontWithInkHeight(true, QStringLiteral("1"), kBoldDigitHeight),
                   QStringLiteral("1"), kBoldDigitHeight, QStringLiteral("1"), ratio);
    auto place = [ratio](const QFont& font, const QString& label, QPointF centre) {
        return PlaceLabel(font, label, centre, ratio);
    };
    const QString north = QStringLiteral("N");
    const QString west = QStringLiteral("W");
    const QPointF orbitShift(kOrbitCompassShift, 0);

    ChartLabels labels;
    labels.trackNorth = place(text, north, BoxCentre(kNorthLetterBox));
    labels.trackWest = place(text, west, BoxCentre(kWestLetterBox));
    labels.orbitNorth = place(text, north, BoxCentre(kNorthLetterBox) + orbitShift);
    labels.orbitWest = place(text, west, BoxCentre(kWestLetterBox) + orbitShift);
    for (std::size_t i = 0; i < kScaleTicksX.size(); ++i) {
        const QString digits = QString::number(10 * static_cast<int>(i));
        labels.scaleDigits[i] = place(text, digits, QPointF(kScaleTicksX[i], kScaleNumbersMiddleY));
    }
    labels.scaleUnit = place(text, unit, BoxCentre(kScaleUnitBox));
    labels.axisOne = place(bold, QStringLiteral("1"), BoxCentre(kAxisOneBox));
    labels.axisUnit = place(text, unit, BoxCentre(kAxisUnitBox));
    return labels;
}

// In device pixels, as the label was sized and placed.
void DrawLabel(QPainter& painter, const Label& label) {
    painter.save();
    UseDevicePixels(painter);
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

ChartPaths MakePaths(const EphemerisTable& table) {
    ChartPaths paths;
    const auto rows = static_cast<std::size_t>(EphemerisTable::kLastFilledRow);
    for (auto* path :
         {&paths.trackCentre, &paths.trackA, &paths.trackB, &paths.orbitA, &paths.orbitB})
        path->reserve(rows);
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const TEphemerisRow& row = table[n];
        paths.trackCentre.push_back(PainterPoint(TrackPathPoint(0.0, 0.0, row.DriftX, row.DriftY)));
        paths.trackA.push_back(
            PainterPoint(TrackPathPoint(row.AX, row.AY, row.DriftX, row.DriftY)));
        paths.trackB.push_back(
            PainterPoint(TrackPathPoint(row.BX, row.BY, row.DriftX, row.DriftY)));
        paths.orbitA.push_back(PainterPoint(OrbitPathPoint(row.AX, row.AY)));
        paths.orbitB.push_back(PainterPoint(OrbitPathPoint(row.BX, row.BY)));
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
    void Add(const std::vector<QPointF>& points) {
        for (std::size_t i = 1; i < points.size(); ++i)
            AddSegment(points[i - 1], points[i]);
    }

    // The path's ink over what `picture` holds, in `colour`.
    void BlendInto(QImage& picture, const QColor& colour) const {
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
    void AddSegment(QPointF from, QPointF to) {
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
            Cover(steep, k, before, 1.0 - share);
            Cover(steep, k, before + 1, share);
        }
    }

    void Cover(bool steep, int major, int minor, double share) {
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
void DrawPath(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour) {
    auto* picture = dynamic_cast<QImage*>(painter.device());
    if (picture != nullptr && picture->devicePixelRatio() == 1.0 && picture->depth() == 32) {
        ThinPath path(picture->size());
        path.Add(points);
        path.BlendInto(*picture, colour);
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
// a line is the run of DeviceLength(1) device pixels that CentredDeviceStart
// centres on it, on both axes; a line between two logical pixels covers the
// runs of both and runs between them, so straight lines and ticks are whole
// device pixels wide at every ratio, and at one device pixel per logical
// pixel cover exactly the pixels from one end to the other.

// The device pixels of the logical pixels `first` ... `last` (a straight line
// or a filled rectangle).
QRect DeviceRect(QPoint first, QPoint last, double ratio) {
    const int width = DeviceLength(1, ratio);
    auto start = [&](int logical) { return CentredDeviceStart(logical, width, ratio); };
    return QRect(QPoint(start(std::min(first.x(), last.x())), start(std::min(first.y(), last.y()))),
                 QPoint(start(std::max(first.x(), last.x())) + width - 1,
                        start(std::max(first.y(), last.y())) + width - 1));
}

void FillLogicalPixels(QPainter& painter, QPoint first, QPoint last) {
    painter.save();
    UseDevicePixels(painter);
    painter.fillRect(DeviceRect(first, last, painter.device()->devicePixelRatio()), kInk);
    painter.restore();
}

void Stroke(QPainter& painter, int x1, int y1, int x2, int y2) {
    if (x1 == x2 || y1 == y2) {
        FillLogicalPixels(painter, QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    // Slanted: from the middle of one end's run to the middle of the other's.
    const double ratio = painter.device()->devicePixelRatio();
    const QRect from = DeviceRect(QPoint(x1, y1), QPoint(x1, y1), ratio);
    const QRect to = DeviceRect(QPoint(x2, y2), QPoint(x2, y2), ratio);
    painter.save();
    UseDevicePixels(painter);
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

void DrawCompass(QPainter& painter, int shift, const Label& north, const Label& west) {
    const int x = kCompassCorner.x() + shift;
    const int y = kCompassCorner.y();
    const int northTip = y - kArrowLength;
    const int westTip = x + kArrowLength;
    Stroke(painter, x, y, x, northTip);
    Stroke(painter, x, northTip, x - kArrowHeadSpread, northTip + kArrowHeadLength);
    Stroke(painter, x, northTip, x + kArrowHeadSpread, northTip + kArrowHeadLength);
    Stroke(painter, x, y, westTip, y);
    Stroke(painter, westTip, y, westTip - kArrowHeadLength, y - kArrowHeadSpread);
    Stroke(painter, westTip, y, westTip - kArrowHeadLength, y + kArrowHeadSpread);
    DrawLabel(painter, north);
    DrawLabel(painter, west);
}

void DrawScaleBar(QPainter& painter, const ChartLabels& labels) {
    Stroke(painter, kScaleTicksX.front(), kScaleBaseY, kScaleTicksX.back(), kScaleBaseY);
    for (const int x : kScaleTicksX)
        Stroke(painter, x, kScaleTickTopY, x, kScaleBaseY);
    for (const Label& digits : labels.scaleDigits)
        DrawLabel(painter, digits);
    DrawLabel(painter, labels.scaleUnit);
}

void DrawAxes(QPainter& painter, const ChartLabels& labels) {
    Stroke(painter, 0, kOrbitOriginY, kOrbitViewWidth - 1, kOrbitOriginY);
    Stroke(painter, kOrbitOriginX, 0, kOrbitOriginX, kOrbitViewHeight - 1);
    // One tick per arcsecond, seven pixels long, centred on its axis.
    for (int x = kOrbitOriginX % kOrbitPixelsPerArcsec; x < kOrbitViewWidth;
         x += kOrbitPixelsPerArcsec)
        Stroke(painter, x, kOrbitOriginY - kAxisTickHalfLength, x,
               kOrbitOriginY + kAxisTickHalfLength);
    for (int y = kOrbitOriginY % kOrbitPixelsPerArcsec; y < kOrbitViewHeight;
         y += kOrbitPixelsPerArcsec)
        Stroke(painter, kOrbitOriginX - kAxisTickHalfLength, y, kOrbitOriginX + kAxisTickHalfLength,
               y);
    FillLogicalPixels(painter, QPoint(kOrbitOriginX - 1, kOrbitOriginY - 1),
                      QPoint(kOrbitOriginX + 1, kOrbitOriginY + 1));
    DrawLabel(painter, labels.axisOne);
    DrawLabel(painter, labels.axisUnit);
}

void DrawCentreMark(QPainter& painter) {
    FillLogicalPixels(painter, QPoint(kOrbitOriginX - 1, kOrbitOriginY),
                      QPoint(kOrbitOriginX + 1, kOrbitOriginY));
    FillLogicalPixels(painter, QPoint(kOrbitOriginX, kOrbitOriginY - 1),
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

void PrepareInk(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(kInk);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
}

QImage DrawTrackChart(const TrackContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio) {
    QImage chart = BlankPicture(QSize(kTrackViewWidth, kTrackViewHeight), ratio);
    QPainter painter(&chart);
    PrepareInk(painter);
    if (contents.centreLine != CentreLine::None)
        DrawPath(painter, paths.trackCentre,
                 contents.centreLine == CentreLine::Dark ? kCentreLineDark : kCentreLineLight);
    if (contents.siriusA)
        DrawPath(painter, paths.trackA, kSiriusAPath);
    if (contents.siriusB)
        DrawPath(painter, paths.trackB, kSiriusBPath);
    DrawCompass(painter, 0, labels.trackNorth, labels.trackWest);
    DrawScaleBar(painter, labels);
    return chart;
}

QImage DrawOrbitChart(const OrbitContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio) {
    QImage chart = BlankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio);
    QPainter painter(&chart);
    PrepareInk(painter);
    if (contents.axes)
        DrawAxes(painter, labels);
    if (contents.ellipses) {
        DrawPath(painter, paths.orbitA, kSiriusAPath);
        DrawPath(painter, paths.orbitB, kSiriusBPath);
    }
    if (contents.centreMark)
        DrawCentreMark(painter);
    DrawCompass(painter, kOrbitCompassShift, labels.orbitNorth, labels.orbitWest);
    return chart;
}

} // namespace

ChartPictures DrawCharts(const EphemerisTable& table, double devicePixelRatio) {
    const double ratio = PictureRatio(devicePixelRatio);
    const ChartPaths paths = MakePaths(table);
    const ChartLabels labels = MakeLabels(ratio);

    ChartPictures charts;
    charts.centreLineChart = DrawTrackChart({CentreLine::Dark, false, false}, paths, labels, ratio);
    charts.siriusAPathChart =
        DrawTrackChart({CentreLine::Light, true, false}, paths, labels, ratio);
    charts.bothPathsChart = DrawTrackChart({CentreLine::None, true, true}, paths, labels, ratio);
    charts.bothPathsAndCentreChart =
        DrawTrackChart({CentreLine::Light, true, true}, paths, labels, ratio);
    charts.compassOnlyChart = DrawOrbitChart({false, false, false}, paths, labels, ratio);
    charts.ellipsesChart = DrawOrbitChart({true, false, true}, paths, labels, ratio);
    charts.ellipsesWithAxesChart = DrawOrbitChart({true, true, false}, paths, labels, ratio);
    return charts;
}

} // namespace sirius
