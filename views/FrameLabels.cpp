/*
 * Builds the labels laid over a finished frame in three steps: the words and signs are chosen from
 * mode and chart, each label's box is measured, and the boxes are placed and then drawn. Measuring
 * and drawing go through the same font, text and sign helpers, so drawing relies on a placement
 * whose sizes came from the same content. Measuring and placing work in logical pixels, and the
 * drawing helpers convert to device pixels as they paint. The caller fills in the year between
 * choosing the content and measuring it; an empty year gets no box. Placement covers a whole range
 * of rows, so one result can serve every frame of that range.
 */
#include "FrameLabels.h"

#include "ChartText.h"
#include "Charts.h"
#include "SkyViews.h"
#include "ViewMapping.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace sirius {
namespace {

constexpr int kTextSize = 12;      // the legend's and the scale's words [logical px]
constexpr int kYearSize = 16;      // the year, bold [logical px]
constexpr int kPadding = 4;        // inside a label's box [logical px]
constexpr int kEdgeMargin = 4;     // between a box and the view's edge [logical px]
constexpr int kClearance = 2;      // kept free around a marker [logical px]
constexpr int kSignGap = 6;        // between a legend sign and its words [logical px]
constexpr int kLineSignWidth = 16; // a legend's piece of line [logical px]
constexpr int kEntrySpacing = 2;   // between two lines of the legend [logical px]
constexpr int kTickHeight = 5;     // the scale bar's end ticks [logical px]
constexpr QRgb kBoxColour = qRgb(255, 255, 255);
constexpr QRgb kBorderColour = qRgb(128, 128, 128);

// The round lengths a scale bar may have [arcsec], and the most of the view's
// width it may take.
constexpr std::array<int, 5> kScaleBarLengths = {1, 2, 5, 10, 20};
constexpr double kMostOfWidthForScale = 0.25;

// The literal reaches this function as a variable, which Qt's string extraction cannot see.
// Callers therefore wrap it in QT_TRANSLATE_NOOP with this same context name; with another context
// the lookup would find no translation and return the source text.
QString translated(const char* text) {
    return QCoreApplication::translate("FrameLabels", text);
}

// The charts' face at `logicalSize` rendered at `ratio`: sized in device pixels.
QFont labelFont(bool bold, int logicalSize, double ratio) {
    QFont font = chartFace(bold);
    // At ratio 1.5 the 12 pixel face becomes 18 device pixels. The floor of 1 matters at very
    // small ratios, because Qt does not accept a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(logicalSize * ratio))));
    return font;
}

// Width and height of `text` in logical pixels, whole pixels rounded up.
QSizeF textSize(const QFont& font, const QString& text, double ratio) {
    // The font is already sized in device pixels, so its metrics are too, and dividing by the
    // ratio brings them back to logical ones. Rounding up keeps the box from being narrower than
    // its words: 100 device pixels at ratio 1.5 give 67, not 66.
    const QFontMetricsF metrics(font);
    return {std::ceil(metrics.horizontalAdvance(text) / ratio),
            std::ceil(metrics.height() / ratio)};
}

// The year's widest form: every digit as the widest digit of the face.
QString widestDigits(const QString& year, const QFont& font) {
    // Only digits are replaced; a sign or any other character keeps its own width. If 4 were the
    // widest digit, "1862" would be measured as "4444". The text is for measuring only and is not
    // drawn.
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QString text = year;
    for (QChar& c : text)
        if (c.isDigit())
            c = widest;
    return text;
}

// The width of the sign column shared by all entries, so that their words start at the same x. A
// marker of radius r is 2r + 1 pixels wide: radius 10 widens the column from 16 to 21, radius 7
// (15 pixels) leaves it at 16.
int signWidth(const LabelContent& content) {
    int width = kLineSignWidth;
    for (const LegendEntry& entry : content.legend)
        if (entry.sign == LegendEntry::Sign::Marker)
            width = std::max(width, 2 * entry.markerRadius + 1);
    return width;
}

// The 3 is the height of the centre mark's cross, and leaves room for a line too. Text heights
// from textSize are already whole, so the cast loses nothing. Measuring and drawing both step by
// this value, which keeps the last entry inside the box.
int entryHeight(const LegendEntry& entry, double textHeight) {
    const int sign = entry.sign == LegendEntry::Sign::Marker ? 2 * entry.markerRadius + 1 : 3;
    return std::max(sign, static_cast<int>(textHeight));
}

QString scaleText(int arcsec) {
    return QStringLiteral("%1″").arg(arcsec);
}

// The device pixels of a logical rectangle: its edges at `ratio`, rounded.
QRect deviceRect(const QRectF& logical, double ratio) {
    // The edges are rounded, not the size, so the width may vary by a pixel with the position. The
    // inclusive corners of QRect need the - 1: from 4 to 105 at ratio 1.5 the edges are 6 and 158,
    // and the pixels 6 ... 157 are covered.
    const int left = static_cast<int>(std::nearbyint(logical.left() * ratio));
    const int top = static_cast<int>(std::nearbyint(logical.top() * ratio));
    const int right = static_cast<int>(std::nearbyint(logical.right() * ratio));
    const int bottom = static_cast<int>(std::nearbyint(logical.bottom() * ratio));
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// A box's white face and its one-pixel grey border, on device pixels.
void drawBox(QPainter& painter, const QRectF& box, double ratio) {
    const QRect outer = deviceRect(box, ratio);
    const int border = deviceLength(1, ratio);
    // The whole box is filled in grey first and the white laid inside it, which leaves the border
    // standing without drawing four lines.
    painter.fillRect(outer, QColor::fromRgb(kBorderColour));
    painter.fillRect(outer.adjusted(border, border, -border, -border), QColor::fromRgb(kBoxColour));
}

// A horizontal run of whole logical pixels y, from x0 to x1, on device pixels.
void fillLogicalRow(QPainter& painter, int x0, int x1, int y, QRgb colour, double ratio) {
    // Both x0 and x1 are included, hence the added thickness at the right end. Positions come from
    // the same centredDeviceStart call as in fillLogicalColumn, so a row and a column that share a
    // logical pixel cover the same device pixels there and meet without a gap or a step.
    const int thickness = deviceLength(1, ratio);
    const int top = centredDeviceStart(y, thickness, ratio);
    const int left = centredDeviceStart(x0, thickness, ratio);
    const int right = centredDeviceStart(x1, thickness, ratio) + thickness;
    painter.fillRect(QRect(left, top, right - left, thickness), QColor::fromRgb(colour));
}

// The upright counterpart of fillLogicalRow, with y0 and y1 both included.
void fillLogicalColumn(QPainter& painter, int x, int y0, int y1, QRgb colour, double ratio) {
    const int thickness = deviceLength(1, ratio);
    const int left = centredDeviceStart(x, thickness, ratio);
    const int top = centredDeviceStart(y0, thickness, ratio);
    const int bottom = centredDeviceStart(y1, thickness, ratio) + thickness;
    painter.fillRect(QRect(left, top, thickness, bottom - top), QColor::fromRgb(colour));
}

// Draws `text` with its line box's top-left corner at a logical point.
void drawText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text,
              double ratio) {
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kChartInkColour));
    const QFontMetricsF metrics(font);
    // QPainter draws text from its baseline, so the ascent is added to the top edge. Both parts
    // are rounded to keep the baseline on a whole device pixel.
    const QPointF origin(std::nearbyint(topLeft.x() * ratio),
                         std::nearbyint(topLeft.y() * ratio) + std::round(metrics.ascent()));
    painter.drawText(origin, text);
}

