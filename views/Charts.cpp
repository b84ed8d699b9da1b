#include "Charts.h"

#include "ChartText.h"
#include "ThinPath.h"
#include "ViewMapping.h"
#include "WidePath.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

namespace sirius {
namespace {

const QColor kInk(kChartInkColour);
const QColor kSiriusAPath(0, 0, 255);
const QColor kSiriusBPath(255, 0, 0);
const QColor kCentreLineDark(kCentreLineDarkColour);
const QColor kCentreLineLight(kCentreLineLightColour);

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
// painter then works in device pixels (paintInDevicePixels).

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
// Arrows, heads and letters together.
constexpr QRect kCompassBox(QPoint(289, 26), QPoint(357, 94));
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
constexpr QRect kScaleBarBox(QPoint(23, 623), QPoint(137, 665)); // ticks, numbers and unit

// The axes of the chart with the coordinate system cross at the orbit view's
// centre of mass and carry a tick every arcsecond.
constexpr int kAxisTickHalfLength = 3; // a tick is 7 px long, centred on its axis
constexpr QRect kAxisOneBox(QPoint(472, 247), QPoint(476, 255)); // under the first tick
constexpr QRect kAxisUnitBox(QPoint(632, 247), QPoint(676, 260));

} // namespace

struct ChartLabels {
    ChartLabel trackNorth, trackWest, orbitNorth, orbitWest;
    std::array<ChartLabel, 4> scaleDigits; // "0", "10", "20", "30"
    ChartLabel scaleUnit;                  // "BogSek" under the scale bar
    ChartLabel axisOne;                    // bold "1" under the first tick right of the origin
    ChartLabel axisUnit;                   // "BogSek" under the horizontal axis
};

namespace {

// Centre of a glyph box given by its first and last pixel on each axis.
QPointF boxCentre(const QRect& box) {
    return {(box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0};
}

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
void drawLabel(QPainter& painter, const ChartLabel& label) {
    painter.save();
    paintInDevicePixels(painter);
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

void reservePaths(std::initializer_list<std::vector<QPointF>*> paths) {
    for (auto* path : paths)
        path->reserve(static_cast<std::size_t>(EphemerisTable::kLastFilledRow));
}

// The track paths' points of rows first ... last.
void addTrackPoints(ChartPaths& paths, const EphemerisTable& table, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const EphemerisRow& row = table[n];
        paths.trackCentre.push_back(painterPoint(trackPathPoint(0.0, 0.0, row.driftX, row.driftY)));
        paths.trackA.push_back(
            painterPoint(trackPathPoint(row.ax, row.ay, row.driftX, row.driftY)));
        paths.trackB.push_back(
            painterPoint(trackPathPoint(row.bx, row.by, row.driftX, row.driftY)));
    }
}

ChartPaths makePaths(const EphemerisTable& table) {
    ChartPaths paths;
    reservePaths({&paths.trackCentre, &paths.trackA, &paths.trackB, &paths.orbitA, &paths.orbitB});
    addTrackPoints(paths, table, EphemerisTable::kFirstRow, EphemerisTable::kLastFilledRow);
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const EphemerisRow& row = table[n];
        paths.orbitA.push_back(painterPoint(orbitPathPoint(row.ax, row.ay)));
        paths.orbitB.push_back(painterPoint(orbitPathPoint(row.bx, row.by)));
    }
    return paths;
}

// A chart path and the colour it is drawn in.
struct PathInk {
    const std::vector<QPointF>* points;
    QColor colour;
};

// One logical pixel wide, and never less than one device pixel. At one device
// pixel per logical pixel or fewer the path is a ThinPath on the device
// pixels; at any higher ratio the pen is wider than a device pixel, and
// QPainter strokes the polyline as one outline (in stripes, with the same
// pixels: WidePath), whose coverage it computes for the finer device pixels
// without losing ink.
bool thinPathsAt(double ratio) {
    return ratio <= 1.0;
}

bool drawsThinPaths(const QPainter& painter) {
    const auto* picture = dynamic_cast<const QImage*>(painter.device());
    return picture != nullptr && thinPathsAt(picture->devicePixelRatio()) && picture->depth() == 32;
}

// The pen of a path wider than a device pixel, for a painter between save()
// and restore().
void takeWidePathPen(QPainter& painter, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidth(1);
    painter.setPen(pen);
}

void drawPath(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour) {
    if (drawsThinPaths(painter)) {
        auto* picture = dynamic_cast<QImage*>(painter.device());
        const double ratio = picture->devicePixelRatio();
        ThinPath path(picture->size());
        if (ratio == 1.0) {
            path.add(points);
        } else {
            std::vector<QPointF> devicePoints;
            devicePoints.reserve(points.size());
            for (const QPointF& point : points)
                devicePoints.push_back(point * ratio);
            path.add(devicePoints);
        }
        path.blendInto(*picture, colour);
        return;
    }
    painter.save();
    takeWidePathPen(painter, colour);
    strokeWidePath(painter, points);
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
    paintInDevicePixels(painter);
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
    paintInDevicePixels(painter);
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

void drawCompass(QPainter& painter, int shift, const ChartLabel& north, const ChartLabel& west) {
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
    for (const ChartLabel& digits : labels.scaleDigits)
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

// What a chart shows besides its compass (and, on the track charts, the
// scale bar), named where the charts are made.
enum class CentreLine { None, Dark, Light };

struct TrackContents {
    CentreLine centreLine; // the centre of mass's straight line
    bool siriusAPath;
    bool siriusBPath;
};

struct OrbitContents {
    bool ellipses;   // both stars' apparent orbits
    bool axes;       // axes through the centre of mass, with ticks and labels
    bool centreMark; // a small cross on the centre of mass
};

void prepareInk(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(kInk);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
}

// A painter on a chart, in logical pixels, with the ink.
void prepareChartPainter(QPainter& painter) {
    paintInLogicalPixels(painter);
    prepareInk(painter);
}

TrackContents contentsOf(TrackChart chart) {
    switch (chart) {
    case TrackChart::CentreLine:
        return {.centreLine = CentreLine::Dark, .siriusAPath = false, .siriusBPath = false};
    case TrackChart::SiriusAPath:
        return {.centreLine = CentreLine::Light, .siriusAPath = true, .siriusBPath = false};
    case TrackChart::BothPaths:
        return {.centreLine = CentreLine::None, .siriusAPath = true, .siriusBPath = true};
    case TrackChart::BothPathsAndCentre:
        return {.centreLine = CentreLine::Light, .siriusAPath = true, .siriusBPath = true};
    }
    return {.centreLine = CentreLine::None, .siriusAPath = false, .siriusBPath = false};
}

OrbitContents contentsOf(OrbitChart chart) {
    switch (chart) {
    case OrbitChart::CompassOnly:
        return {.ellipses = false, .axes = false, .centreMark = false};
    case OrbitChart::Ellipses:
        return {.ellipses = true, .axes = false, .centreMark = true};
    case OrbitChart::EllipsesWithAxes:
        return {.ellipses = true, .axes = true, .centreMark = false};
    }
    return {.ellipses = false, .axes = false, .centreMark = false};
}

// What is drawn before the paths and does not depend on the table.
QImage drawTrackGround(double ratio) {
    return blankPicture(QSize(kTrackViewWidth, kTrackViewHeight), ratio);
}

QImage drawOrbitGround(const OrbitContents& contents, const ChartLabels& labels, double ratio) {
    QImage chart = blankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio);
    if (contents.axes) {
        QPainter painter(&chart);
        prepareChartPainter(painter);
        drawAxes(painter, labels);
    }
    return chart;
}

// A ground of the chart's size and ratio, as drawTrackGround drew it; anything
// else (none given) is drawn anew.
QImage trackGroundOr(QImage ground, double ratio) {
    return isPictureFor(ground, QSize(kTrackViewWidth, kTrackViewHeight), ratio)
               ? std::move(ground)
               : drawTrackGround(ratio);
}

// The paths of a track chart, in the order they are drawn.
std::vector<PathInk> trackInks(const TrackContents& contents, const ChartPaths& paths) {
    std::vector<PathInk> inks;
    if (contents.centreLine != CentreLine::None)
        inks.push_back({&paths.trackCentre, contents.centreLine == CentreLine::Dark
                                                ? kCentreLineDark
                                                : kCentreLineLight});
    if (contents.siriusAPath)
        inks.push_back({&paths.trackA, kSiriusAPath});
    if (contents.siriusBPath)
        inks.push_back({&paths.trackB, kSiriusBPath});
    return inks;
}

// What a track chart shows over its paths.
void drawTrackFurniture(QPainter& painter, const ChartLabels& labels) {
    drawCompass(painter, 0, labels.trackNorth, labels.trackWest);
    drawScaleBar(painter, labels);
}

QImage drawTrackChart(const TrackContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio, QImage ground) {
    QImage chart = trackGroundOr(std::move(ground), ratio);
    QPainter painter(&chart);
    prepareChartPainter(painter);
    for (const PathInk& ink : trackInks(contents, paths))
        drawPath(painter, *ink.points, ink.colour);
    drawTrackFurniture(painter, labels);
    return chart;
}

QImage drawOrbitChart(const OrbitContents& contents, const ChartPaths& paths,
                      const ChartLabels& labels, double ratio, QImage ground) {
    QImage chart = isPictureFor(ground, QSize(kOrbitViewWidth, kOrbitViewHeight), ratio)
                       ? std::move(ground)
                       : drawOrbitGround(contents, labels, ratio);
    QPainter painter(&chart);
    prepareChartPainter(painter);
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

int pathCount(TrackChart chart) {
    const TrackContents contents = contentsOf(chart);
    return (contents.centreLine != CentreLine::None ? 1 : 0) + (contents.siriusAPath ? 1 : 0) +
           (contents.siriusBPath ? 1 : 0);
}

int pathCount(OrbitChart chart) {
    return contentsOf(chart).ellipses ? 2 : 0;
}

ChartLettering::ChartLettering(double devicePixelRatio)
    : ratio_(pictureRatio(devicePixelRatio)),
      labels_(std::make_unique<const ChartLabels>(makeLabels(ratio_))) {}

ChartLettering::~ChartLettering() = default;
ChartLettering::ChartLettering(ChartLettering&&) noexcept = default;
ChartLettering& ChartLettering::operator=(ChartLettering&&) noexcept = default;

QImage ChartLettering::drawGround(TrackChart) const {
    return drawTrackGround(ratio_);
}

QImage ChartLettering::drawGround(OrbitChart chart) const {
    return drawOrbitGround(contentsOf(chart), *labels_, ratio_);
}

struct ChartPainter::Prepared {
    ChartPaths paths;
    ChartLettering lettering;
};

ChartPainter::ChartPainter(const EphemerisTable& table, double devicePixelRatio)
    : ChartPainter(table, ChartLettering(devicePixelRatio)) {}

ChartPainter::ChartPainter(const EphemerisTable& table, ChartLettering lettering)
    : prepared_(
          std::make_unique<const Prepared>(Prepared{makePaths(table), std::move(lettering)})) {}

ChartPainter::~ChartPainter() = default;

double ChartPainter::ratio() const {
    return prepared_->lettering.ratio();
}

QImage ChartPainter::draw(TrackChart chart, QImage ground) const {
    const ChartLettering& lettering = prepared_->lettering;
    return drawTrackChart(contentsOf(chart), prepared_->paths, *lettering.labels_,
                          lettering.ratio(), std::move(ground));
}

QImage ChartPainter::draw(OrbitChart chart, QImage ground) const {
    const ChartLettering& lettering = prepared_->lettering;
    return drawOrbitChart(contentsOf(chart), prepared_->paths, *lettering.labels_,
                          lettering.ratio(), std::move(ground));
}

struct TrackChartsInProgress::Progress {
    struct Chart {
        TrackContents contents;
        QImage picture;
        // Per stripe: the shares of the chart's paths drawn in it, in order.
        std::vector<std::vector<WidePathStripe>> drawn;
    };
    ChartLettering lettering;
    std::vector<Chart> charts;
    ChartPaths paths; // the track paths of the rows so far
    int lastRow = 0;
};

TrackChartsInProgress::TrackChartsInProgress(ChartLettering lettering,
                                             std::vector<TrackChart> charts,
                                             std::vector<QImage> grounds)
    : progress_(std::make_unique<Progress>(Progress{std::move(lettering), {}, {}, 0})) {
    const double ratio = progress_->lettering.ratio();
    for (std::size_t i = 0; i < charts.size(); ++i) {
        QImage ground = i < grounds.size() ? std::move(grounds[i]) : QImage();
        progress_->charts.push_back(
            {contentsOf(charts[i]), trackGroundOr(std::move(ground), ratio), {}});
    }
    ChartPaths& paths = progress_->paths;
    reservePaths({&paths.trackCentre, &paths.trackA, &paths.trackB});
}

TrackChartsInProgress::~TrackChartsInProgress() = default;

bool TrackChartsInProgress::drawsAsRowsCome(double ratio) {
    return !thinPathsAt(pictureRatio(ratio));
}

namespace {

// The stripes of each path, made once for all the track charts: they have
// one size, ratio and pen width, and the stripes depend on nothing else.
using MadeStripes = std::map<const std::vector<QPointF>*, WidePathStripes>;

// The stripes of a chart's paths as its painter strokes them.
std::vector<WidePathStripes> stripesOf(QPainter& painter, const std::vector<PathInk>& inks,
                                       MadeStripes& made) {
    std::vector<WidePathStripes> stripes;
    for (const PathInk& ink : inks) {
        auto known = made.find(ink.points);
        if (known == made.end()) {
            painter.save();
            takeWidePathPen(painter, ink.colour);
            known = made.emplace(ink.points, WidePathStripes(painter, *ink.points)).first;
            painter.restore();
        }
        stripes.push_back(known->second);
    }
    return stripes;
}

void fillStripe(QPainter& painter, const PathInk& ink, const WidePathStripes& stripes, int stripe) {
    painter.save();
    takeWidePathPen(painter, ink.colour);
    stripes.fill(painter, *ink.points, stripe);
    painter.restore();
}

} // namespace

void TrackChartsInProgress::rowsComputed(const EphemerisTable& table, int lastRow) {
    Progress& progress = *progress_;
    if (lastRow <= progress.lastRow)
        return;
    addTrackPoints(progress.paths, table, progress.lastRow + 1, lastRow);
    progress.lastRow = lastRow;
    MadeStripes made;
    for (Progress::Chart& chart : progress.charts) {
        QPainter painter(&chart.picture);
        prepareChartPainter(painter);
        if (drawsThinPaths(painter))
            return;
        // Each stripe takes the paths in the chart's order: a path's share
        // waits for the share of the path before it.
        const std::vector<PathInk> inks = trackInks(chart.contents, progress.paths);
        const std::vector<WidePathStripes> stripes = stripesOf(painter, inks, made);
        if (stripes.empty() || !stripes.front().isStriped())
            continue;
        chart.drawn.resize(static_cast<std::size_t>(stripes.front().count()));
        for (int s = 0; s < stripes.front().count(); ++s) {
            std::vector<WidePathStripe>& drawn = chart.drawn[static_cast<std::size_t>(s)];
            for (std::size_t k = drawn.size();
                 k < inks.size() && stripes[k].isStriped() && stripes[k].isSettled(s); ++k) {
                fillStripe(painter, inks[k], stripes[k], s);
                drawn.push_back(stripes[k][s]);
            }
        }
    }
}

std::vector<QImage> TrackChartsInProgress::finish(const EphemerisTable& table) {
    Progress& progress = *progress_;
    addTrackPoints(progress.paths, table, progress.lastRow + 1, EphemerisTable::kLastFilledRow);
    progress.lastRow = EphemerisTable::kLastFilledRow;
    const double ratio = progress.lettering.ratio();
    const ChartLabels& labels = *progress.lettering.labels_;
    std::vector<QImage> pictures;
    MadeStripes made;
    for (Progress::Chart& chart : progress.charts) {
        const std::vector<PathInk> inks = trackInks(chart.contents, progress.paths);
        QPainter painter(&chart.picture);
        prepareChartPainter(painter);
        const std::vector<WidePathStripes> stripes = stripesOf(painter, inks, made);
        // What was drawn early must be what the whole paths give there.
        bool anyDrawn = false;
        bool asWhole = true;
        for (std::size_t s = 0; s < chart.drawn.size(); ++s) {
            for (std::size_t k = 0; k < chart.drawn[s].size(); ++k) {
                anyDrawn = true;
                const auto stripe = static_cast<int>(s);
                asWhole = asWhole && stripes[k].isStriped() && stripe < stripes[k].count() &&
                          stripes[k][stripe] == chart.drawn[s][k];
            }
        }
        const bool striped = std::all_of(stripes.begin(), stripes.end(),
                                         [](const WidePathStripes& p) { return p.isStriped(); });
        if (!asWhole || !striped) {
            painter.end();
            // Drawn whole, over a fresh ground where part of it is drawn.
            pictures.push_back(drawTrackChart(chart.contents, progress.paths, labels, ratio,
                                              anyDrawn ? QImage() : std::move(chart.picture)));
            continue;
        }
        for (int s = 0; !inks.empty() && s < stripes.front().count(); ++s) {
            const std::size_t done =
                static_cast<std::size_t>(s) < chart.drawn.size() ? chart.drawn[s].size() : 0;
            for (std::size_t k = done; k < inks.size(); ++k)
                fillStripe(painter, inks[k], stripes[k], s);
        }
        drawTrackFurniture(painter, labels);
        painter.end();
        pictures.push_back(std::move(chart.picture));
    }
    progress.charts.clear();
    return pictures;
}

ChartPictures drawCharts(const EphemerisTable& table, double devicePixelRatio) {
    const ChartPainter painter(table, devicePixelRatio);
    ChartPictures charts;
    charts.centreLineChart = painter.draw(TrackChart::CentreLine);
    charts.siriusAPathChart = painter.draw(TrackChart::SiriusAPath);
    charts.bothPathsChart = painter.draw(TrackChart::BothPaths);
    charts.bothPathsAndCentreChart = painter.draw(TrackChart::BothPathsAndCentre);
    charts.compassOnlyChart = painter.draw(OrbitChart::CompassOnly);
    charts.ellipsesChart = painter.draw(OrbitChart::Ellipses);
    charts.ellipsesWithAxesChart = painter.draw(OrbitChart::EllipsesWithAxes);
    return charts;
}

std::vector<QRect> trackChartFurniture() {
    return {kCompassBox, kScaleBarBox};
}

std::vector<QRect> orbitChartFurniture() {
    return {kCompassBox.translated(kOrbitCompassShift, 0)};
}

} // namespace sirius
