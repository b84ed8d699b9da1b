/*
 * Draws three plots stacked over a common time axis, showing four quantities of the table's rows,
 * and a cursor that marks one row in all of them. The constructor computes the values once and
 * fixes the value axes; setSize then lays out the panels, and has to come before any drawing or
 * conversion between rows, values and positions. draw makes a complete picture through a
 * short-lived Painting, while drawCursor paints on a painter of the caller's, using the same
 * positions. Lines, ticks and text are placed in whole device pixels to stay sharp; the curves are
 * drawn antialiased in logical ones.
 */
#include "TimePlot.h"

#include "CalendarYear.h"
#include "CentreLineOffset.h"
#include "ChartText.h"
#include "OrbitConstants.h"
#include "PositionAngle.h"
#include "ViewMapping.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sirius {

namespace {

// The curves' colours tell the four quantities apart also for readers with a
// red-green weakness (Okabe and Ito's palette); Sirius A's offset keeps the
// blue of Sirius A in the sky views.
const QColor kApparentColour(0, 114, 178);
const QColor kTrueColour(230, 159, 0);
const QColor kAngleColour(0, 158, 115);
const QColor kOffsetColour(0, 0, 255);
const QColor kCursorColour(204, 0, 0);
const QColor kDotRimColour(0, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kGridColour(225, 225, 225);
const QColor kZeroLineColour(150, 150, 150); // Sirius A's offset 0: the centre of mass's line
const QColor kEventColour(110, 110, 110);

// The layout [logical px]: the value axes' numbers and titles on the left (and
// the astronomical units on the right), the event labels above the plots, a
// title line above each plot, the year numbers below the last.
constexpr int kTextPixels = 12;
constexpr int kLeftMargin = 72;
constexpr int kRightMargin = 64;
constexpr int kTopMargin = 34;
constexpr int kTitleHeight = 22;
constexpr int kBottomMargin = 40;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 4;
// Keeps a plot's height above zero in a view too low for the layout; the plots then run on past
// the bottom margin.
constexpr int kMinPlotHeight = 8;
constexpr double kCurveWidth = 1.5;
constexpr double kDotRadius = 3.0;
constexpr int kLegendSwatchLength = 18;
constexpr int kApastronDash = 4; // apastron lines are dashed: 4 on, 4 off

// Year ticks every ten years; their numbers every ten years where they fit,
// otherwise at the first of these spacings at which they do.
constexpr int kYearTickStep = 10;
// Must stay in ascending order: drawYearNumbers takes the first spacing that fits and falls back
// on the last.
constexpr std::array<int, 4> kYearLabelSteps = {10, 20, 50, 100};
constexpr int kMostValueTicks = 6;

// Also the order in which the curves and the cursor's dots are drawn, so the true separation lies
// over the apparent one. The constructor fills the values from this list, so a series left out
// would have none.
constexpr std::array<TimeSeries, 4> kAllSeries = {
    TimeSeries::ApparentSeparation, TimeSeries::TrueSeparation, TimeSeries::PositionAngle,
    TimeSeries::CentreLineOffset};
// From top to bottom, as setSize stacks them. plotsArea and the year axis rely on the separations
// being first and the offset last.
constexpr std::array<TimePanel, 3> kAllPanels = {TimePanel::Separations, TimePanel::PositionAngle,
                                                 TimePanel::CentreLineOffset};

// The enumerators' values serve directly as array indices, so they have to stay within the arrays
// they index.
constexpr std::size_t index(TimeSeries series) {
    return static_cast<std::size_t>(series);
}
constexpr std::size_t index(TimePanel panel) {
    return static_cast<std::size_t>(panel);
}

TimePanel panelOf(TimeSeries series) {
    switch (series) {
    case TimeSeries::ApparentSeparation:
    case TimeSeries::TrueSeparation:
        return TimePanel::Separations;
    case TimeSeries::PositionAngle:
        return TimePanel::PositionAngle;
    case TimeSeries::CentreLineOffset:
        // Leaves the switch for the return below, so that the function returns a value on every
        // path.
        break;
    }
    return TimePanel::CentreLineOffset;
}

QColor colourOf(TimeSeries series) {
    switch (series) {
    case TimeSeries::ApparentSeparation:
        return kApparentColour;
    case TimeSeries::TrueSeparation:
        return kTrueColour;
    case TimeSeries::PositionAngle:
        return kAngleColour;
    case TimeSeries::CentreLineOffset:
        break;
    }
    return kOffsetColour;
}

// An axis over low ... high with at most kMostValueTicks steps of 1, 2 or 5
// times a power of ten, its ends on whole steps.
ValueAxis niceAxis(double low, double high) {
    // An empty or reversed range counts as a span of 1, as the logarithm of zero would give no
    // usable step.
    const double span = high > low ? high - low : 1.0;
    const double rough = span / kMostValueTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Used when even 5 * power is below the rough step: a rough step of 7 has power 1 and ends up
    // at 10. For 0 ... 11.5 the rough step is about 1.92, so the loop picks 2 and the axis runs
    // from 0 to 12.
    double step = 10.0 * power;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= rough) {
            step = multiple * power;
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// The values low, low + step, ... up to high, without rounding drift.
std::vector<double> tickValues(double low, double high, double step) {
    std::vector<double> values;
    // Rounded, not truncated: 0.6 / 0.2 comes out just below 3 in binary, and truncation would
    // lose the last tick.
    const auto count = static_cast<int>(std::nearbyint((high - low) / step));
    for (int i = 0; i <= count; ++i) {
        // Each value is computed from the index instead of by repeated addition, so errors do not
        // build up from tick to tick.
        const double value = low + i * step;
        values.push_back(value == 0.0 ? 0.0 : value); // no "-0"
    }
    return values;
}

// The number of a tick, with as many decimals as its step needs, in the
// user's locale.
QString tickText(double value, double step) {
    // A step of 0.05 has a logarithm of about -1.3 and needs 2 decimals; steps of 1 and more need
    // none. The 1e-9 keeps a step of 0.1, whose logarithm may fall just below -1, from getting a
    // second decimal.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return QLocale().toString(value, 'f', decimals);
}

// The device pixel (column or row) that holds a logical coordinate.
int devicePixel(double logical, double ratio) {
    // Floor, not a plain cast, so that coordinates left of or above the picture do not move
    // towards zero.
    return static_cast<int>(std::floor(logical * ratio));
}

// A line `width` device pixels wide across the logical coordinate `at`: it
// covers the device pixel holding `at` and spreads from there.
int lineStart(double at, int width, double ratio) {
    // With `at` in device pixel 10, a width of 3 covers pixels 9 to 11, while a width of 2 covers
    // 10 and 11: an even line has its extra pixel to the right or below.
    return devicePixel(at, ratio) - (width - 1) / 2;
}

// Points of the position angle split where it wraps from 360 to 0 (or back):
// each piece runs on to the edge it leaves by, and the next starts at the
// other, so no stroke crosses the plot.
std::vector<std::vector<QPointF>> wrappedPieces(const std::vector<QPointF>& points,
                                                const std::vector<double>& angles, double yOf0,
                                                double yOf360) {
    // Begins with one empty piece, so that back() is valid for the first point; without points
    // that empty piece is the whole result.
    std::vector<std::vector<QPointF>> pieces(1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const double before = angles[i - 1];
            const double jump = angles[i] - before;
            // A change of more than half a turn between neighbouring rows is taken for a wrap.
            // This holds as long as the real angle moves by less than 180 degrees from one row to
            // the next.
            if (std::abs(jump) > 180.0) {
                // Down through 0 (jump > 180) or up through 360: the share of
                // the step before the edge, on the unwrapped angle.
                const bool down = jump > 0;
                const double travelled = down ? before : 360.0 - before;
                // From 10 to 350 the jump is 340: the angle really fell by 20, 10 of them before
                // the edge, so the share is 0.5. From 350 up to 5 it is 10 / 15.
                const double share = travelled / (down ? 360.0 - jump : 360.0 + jump);
                const double x = points[i - 1].x() + share * (points[i].x() - points[i - 1].x());
                pieces.back().emplace_back(x, down ? yOf0 : yOf360);
                pieces.emplace_back();
                // The new piece begins at the same x on the opposite edge, so the curve has no gap
                // in time.
                pieces.back().emplace_back(x, down ? yOf360 : yOf0);
            }
        }
        pieces.back().push_back(points[i]);
    }
    return pieces;
}

} // namespace

// The separations are read from the row as they stand; the angle and the offset are computed from
// it on each call, which is why TimePlot keeps the results.
double timeSeriesValue(TimeSeries series, const EphemerisRow& row) {
    switch (series) {
    case TimeSeries::ApparentSeparation:
        return row.apparentSeparation;
    case TimeSeries::TrueSeparation:
        return row.trueSeparation;
    case TimeSeries::PositionAngle:
        return positionAngleDegrees(row);
    case TimeSeries::CentreLineOffset:
        break;
    }
    return centreLineOffset(row);
}

// `rows` includes both its ends and must hold at least one row, because the ranges below
// dereference the smallest and largest value found.
TimePlot::TimePlot(const EphemerisTable& table, RowRange rows, YearText yearText)
    : table_(table), rows_(rows), yearText_(std::move(yearText)),
      periastra_(findPeriastra(table, rows)), apastra_(findApastra(table, rows)) {
    for (const TimeSeries series : kAllSeries) {
        std::vector<double>& values = values_[index(series)];
        const int count = rows.last - rows.first + 1;
        values.reserve(static_cast<std::size_t>(count));
        for (int n = rows.first; n <= rows.last; ++n)
            values.push_back(timeSeriesValue(series, table[n]));
    }
    // Reads values_, so it can only be used once the loop above has filled them.
    auto range = [this](TimeSeries series) {
        const auto [low, high] =
            std::minmax_element(values_[index(series)].begin(), values_[index(series)].end());
        return std::pair{*low, *high};
    };
    // Separations from zero, so that their sizes compare at a glance.
    const double largest = std::max(range(TimeSeries::ApparentSeparation).second,
                                    range(TimeSeries::TrueSeparation).second);
    axes_[index(TimePanel::Separations)] = niceAxis(0.0, largest);
    // Fixed instead of fitted to the data, so that both edges of the plot are the same direction
    // and a wrapped curve can leave at one and return at the other.
    axes_[index(TimePanel::PositionAngle)] = {0.0, 360.0, 90.0};
    const auto [lowOffset, highOffset] = range(TimeSeries::CentreLineOffset);
    // Zero is forced into the range, so that the line of the centre of mass is in the plot even if
    // all offsets have the same sign.
    axes_[index(TimePanel::CentreLineOffset)] =
        niceAxis(std::min(lowOffset, 0.0), std::max(highOffset, 0.0));
}

// Places the three panels in logical pixels; the sizes and areas used everywhere else come from
// here. For 900 x 700 the width is 900 - 72 - 64 = 764 and the free height 700 - 34 - 40 - 66 =
// 560, so each plot is 186 high and the first one starts at y = 34 + 22 = 56. The two pixels left
// over by the division stay below the last plot.
void TimePlot::setSize(QSize logicalSize) {
    size_ = logicalSize;
    const int width = std::max(1, size_.width() - kLeftMargin - kRightMargin);
    const int free = size_.height() - kTopMargin - kBottomMargin - 3 * kTitleHeight;
    const int height = std::max(kMinPlotHeight, free / 3);
    int top = kTopMargin;
    for (const TimePanel panel : kAllPanels) {
        top += kTitleHeight;
        panels_[index(panel)] = QRectF(kLeftMargin, top, width, height);
        top += height;
    }
}

QRectF TimePlot::panelArea(TimePanel panel) const {
    return panels_[index(panel)];
}

// From the top of the first plot to the bottom of the last, with the title lines between them
// included. The panels share their left and right edges, so this area also serves for every x
// position.
QRectF TimePlot::plotsArea() const {
    return panelArea(TimePanel::Separations).united(panelArea(TimePanel::CentreLineOffset));
}

// Spreads the rows evenly, the first on the left edge and the last on the right. A single row has
// no span to divide by and sits on the left edge.
double TimePlot::xOfRow(int row) const {
    const QRectF area = plotsArea();
    if (rows_.last == rows_.first)
        return area.left();
    return area.left() + area.width() * (row - rows_.first) / (rows_.last - rows_.first);
}

// The inverse of xOfRow: the row nearest to x, or the first or last one for an x outside the
// plots.
int TimePlot::rowAt(double x) const {
    const QRectF area = plotsArea();
    const double share = area.width() > 0 ? (x - area.left()) / area.width() : 0.0;
    const double row = rows_.first + std::nearbyint(share * (rows_.last - rows_.first));
    // Clamped while still a double, as a far-off x could give a number that does not fit an int.
    return static_cast<int>(
        std::clamp(row, static_cast<double>(rows_.first), static_cast<double>(rows_.last)));
}

double TimePlot::yOfValue(TimePanel panel, double value) const {
    const QRectF area = panelArea(panel);
    const ValueAxis& range = axis(panel);
    // y grows downwards, so the axis maximum lies at the top: on an axis of 0 ... 12 in a plot 186
    // high starting at 56, the value 3 lies at 56 + 186 * 9 / 12 = 195.5. Values beyond the axis
    // are not held back; drawCurve clips them.
    return area.top() + area.height() * (range.maximum - value) / (range.maximum - range.minimum);
}

const ValueAxis& TimePlot::axis(TimePanel panel) const {
    return axes_[index(panel)];
}

double TimePlot::value(TimeSeries series, int row) const {
    // A row outside the range gets the value of the nearest end instead of an index outside the
    // vector.
    const int clamped = std::clamp(row, rows_.first, rows_.last);
    return values_[index(series)][static_cast<std::size_t>(clamped - rows_.first)];
}

// ---------------------------------------------------------------------------

// One drawing of the picture: the painter, the ratio and the fonts at the
// device size, and the pieces in the order they lie on one another.
class TimePlot::Painting {
public:
    // lineWidth_ is computed from ratio_, which therefore has to stay declared before it.
    Painting(const TimePlot& plot, QImage& picture, double yearOffset)
        : plot_(plot), painter_(&picture), ratio_(picture.devicePixelRatio()),
          yearOffset_(yearOffset), text_(chartFace(false)), title_(chartFace(true)),
          lineWidth_(deviceLength(1, ratio_)) {
        // The text is drawn with the painter's scale undone, so the font size has to carry the
        // ratio itself. The font metrics are then in device pixels too.
        text_.setPixelSize(deviceLength(kTextPixels, ratio_));
        title_.setPixelSize(deviceLength(kTextPixels, ratio_));
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // Grid and event lines come first so that the curves cover them, and the frames follow to
    // cover the curves' cut ends. The titles and the legend clear a white ground beneath
    // themselves and so must come after the event lines, which cross the title lines.
    void drawAll() {
        drawGrid();
        drawEventLines();
        for (const TimeSeries series : kAllSeries)
            drawCurve(series);
        drawFramesAndTicks();
        drawValueNumbers();
        drawAxisTitles();
        drawPanelTitles();
        drawLegend();
        drawEventLabels();
        drawYearNumbers();
    }

private:
    // Device pixels from here on: the painter's own scale undone.
    void useDevicePixels() {
        // Replaces the painter's whole transform, so it belongs between save and restore and
        // before any translation or rotation.
        painter_.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
    }
    int device(double logical) const { return devicePixel(logical, ratio_); }
    QRect deviceArea(TimePanel panel) const {
        const QRectF area = plot_.panelArea(panel);
        // A QRect made of two points includes both, so the area holds the pixels of the right and
        // bottom frame lines: from 72 to 836 at ratio 1 it is 765 pixels wide.
        return QRect(QPoint(device(area.left()), device(area.top())),
                     QPoint(device(area.right()), device(area.bottom())));
    }
    // Mixes two units: the ends are device pixels, both included, while y is a logical coordinate
    // that lineStart converts. verticalLine does the same with x.
    void horizontalLine(int left, int right, double y, const QColor& colour) {
        painter_.fillRect(
            QRect(left, lineStart(y, lineWidth_, ratio_), right - left + 1, lineWidth_), colour);
    }
    void verticalLine(double x, int top, int bottom, const QColor& colour) {
        painter_.fillRect(
            QRect(lineStart(x, lineWidth_, ratio_), top, lineWidth_, bottom - top + 1), colour);
    }

    double yearOfRow(int row) const {
        return static_cast<double>(calendarYear(plot_.table_[row].t, yearOffset_));
    }
    // Interpolates between the calendar years of the first and last row, not between row numbers.
    // If both fall in the same year, every year lands on the left edge.
    double xOfYear(double year) const {
        const double first = yearOfRow(plot_.rows_.first);
        const double last = yearOfRow(plot_.rows_.last);
        const QRectF area = plot_.plotsArea();
        return last > first ? area.left() + area.width() * (year - first) / (last - first)
                            : area.left();
    }
    // The decades within the rows' years.
    std::vector<int> decades() const {
        std::vector<int> years;
        // Rounds inwards on both sides: rows from 1987 to 2043 give 199 ... 204 and so the years
        // 1990 to 2040. A span without a decade gives an empty list.
        const auto first =
            static_cast<int>(std::ceil(yearOfRow(plot_.rows_.first) / kYearTickStep));
        const auto last = static_cast<int>(std::floor(yearOfRow(plot_.rows_.last) / kYearTickStep));
        for (int decade = first; decade <= last; ++decade)
            years.push_back(decade * kYearTickStep);
        return years;
    }

    void drawGrid() {
        painter_.save();
        useDevicePixels();
        for (const TimePanel panel : kAllPanels) {
            const QRect area = deviceArea(panel);
            const ValueAxis& range = plot_.axis(panel);
            // The exact comparison with zero works because niceAxis puts the minimum at a whole
            // multiple of the step: the tick at zero adds the same product that the minimum
            // subtracts.
            for (const double value : tickValues(range.minimum, range.maximum, range.step))
                horizontalLine(area.left(), area.right(), plot_.yOfValue(panel, value),
                               value == 0.0 ? kZeroLineColour : kGridColour);
            for (const int year : decades())
                verticalLine(xOfYear(year), area.top(), area.bottom(), kGridColour);
        }
        painter_.restore();
    }

    // From below the event labels to the bottom of the last plot.
    void drawEventLines() {
        painter_.save();
        useDevicePixels();
        const int top = device(kTopMargin);
        const int bottom = deviceArea(TimePanel::CentreLineOffset).bottom();
        for (const int row : plot_.periastra_)
            verticalLine(plot_.xOfRow(row), top, bottom, kEventColour);
        const int dash = deviceLength(kApastronDash, ratio_);
        // At ratio 1, with the top at 34, the dashes cover pixels 34 to 37, 42 to 45 and so on;
        // the minimum cuts the last one at the plot's lower edge.
        for (const int row : plot_.apastra_)
            for (int y = top; y <= bottom; y += 2 * dash)
                verticalLine(plot_.xOfRow(row), y, std::min(y + dash - 1, bottom), kEventColour);
        painter_.restore();
    }

    // Logical pixels, antialiased at the device resolution, clipped to the plot.
    void drawCurve(TimeSeries series) {
        const TimePanel panel = panelOf(series);
        const std::vector<double>& values = plot_.values_[index(series)];
        std::vector<QPointF> points;
        points.reserve(values.size());
        // The values are stored from index 0 for the first row, hence the subtraction.
        for (int n = plot_.rows_.first; n <= plot_.rows_.last; ++n)
            points.emplace_back(plot_.xOfRow(n),
                                plot_.yOfValue(panel, values[std::size_t(n - plot_.rows_.first)]));
        painter_.save();
        // Half of a stroke running along an edge, as at an angle of 0 or 360, would otherwise
        // reach into the title line or the neighbouring margin.
        painter_.setClipRect(plot_.panelArea(panel));
        painter_.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colourOf(series));
        pen.setWidthF(kCurveWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        // Only the angle can wrap. Its pieces are drawn as separate polylines, so nothing joins
        // the bottom edge to the top.
        if (series == TimeSeries::PositionAngle)
            for (const std::vector<QPointF>& piece : wrappedPieces(
                     points, values, plot_.yOfValue(panel, 0.0), plot_.yOfValue(panel, 360.0)))
                painter_.drawPolyline(piece.data(), static_cast<int>(piece.size()));
        else
            painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
        painter_.restore();
    }

    void drawFramesAndTicks() {
        painter_.save();
        useDevicePixels();
        const int tick = deviceLength(kTickLength, ratio_);
        for (const TimePanel panel : kAllPanels) {
            const QRectF area = plot_.panelArea(panel);
            // Within this loop the name hides the member function device(). The lines below take
            // their ends from this rectangle and their position from the logical area.
            const QRect device = deviceArea(panel);
            horizontalLine(device.left(), device.right(), area.top(), kInk);
            horizontalLine(device.left(), device.right(), area.bottom(), kInk);
            verticalLine(area.left(), device.top(), device.bottom(), kInk);
            verticalLine(area.right(), device.top(), device.bottom(), kInk);
            const ValueAxis& range = plot_.axis(panel);
            for (const double value : tickValues(range.minimum, range.maximum, range.step))
                horizontalLine(device.left() - tick, device.left() - 1,
                               plot_.yOfValue(panel, value), kInk);
        }
        // The ticks on the right sit on the same scale as the arcseconds on the left: a length of
        // one astronomical unit at the system's distance appears under the parallax angle, so au *
        // kParallax is its place on the axis.
        const QRect separations = deviceArea(TimePanel::Separations);
        for (const double au : auTicks())
            horizontalLine(separations.right() + 1, separations.right() + tick,
                           plot_.yOfValue(TimePanel::Separations, au * kParallax), kInk);
        const QRect last = deviceArea(TimePanel::CentreLineOffset);
        for (const int year : decades())
            verticalLine(xOfYear(year), last.bottom() + 1, last.bottom() + tick, kInk);
        painter_.restore();
    }

    // The astronomical units at which the right axis has its ticks.
    std::vector<double> auTicks() const {
        const ValueAxis& arcsec = plot_.axis(TimePanel::Separations);
        // Chosen for the astronomical units on their own, so the ticks have round values and need
        // not line up with those on the left.
        const ValueAxis au = niceAxis(0.0, arcsec.maximum / kParallax);
        std::vector<double> values = tickValues(0.0, au.maximum, au.step);
        // niceAxis rounds its maximum up, which can take the last ticks above the plot; they are
        // removed here. The 1e-9 saves a tick that belongs exactly on the upper edge but comes out
        // a trace higher.
        std::erase_if(values, [&](double v) { return v * kParallax > arcsec.maximum + 1e-9; });
        return values;
    }
    // Repeats the niceAxis call of auTicks, so that the numbers get the decimals of the very step
    // the ticks have. The two must be changed together.
    double auStep() const {
        return niceAxis(0.0, plot_.axis(TimePanel::Separations).maximum / kParallax).step;
    }

    // A line of text in device pixels, placed by `flags` in `box`.
    void drawText(const QRect& box, int flags, const QString& text, const QFont& font) {
        // Leaves the font and the pen changed; the callers undo this with their own save and
        // restore.
        painter_.setFont(font);
        painter_.setPen(kInk);
        painter_.drawText(box, flags, text);
    }
    int textHeight() const { return QFontMetrics(text_).height(); }
    int textWidth(const QString& text, const QFont& font) const {
        return QFontMetrics(font).horizontalAdvance(text);
    }

    void drawValueNumbers() {
        painter_.save();
        useDevicePixels();
        const int height = textHeight();
        const int gap = deviceLength(kTickLength + kLabelGap, ratio_);
        // Merely generous room for the number: the text is aligned to the side next to the tick,
        // so the box may reach beyond the picture on the other side.
        const int wide = device(kLeftMargin);
        for (const TimePanel panel : kAllPanels) {
            const QRect area = deviceArea(panel);
            const ValueAxis& range = plot_.axis(panel);
            for (const double value : tickValues(range.minimum, range.maximum, range.step)) {
                // The centre is the device pixel that the tick mark was drawn from, so number and
                // tick stay level at every ratio.
                const int y = device(plot_.yOfValue(panel, value));
                drawText(QRect(area.left() - gap - wide, y - height / 2, wide, height),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(value, range.step), text_);
            }
        }
        const QRect area = deviceArea(TimePanel::Separations);
        for (const double au : auTicks()) {
            const int y = device(plot_.yOfValue(TimePanel::Separations, au * kParallax));
            drawText(QRect(area.right() + gap, y - height / 2, wide, height),
                     Qt::AlignLeft | Qt::AlignVCenter, tickText(au, auStep()), text_);
        }
        painter_.restore();
    }

    // Turned a quarter, reading upwards, centred on the panel's height, the
    // middle of its line at the logical x.
    void drawVerticalTitle(TimePanel panel, const QString& title, double x) {
        const QRect area = deviceArea(panel);
        const int height = textHeight();
        painter_.save();
        // The translation comes before the rotation, so the box can be given around the origin.
        // After the quarter turn its width runs along the panel's height, which is why
        // area.height() is passed as the width.
        painter_.translate(device(x), area.center().y());
        painter_.rotate(-90);
        drawText(QRect(-area.height() / 2, -height / 2, area.height(), height), Qt::AlignCenter,
                 title, text_);
        painter_.restore();
    }

    void drawAxisTitles() {
        painter_.save();
        useDevicePixels();
        const double left = kTextPixels;
        drawVerticalTitle(TimePanel::Separations,
                          QCoreApplication::translate("TimePlot", "Abstand [″]"), left);
        drawVerticalTitle(TimePanel::PositionAngle,
                          QCoreApplication::translate("TimePlot", "Winkel [°]"), left);
        drawVerticalTitle(TimePanel::CentreLineOffset,
                          QCoreApplication::translate("TimePlot", "Versatz [″]"), left);
        // A second title for the same panel, as far from the right edge as the others are from the
        // left: it names the astronomical units.
        drawVerticalTitle(TimePanel::Separations,
                          QCoreApplication::translate("TimePlot", "Abstand [AE]"),
                          plot_.size_.width() - kTextPixels);
        painter_.restore();
    }

    // Text on white, over whatever line runs through the title line.
    void drawTextOnWhite(const QRect& box, int flags, const QString& text, const QFont& font) {
        // Only the ground of the text itself is cleared, not the whole box, so that event lines
        // beside a short title remain visible.
        const QRect ink = QFontMetrics(font).boundingRect(box, flags, text);
        const int margin = deviceLength(2, ratio_);
        painter_.fillRect(ink.adjusted(-margin, 0, margin, 0), Qt::white);
        drawText(box, flags, text, font);
    }

    // The title line above a panel, in device pixels.
    QRect titleLine(TimePanel panel) const {
        const QRect area = deviceArea(panel);
        const int height = deviceLength(kTitleHeight, ratio_);
        // Ends one pixel above the panel's area, so that clearing it does not touch the pixels of
        // that area.
        return QRect(area.left(), area.top() - height, area.width(), height);
    }

    void drawPanelTitles() {
        painter_.save();
        useDevicePixels();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        drawTextOnWhite(titleLine(TimePanel::Separations), flags,
                        QCoreApplication::translate("TimePlot", "Abstand der beiden Sterne"),
                        title_);
        drawTextOnWhite(titleLine(TimePanel::PositionAngle), flags,
                        QCoreApplication::translate(
                            "TimePlot", "Positionswinkel von Sirius B, von Sirius A aus gesehen "
                                        "(von Norden über Osten)"),
                        title_);
        drawTextOnWhite(titleLine(TimePanel::CentreLineOffset), flags,
                        QCoreApplication::translate(
                            "TimePlot", "Versatz von Sirius A gegen die gerade Bahn des "
                                        "Schwerpunkts (+ westlich, − östlich)"),
                        title_);
        painter_.restore();
    }

    // Right-aligned in the first title line: a short stroke in each colour
    // with its name.
    void drawLegend() {
        painter_.save();
        useDevicePixels();
        const QRect line = titleLine(TimePanel::Separations);
        const int swatch = deviceLength(kLegendSwatchLength, ratio_);
        const int gap = deviceLength(kLabelGap, ratio_);
        // Entries are laid out from right to left, so the first in the list ends up rightmost.
        // With right = 800, a name 120 wide, a gap of 4 and a swatch of 18, the name starts at
        // 681, the swatch at 659, and the next entry ends at 647.
        int right = line.right();
        const std::array<std::pair<TimeSeries, QString>, 2> entries = {
            std::pair{TimeSeries::TrueSeparation,
                      QCoreApplication::translate("TimePlot", "wirklich (im Weltraum)")},
            std::pair{TimeSeries::ApparentSeparation,
                      QCoreApplication::translate("TimePlot", "scheinbar (am Himmel)")}};
        for (const auto& [series, name] : entries) {
            const int width = textWidth(name, text_);
            const QRect box(right - width + 1, line.top(), width, line.height());
            const int left = box.left() - gap - swatch;
            // Clears swatch and name together, plus a gap at each side, before either is drawn;
            // the panel's title may lie underneath in a narrow picture.
            painter_.fillRect(QRect(left - gap, line.top(), right - left + 2 * gap, line.height()),
                              Qt::white);
            drawText(box, Qt::AlignLeft | Qt::AlignVCenter, name, text_);
            const int thickness = deviceLength(2, ratio_);
            painter_.fillRect(QRect(left, line.center().y() - thickness / 2, swatch, thickness),
                              colourOf(series));
            right = left - 3 * gap;
        }
        painter_.restore();
    }

    // Above the plots, centred on the event's line and kept in the picture:
    // "Periastron" or "Apastron" over the year.
    void drawEventLabels() {
        painter_.save();
        useDevicePixels();
        const int height = textHeight();
        const int bottom = device(kTopMargin) - deviceLength(2, ratio_);
        const int pictureWidth = painter_.device()->width();
        auto label = [&](int row, const QString& word) {
            const QString year = plot_.yearText_(calendarYear(plot_.table_[row].t, yearOffset_));
            // Both lines share the wider one's width, so that word and year are centred on the
            // same point.
            const int width = std::max(textWidth(word, text_), textWidth(year, text_));
            // The inner maximum matters for a picture narrower than the label: std::clamp requires
            // that the upper bound is not below the lower one, and the label then starts at 0.
            const int x = std::clamp(device(plot_.xOfRow(row)) - width / 2, 0,
                                     std::max(0, pictureWidth - width));
            // The word takes the upper line and the year the lower, which ends just above the
            // start of the event lines.
            drawText(QRect(x, bottom - 2 * height, width, height), Qt::AlignCenter, word, text_);
            drawText(QRect(x, bottom - height, width, height), Qt::AlignCenter, year, text_);
        };
        for (const int row : plot_.periastra_)
            label(row, QCoreApplication::translate("TimePlot", "Periastron"));
        for (const int row : plot_.apastra_)
            label(row, QCoreApplication::translate("TimePlot", "Apastron"));
        painter_.restore();
    }

    // Under the last plot: the decades' numbers where they fit, and "Jahr".
    void drawYearNumbers() {
        painter_.save();
        useDevicePixels();
        const QRect last = deviceArea(TimePanel::CentreLineOffset);
        const int height = textHeight();
        const int top = last.bottom() + deviceLength(kTickLength + 2, ratio_);
        const int numberWidth = textWidth(QStringLiteral("0000"), text_);
        // Device pixels per year, from the distance between any two neighbouring years. It is 0
        // when all rows share one year, and the widest spacing is then used.
        const double perYear = std::abs(xOfYear(1.0) - xOfYear(0.0)) * ratio_;
        int labelStep = kYearLabelSteps.back();
        for (const int step : kYearLabelSteps) {
            // A number and a gap must fit into the step: with 1.5 pixels per year, numbers 28 wide
            // and a gap of 12, steps of 10 and 20 give 15 and 30 pixels, and 50 is the first to
            // reach the 40 needed.
            if (step * perYear >= numberWidth + deviceLength(3 * kLabelGap, ratio_)) {
                labelStep = step;
                break;
            }
        }
        for (const int year : decades()) {
            // Testing the year itself, not its place in the list, keeps the numbers on round years
            // whatever the first decade is: a step of 50 labels 1950 and 2000.
            if (year % labelStep != 0)
                continue;
            const int x = device(xOfYear(year));
            // Twice as wide as a number and centred on the tick, so that the text is not squeezed
            // at its sides.
            drawText(QRect(x - numberWidth, top, 2 * numberWidth, height), Qt::AlignCenter,
                     QString::number(year), text_);
        }
        drawText(QRect(last.left(), top + height, last.width(), height), Qt::AlignCenter,
                 QCoreApplication::translate("TimePlot", "Jahr"), text_);
        painter_.restore();
    }

    static constexpr double kParallax = static_cast<double>(orbit::kParallaxArcsec); // [arcsec]

    // Painting keeps only a reference to the plot and lives no longer than one call of draw.
    const TimePlot& plot_;
    QPainter painter_;
    double ratio_;
    double yearOffset_;
    QFont text_;
    QFont title_;
    int lineWidth_; // one logical pixel in whole device pixels
};

// yearOffset reaches only the years: the decades' places and the events' labels. Curves, event
// lines and value axes depend on the rows alone.
QImage TimePlot::draw(double yearOffset, double devicePixelRatio) const {
    QImage picture = blankPicture(size_, devicePixelRatio);
    // A painter cannot work on a null picture, so it goes back to the caller as it is.
    if (picture.isNull())
        return picture;
    // The temporary ends with this statement and its painter with it, so painting is finished
    // before the picture is returned.
    Painting(*this, picture, yearOffset).drawAll();
    return picture;
}

// ---------------------------------------------------------------------------

void TimePlot::drawCursor(QPainter& painter, int row) const {
    // Taken from the device being painted on, which may have another ratio than the picture made
    // by draw.
    const double ratio = painter.device()->devicePixelRatioF();
    const double x = xOfRow(row);
    const QRectF area = plotsArea();
    painter.save();
    // Combined with the transform already set, unlike in useDevicePixels, so an offset chosen by
    // the caller is kept. From here on, coordinates are logical ones times the ratio.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    const int width = deviceLength(1, ratio);
    // The same lineStart and devicePixel rounding as for the frames and event lines, so a cursor
    // on an event's row covers that line exactly. The + 1 includes the pixel of the lower edge.
    painter.fillRect(QRect(lineStart(x, width, ratio), devicePixel(area.top(), ratio), width,
                           devicePixel(area.bottom(), ratio) - devicePixel(area.top(), ratio) + 1),
                     kCursorColour);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen rim(kDotRimColour);
    // One logical pixel, as the painter now counts in device pixels; the dots' radius is scaled
    // for the same reason.
    rim.setWidthF(ratio);
    painter.setPen(rim);
    const double radius = kDotRadius * ratio;
    for (const TimeSeries series : kAllSeries) {
        painter.setBrush(colourOf(series));
        // value holds a row outside the range at the nearest end, but xOfRow does not, so the row
        // should lie within the plot's rows for dot and curve to meet.
        const QPointF centre(x * ratio, yOfValue(panelOf(series), value(series, row)) * ratio);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

// Encloses everything drawCursor paints for this row, in whole logical pixels. A dot reaches 3
// pixels and half its rim from the centre, so a reach of 3 + 2 = 5 also covers the fraction lost
// by rounding x down. The vertical ends are widened as well, since a dot may sit right on a plot's
// edge.
QRect TimePlot::cursorBounds(int row) const {
    const int reach = static_cast<int>(std::ceil(kDotRadius)) + 2; // the dots' rims, smoothed
    const QRectF area = plotsArea();
    const auto x = static_cast<int>(std::floor(xOfRow(row)));
    return QRect(QPoint(x - reach, static_cast<int>(std::floor(area.top())) - reach),
                 QPoint(x + reach, static_cast<int>(std::ceil(area.bottom())) + reach));
}

} // namespace sirius