// Where a box of `size` may stand in a view of `view`, in the order tried:
// first the corners in `corners` order, then the middles of the edges, then
// the quarter points along them.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Gives sixteen places: four corners, then four per fraction. Fractions run between the extreme
// positions a box may take, not across the view: a box 100 wide in a view 700 wide moves from 4 to
// 596, and its middle place is 300. Rounding down keeps each place on whole logical pixels, which
// the integer casts in drawFrameLabels count on.
std::vector<QRectF> candidates(QSizeF size, QSizeF view, std::array<Corner, 4> corners) {
    const double left = kEdgeMargin;
    const double top = kEdgeMargin;
    const double right = view.width() - kEdgeMargin - size.width();
    const double bottom = view.height() - kEdgeMargin - size.height();
    auto at = [&](double fx, double fy) {
        return QRectF(
            QPointF(std::floor(left + fx * (right - left)), std::floor(top + fy * (bottom - top))),
            size);
    };
    std::vector<QRectF> places;
    for (const Corner corner : corners) {
        switch (corner) {
        case Corner::TopLeft:
            places.push_back(at(0, 0));
            break;
        case Corner::TopRight:
            places.push_back(at(1, 0));
            break;
        case Corner::BottomLeft:
            places.push_back(at(0, 1));
            break;
        case Corner::BottomRight:
            places.push_back(at(1, 1));
            break;
        }
    }
    // For each fraction the order is left edge, right edge, bottom edge, top edge, whatever corner
    // the label prefers.
    for (const double f : {0.5, 0.25, 0.75}) {
        places.push_back(at(0, f));
        places.push_back(at(1, f));
        places.push_back(at(f, 1));
        places.push_back(at(f, 0));
    }
    return places;
}

// Takes the cheapest candidate, and the earliest among equals. With a size given it returns a
// place even when none is free, so a label is not dropped for lack of room.
std::optional<QRectF> place(std::optional<QSizeF> size, QSizeF view, std::array<Corner, 4> corners,
                            const std::vector<QRectF>& markers, const std::vector<QRect>& furniture,
                            const std::vector<QRectF>& placed) {
    if (!size)
        return std::nullopt;
    std::optional<QRectF> best;
    std::tuple<int, int, int> bestCost;
    for (const QRectF& candidate : candidates(*size, view, corners)) {
        auto hits = [&candidate](const auto& boxes) {
            // Boxes are counted, not distinct markers: a marker that stays under the candidate for
            // 40 rows counts 40 times, so a place that is covered briefly beats one covered for
            // long. Boxes that merely touch do not count as hits.
            return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const auto& box) {
                return candidate.intersects(QRectF(box));
            }));
        };
        // Tuples compare from the left, so the order of the parts is their priority: labels
        // already placed, then markers, then furniture. A cost of {0, 2, 1} beats {0, 3, 0}, and
        // one overlap with another label is worse than any number of marker hits.
        const std::tuple<int, int, int> cost{hits(placed), hits(markers), hits(furniture)};
        if (!best || cost < bestCost) {
            best = candidate;
            bestCost = cost;
            // Nothing later can be cheaper than zero, and an equal cost would not replace the
            // earlier place.
            if (cost == std::tuple<int, int, int>{0, 0, 0})
                break;
        }
    }
    return best;
}

} // namespace

// Only the half of `chart` that belongs to the mode's view is read: the track chart in the first
// three modes, the orbit chart in the ellipse mode.
LabelContent frameLabelContent(FrameMode mode, FrameCharts chart, double ratio) {
    LabelContent content;
    content.ratio = pictureRatio(ratio);
    auto marker = [&content](QRgb colour, int radius, const char* text) {
        content.legend.push_back({LegendEntry::Sign::Marker, colour, radius, translated(text)});
    };
    auto centreLine = [&content](TrackChart track) {
        QRgb colour = 0;
        switch (track) {
        case TrackChart::CentreLine:
            colour = kCentreLineDarkColour;
            break;
        case TrackChart::SiriusAPath:
        case TrackChart::BothPathsAndCentre:
            colour = kCentreLineLightColour;
            break;
        case TrackChart::BothPaths:
            // No line entry for this chart, so the legend then holds the markers alone.
            return;
        }
        content.legend.push_back({LegendEntry::Sign::Line, colour, 0,
                                  translated(QT_TRANSLATE_NOOP("FrameLabels", "Schwerpunkt"))});
    };
    switch (mode) {
    case FrameMode::ProperMotion:
        marker(kSiriusAColour, kTrackRadiusA,
               QT_TRANSLATE_NOOP("FrameLabels", "Sirius A + B (Schwerpunkt)"));
        centreLine(chart.track);
        break;
    case FrameMode::CoupledSiriusA:
        marker(kSiriusAColour, kTrackRadiusA, QT_TRANSLATE_NOOP("FrameLabels", "Sirius A"));
        centreLine(chart.track);
        break;
    case FrameMode::CoupledSiriusAB:
        marker(kSiriusAColour, kTrackRadiusA, QT_TRANSLATE_NOOP("FrameLabels", "Sirius A"));
        marker(kSiriusBColour, kTrackRadiusB, QT_TRANSLATE_NOOP("FrameLabels", "Sirius B"));
        centreLine(chart.track);
        break;
    case FrameMode::Ellipse:
        marker(kSiriusAColour, kOrbitRadiusA, QT_TRANSLATE_NOOP("FrameLabels", "Sirius A"));
        marker(kSiriusBColour, kOrbitRadiusB, QT_TRANSLATE_NOOP("FrameLabels", "Sirius B"));
        if (chart.orbit == OrbitChart::Ellipses)
            content.legend.push_back({LegendEntry::Sign::CentreMark, kChartInkColour, 0,
                                      translated(QT_TRANSLATE_NOOP("FrameLabels", "Schwerpunkt"))});
        if (chart.orbit != OrbitChart::EllipsesWithAxes)
            content.scaleBarArcsec = scaleBarLength(kOrbitViewWidth, kOrbitPixelsPerArcsec);
        break;
    }
    // One shape per entry, in the same order, because drawFrameLabels uses one index for both
    // vectors. Entries without a marker get radius -1, which makes an empty shape that only holds
    // the place. This has to run after the last entry is added.
    for (const LegendEntry& entry : content.legend)
        content.markers.emplace_back(
            entry.sign == LegendEntry::Sign::Marker ? entry.markerRadius : -1, content.ratio);
    return content;
}

// The lengths ascend, so the last one that fits is the largest. A view 700 wide allows 175 pixels:
// at 20 pixels per arcsecond, 5 takes 100 and fits, 10 takes 200 and does not, so the result is 5.
// If not even the shortest fits, 1 is still returned.
int scaleBarLength(int viewWidth, double pixelsPerArcsec) {
    int length = kScaleBarLengths.front();
    for (const int arcsec : kScaleBarLengths)
        if (arcsec * pixelsPerArcsec <= kMostOfWidthForScale * viewWidth)
            length = arcsec;
    return length;
}

LabelSizes labelSizes(const LabelContent& content) {
    const double ratio = content.ratio;
    LabelSizes sizes;
    if (!content.legend.empty()) {
        const QFont font = labelFont(false, kTextSize, ratio);
        double textWidth = 0;
        double height = 0;
        for (const LegendEntry& entry : content.legend) {
            const QSizeF text = textSize(font, entry.text, ratio);
            textWidth = std::max(textWidth, text.width());
            height += entryHeight(entry, text.height());
        }
        // There is spacing between entries but not after the last: entries 21 and 15 high give 36
        // + 2, and the padding makes the box 46 high.
        height += kEntrySpacing * (static_cast<double>(content.legend.size()) - 1);
        sizes.legend =
            QSizeF(2 * kPadding + signWidth(content) + kSignGap + textWidth, 2 * kPadding + height);
    }
    if (!content.year.isEmpty()) {
        const QFont font = labelFont(true, kYearSize, ratio);
        const QSizeF text = textSize(font, widestDigits(content.year, font), ratio);
        sizes.year = text + QSizeF(2 * kPadding, 2 * kPadding);
    }
    if (content.scaleBarArcsec > 0) {
        const QFont font = labelFont(false, kTextSize, ratio);
        const QSizeF text = textSize(font, scaleText(content.scaleBarArcsec), ratio);
        // The bar includes the pixels at both ends, hence the + 1: a length of 100 pixels covers
        // 101.
        const double bar = content.scaleBarArcsec * static_cast<double>(kOrbitPixelsPerArcsec) + 1;
        sizes.scaleBar = QSizeF(2 * kPadding + std::max(bar, text.width()),
                                2 * kPadding + text.height() + kTickHeight);
    }
    return sizes;
}

// A marker reaches its radius to either side of the centre pixel: centre 100 with radius 6 gives a
// box from 94 that is 13 wide. The second box is there only when markerCentres gives a second
// centre.
std::vector<QRectF> markerBoxes(const EphemerisRow& row, FrameMode mode) {
    auto box = [](PixelPoint centre, int radius) {
        return QRectF(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1);
    };
    const bool orbit = mode == FrameMode::Ellipse;
    const SkyViews::MarkerCentres centres = SkyViews::markerCentres(row, mode);
    std::vector<QRectF> boxes{box(centres.first, orbit ? kOrbitRadiusA : kTrackRadiusA)};
    if (centres.second)
        boxes.push_back(box(*centres.second, orbit ? kOrbitRadiusB : kTrackRadiusB));
    return boxes;
}

// The rows are read with both ends included and must exist in the table. A range with firstRow
// above lastRow gives no marker boxes, so only furniture and other labels then steer the places.
LabelPlacement placeLabels(const EphemerisTable& table, FrameMode mode, int firstRow, int lastRow,
                           QSizeF viewSize, const LabelSizes& sizes) {
    std::vector<QRectF> markers;
    for (int row = firstRow; row <= lastRow; ++row)
        for (const QRectF& box : markerBoxes(table[row], mode))
            markers.push_back(box.adjusted(-kClearance, -kClearance, kClearance, kClearance));
    const std::vector<QRect> furniture =
        mode == FrameMode::Ellipse ? orbitChartFurniture() : trackChartFurniture();

    LabelPlacement placement;
    std::vector<QRectF> placed;
    // Remembers each box as it is chosen, so that the next call of place sees it. The three calls
    // below therefore depend on their order: a label yields to those before it.
    auto keep = [&placed](const std::optional<QRectF>& box) {
        if (box)
            placed.push_back(*box);
        return box;
    };
    using enum Corner;
    placement.legend =
        keep(place(sizes.legend, viewSize, {BottomLeft, BottomRight, TopLeft, TopRight}, markers,
                   furniture, placed));
    placement.year = keep(place(sizes.year, viewSize, {TopRight, TopLeft, BottomRight, BottomLeft},
                                markers, furniture, placed));
    placement.scaleBar =
        keep(place(sizes.scaleBar, viewSize, {BottomRight, BottomLeft, TopRight, TopLeft}, markers,
                   furniture, placed));
    return placement;
}

void drawFrameLabels(QImage& frame, const LabelPlacement& placement, const LabelContent& content) {
    if (frame.isNull())
        return;
    const double ratio = content.ratio;
    QPainter painter(&frame);
    paintInLogicalPixels(painter);
    paintInDevicePixels(painter);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // A label needs both a place and something to say; if either is missing it is skipped, and the
    // others are still drawn.
    if (placement.legend && !content.legend.empty()) {
        drawBox(painter, *placement.legend, ratio);
        const QFont font = labelFont(false, kTextSize, ratio);
        const int sign = signWidth(content);
        // The sign's middle pixel: a marker's centre (its side is odd).
        const int signMiddle = sign / 2;
        const double signCentreX = placement.legend->left() + kPadding + signMiddle;
        const double textX = placement.legend->left() + kPadding + sign + kSignGap;
        double y = placement.legend->top() + kPadding;
        for (std::size_t i = 0; i < content.legend.size(); ++i) {
            const LegendEntry& entry = content.legend[i];
            const QSizeF text = textSize(font, entry.text, ratio);
            const int height = entryHeight(entry, text.height());
            const int cx = static_cast<int>(signCentreX);
            const int cy = static_cast<int>(y) + height / 2;
            switch (entry.sign) {
            case LegendEntry::Sign::Marker:
                // The stamp writes into the frame's pixels directly, not through the painter. It
                // has to follow drawBox, since a smoothed rim is mixed with the colour already
                // there, which should be the box's white.
                content.markers[i].stamp(frame, cx, cy, entry.colour);
                break;
            case LegendEntry::Sign::Line:
                // Sixteen pixels, cx - 8 ... cx + 7, which exactly fill a sign column of the least
                // width.
                fillLogicalRow(painter, cx - kLineSignWidth / 2, cx + kLineSignWidth / 2 - 1, cy,
                               entry.colour, ratio);
                break;
            case LegendEntry::Sign::CentreMark:
                fillLogicalRow(painter, cx - 1, cx + 1, cy, entry.colour, ratio);
                fillLogicalColumn(painter, cx, cy - 1, cy + 1, entry.colour, ratio);
                break;
            }
            // Centres the words on the entry's height: text 15 high beside a marker 21 high starts
            // 3 pixels lower.
            drawText(painter, font, QPointF(textX, y + (height - text.height()) / 2), entry.text,
                     ratio);
            y += height + kEntrySpacing;
        }
    }
    if (placement.year && !content.year.isEmpty()) {
        drawBox(painter, *placement.year, ratio);
        const QFont font = labelFont(true, kYearSize, ratio);
        // Measured with the real digits, while the box was sized for the widest ones. The
        // difference is left free on the left side.
        const QSizeF text = textSize(font, content.year, ratio);
        // Right-aligned, as the read-out's digits stand.
        drawText(painter, font,
                 QPointF(placement.year->right() - kPadding - text.width(),
                         placement.year->top() + kPadding),
                 content.year, ratio);
    }
    if (placement.scaleBar && content.scaleBarArcsec > 0) {
        drawBox(painter, *placement.scaleBar, ratio);
        const QFont font = labelFont(false, kTextSize, ratio);
        const QString words = scaleText(content.scaleBarArcsec);
        const QSizeF text = textSize(font, words, ratio);
        const int bar = content.scaleBarArcsec * kOrbitPixelsPerArcsec;
        const QRectF& box = *placement.scaleBar;
        // Centres the bar's bar + 1 pixels in the box; where the bar is wider than its words, this
        // comes out as the padding.
        const int x0 = static_cast<int>(box.left() + (box.width() - bar - 1) / 2);
        const int x1 = x0 + bar;
        // The bottom of a QRectF lies just past its last pixel, hence the - 1. With text 15 high
        // the box is 28 high: from top 100, the words take 104 ... 118, the ticks 119 ... 123, and
        // the bar lies on row 123, with four pixels of padding below.
        const int baseY = static_cast<int>(box.bottom()) - kPadding - 1;
        fillLogicalRow(painter, x0, x1, baseY, kChartInkColour, ratio);
        fillLogicalColumn(painter, x0, baseY - kTickHeight + 1, baseY, kChartInkColour, ratio);
        fillLogicalColumn(painter, x1, baseY - kTickHeight + 1, baseY, kChartInkColour, ratio);
        drawText(painter, font,
                 QPointF(box.left() + (box.width() - text.width()) / 2, box.top() + kPadding),
                 words, ratio);
    }
}

} // namespace sirius
