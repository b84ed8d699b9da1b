#include "Charts.h"

#include "ComputedTable.h"
#include "PixelProbes.h"
#include "SkyViews.h"
#include "ViewMapping.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sirius {
namespace {

using testing::boxOf;
using testing::computedTable;
using testing::imageInkBox;
using testing::inkBox;
using testing::isBlack;
using testing::isWhite;
using testing::pixel;
using testing::PixelBox;
using testing::toPixelBox;

// Colour tests for path pixels: anti-aliased paths blend their colour into
// what lies under them.
bool bluish(QRgb c) {
    return qBlue(c) - std::max(qRed(c), qGreen(c)) >= 32;
}
bool reddish(QRgb c) {
    return qRed(c) - std::max(qGreen(c), qBlue(c)) >= 32;
}
bool greyish(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && !isWhite(c) && !isBlack(c);
}

struct NamedChart {
    const char* name;
    QImage ChartPictures::*member;
    bool track;
};

constexpr NamedChart kCharts[] = {
    {"Image6", &ChartPictures::centreLineChart, true},
    {"Image7", &ChartPictures::siriusAPathChart, true},
    {"Image1", &ChartPictures::bothPathsChart, true},
    {"Image2", &ChartPictures::bothPathsAndCentreChart, true},
    {"Image8", &ChartPictures::compassOnlyChart, false},
    {"Image3", &ChartPictures::ellipsesChart, false},
    {"Image4", &ChartPictures::ellipsesWithAxesChart, false},
};

class ChartsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        charts_ = std::make_unique<ChartPictures>(drawCharts(computedTable()));
    }
    static void TearDownTestSuite() { charts_.reset(); }

    static const ChartPictures& charts() { return *charts_; }
    static const QImage& chartOf(const NamedChart& c) { return (*charts_).*c.member; }

private:
    static inline std::unique_ptr<ChartPictures> charts_;
};

TEST_F(ChartsTest, EveryChartIsAWhitePictureOfItsViewsSize) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        EXPECT_EQ(chart.size(), c.track ? QSize(400, 700) : QSize(700, 400));
        EXPECT_EQ(chart.format(), kViewImageFormat);
        long white = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                white += isWhite(pixel(chart, x, y));
        EXPECT_GT(white, chart.width() * chart.height() * 95L / 100);
    }
}

// --- Compass and scale bar ---------------------------------------------------

void expectBlackRun(const QImage& chart, int x1, int y1, int x2, int y2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            EXPECT_TRUE(isBlack(pixel(chart, x, y))) << "at " << x << ", " << y;
}

void expectWhite(const QImage& chart, std::initializer_list<std::pair<int, int>> pixels) {
    for (const auto& [x, y] : pixels)
        EXPECT_TRUE(isWhite(pixel(chart, x, y))) << "at " << x << ", " << y;
}

TEST_F(ChartsTest, EveryChartHasItsCompassTopRight) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        const int x = c.track ? 292 : 592;
        expectBlackRun(chart, x, 40, x, 90);         // north arrow, tip at (x, 40)
        expectBlackRun(chart, x, 90, x + 50, 90);    // west arrow, tip at (x + 50, 90)
        expectBlackRun(chart, x - 3, 46, x - 3, 46); // north head
        expectBlackRun(chart, x + 3, 46, x + 3, 46);
        expectBlackRun(chart, x + 44, 87, x + 44, 87); // west head
        expectBlackRun(chart, x + 44, 93, x + 44, 93);
        // One pixel wide, ending at the tips.
        expectWhite(chart, {{x - 1, 70},
                            {x + 1, 70},
                            {x, 37},
                            {x + 20, 89},
                            {x + 20, 91},
                            {x + 53, 90},
                            {x - 1, 91}});
        // The compass is the only ink of compassOnlyChart (its letters within two pixels).
        if (c.member == &ChartPictures::compassOnlyChart) {
            EXPECT_TRUE(
                QRect(QPoint(587, 24), QPoint(659, 96)).contains(inkBox(chart, chart.rect())));
        }
    }
}

TEST_F(ChartsTest, TrackChartsHaveTheScaleBarBottomLeft) {
    for (const NamedChart& c : kCharts) {
        if (!c.track)
            continue;
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        expectBlackRun(chart, 23, 646, 137, 646);
        for (const int x : {23, 61, 99, 137})
            expectBlackRun(chart, x, 637, x, 646);
        expectWhite(chart, {{22, 646}, {138, 646}, {23, 636}, {42, 640}, {80, 645}, {80, 647}});
    }
}

// --- Text --------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::vector<const char*> charts;
    PixelBox box; // glyph box as given; text may be off by up to two pixels
    int height;   // painted height of capitals and digits; 0 where a descender counts
};

const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> cases = {
        {"TrackNorth", {"Image6", "Image7", "Image1", "Image2"}, {289, 26, 296, 35}, 10},
        {"TrackWest", {"Image6", "Image7", "Image1", "Image2"}, {347, 85, 357, 94}, 10},
        {"OrbitNorth", {"Image8", "Image3", "Image4"}, {589, 26, 596, 35}, 10},
        {"OrbitWest", {"Image8", "Image3", "Image4"}, {647, 85, 657, 94}, 10},
        {"ScaleUnit", {"Image6", "Image7", "Image1", "Image2"}, {84, 652, 128, 665}, 0},
        {"AxisOne", {"Image4"}, {472, 247, 476, 255}, 9},
        {"AxisUnit", {"Image4"}, {632, 247, 676, 260}, 0},
    };
    return cases;
}

const QImage& chartNamed(const ChartPictures& charts, const std::string& name) {
    for (const NamedChart& c : kCharts)
        if (name == c.name)
            return charts.*c.member;
    throw std::invalid_argument(name);
}

class ChartTextTest : public ChartsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ChartTextTest, GlyphBoxLiesWhereStated) {
    const TextCase& c = textCases()[GetParam()];
    for (const char* name : c.charts) {
        SCOPED_TRACE(name);
        const QImage& chart = chartNamed(charts(), name);
        const QRect area = QRect(QPoint(c.box.left, c.box.top), QPoint(c.box.right, c.box.bottom))
                               .adjusted(-3, -3, 3, 3);
        const PixelBox ink = toPixelBox(boxOf(chart, area, isBlack));
        EXPECT_NEAR(ink.left, c.box.left, 2) << ink;
        EXPECT_NEAR(ink.right, c.box.right, 2) << ink;
        EXPECT_NEAR(ink.top, c.box.top, 2) << ink;
        EXPECT_NEAR(ink.bottom, c.box.bottom, 2) << ink;
        if (c.height > 0)
            EXPECT_EQ(ink.bottom - ink.top + 1, c.height) << ink;
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, ChartTextTest, ::testing::Range<std::size_t>(0, 7),
                         [](const auto& info) {
                             return std::string(textCases()[info.param].name);
                         });

TEST_F(ChartsTest, ScaleLabelsAreCentredOverTheirTicks) {
    for (const NamedChart& c : kCharts) {
        if (!c.track)
            continue;
        SCOPED_TRACE(c.name);
        for (const int tick : {23, 61, 99, 137}) {
            // Neighbouring labels are 38 px apart; the search stays between them.
            const QRect area(QPoint(tick - 15, 619), QPoint(tick + 15, 635));
            const PixelBox ink = toPixelBox(boxOf(chartOf(c), area, isBlack));
            SCOPED_TRACE(::testing::Message() << "tick " << tick << ": " << ink);
            EXPECT_NEAR((ink.left + ink.right) / 2.0, tick, 1.0);
            EXPECT_NEAR(ink.top, 623, 1);
            EXPECT_NEAR(ink.bottom, 632, 1);
            EXPECT_EQ(ink.bottom - ink.top + 1, 10);
        }
    }
}

// --- Axes and centre mark ----------------------------------------------------

// Black, or a path drawn over black (the ellipses lie over the axes).
bool darkInk(QRgb c) {
    return qGreen(c) == 0 && std::min(qRed(c), qBlue(c)) == 0;
}

TEST_F(ChartsTest, ChartWithAxesHasTicksAndOriginSquare) {
    const QImage& chart = charts().ellipsesWithAxesChart;
    for (int x = 0; x < 700; ++x)
        EXPECT_TRUE(darkInk(pixel(chart, x, 240))) << "horizontal axis at x = " << x;
    for (int y = 0; y < 400; ++y)
        EXPECT_TRUE(darkInk(pixel(chart, 430, y))) << "vertical axis at y = " << y;
    for (int x = 25; x <= 655; x += 45)
        for (int y = 237; y <= 243; ++y)
            EXPECT_TRUE(darkInk(pixel(chart, x, y))) << "tick at " << x << ", " << y;
    for (int y = 15; y <= 375; y += 45)
        for (int x = 427; x <= 433; ++x)
            EXPECT_TRUE(darkInk(pixel(chart, x, y))) << "tick at " << x << ", " << y;
    expectBlackRun(chart, 429, 239, 431, 241); // origin square
    // Ticks are seven pixels long, axes one pixel wide.
    expectWhite(chart, {{25, 236},
                        {25, 244},
                        {426, 15},
                        {434, 15},
                        {50, 239},
                        {50, 241},
                        {432, 20},
                        {428, 20},
                        {428, 238}});
}

TEST_F(ChartsTest, EllipsesChartHasTheCentreMarkAndNoAxes) {
    const QImage& chart = charts().ellipsesChart;
    for (const auto& [x, y] : {std::pair{430, 240}, {429, 240}, {431, 240}, {430, 239}, {430, 241}})
        EXPECT_TRUE(isBlack(pixel(chart, x, y))) << "at " << x << ", " << y;
    expectWhite(chart, {{429, 239}, {431, 241}, {428, 240}, {430, 238}, {0, 240}, {430, 0}});
    expectWhite(charts().ellipsesWithAxesChart, {{0, 239}});
    expectWhite(charts().compassOnlyChart, {{0, 240}, {430, 0}, {430, 240}});
}

// --- Paths -------------------------------------------------------------------

enum class Star { CentreOfMass, A, B };

QPointF pathPoint(const EphemerisRow& row, bool track, Star star) {
    const double x = star == Star::A ? row.ax : star == Star::B ? row.bx : 0.0;
    const double y = star == Star::A ? row.ay : star == Star::B ? row.by : 0.0;
    return track ? trackPathPoint(x, y, row.driftX, row.driftY) : orbitPathPoint(x, y);
}

// How much the grey centre-of-mass line darkens a pixel row, summed across the
// line: an anti-aliased line spreads its colour over neighbouring pixels, so no
// pixel need show the line's own grey, but the sum is proportional to how dark
// that grey is. The median over many rows leaves out rows where a coloured path
// crosses the line.
int centreLineDarkening(const QImage& chart) {
    const EphemerisRow& first = computedTable()[1];
    const EphemerisRow& last = computedTable()[EphemerisTable::kLastFilledRow];
    const QPointF from = pathPoint(first, true, Star::CentreOfMass);
    const QPointF to = pathPoint(last, true, Star::CentreOfMass);
    std::vector<int> darkening;
    for (int y = 150; y < 600; ++y) {
        const double lineX = from.x() + (to.x() - from.x()) * (y - from.y()) / (to.y() - from.y());
        int sum = 0;
        for (int x = static_cast<int>(lineX) - 3; x <= static_cast<int>(lineX) + 3; ++x) {
            const QRgb c = pixel(chart, x, y);
            if (greyish(c))
                sum += 255 - qRed(c);
        }
        darkening.push_back(sum);
    }
    std::nth_element(darkening.begin(), darkening.begin() + darkening.size() / 2, darkening.end());
    return darkening[darkening.size() / 2];
}

struct ContentsCase {
    const char* chart;
    int greyLevel; // of the centre-of-mass line; 0 for none
    bool siriusA, siriusB;
};

TEST_F(ChartsTest, EachChartShowsItsPaths) {
    constexpr ContentsCase kCases[] = {
        {"Image6", 115, false, false}, {"Image7", 163, true, false}, {"Image1", 0, true, true},
        {"Image2", 163, true, true},   {"Image8", 0, false, false},  {"Image3", 0, true, true},
        {"Image4", 0, true, true},
    };
    // How much of one pixel per row the dark line of centreLineChart covers:
    // one whole pixel, as a straight line of the same pen (a line losing a
    // fifth of its ink, as one drawn segment by segment does, covers 0.8).
    const double imageSixCoverage = centreLineDarkening(charts().centreLineChart) / (255.0 - 115);
    EXPECT_NEAR(imageSixCoverage, 1.0, 0.05);
    for (const ContentsCase& c : kCases) {
        SCOPED_TRACE(c.chart);
        const QImage& chart = chartNamed(charts(), c.chart);
        bool blue = false, red = false, grey = false;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
                const QRgb p = pixel(chart, x, y);
                blue = blue || bluish(p);
                red = red || reddish(p);
                grey = grey || greyish(p);
            }
        EXPECT_EQ(blue, c.siriusA);
        EXPECT_EQ(red, c.siriusB);
        EXPECT_EQ(grey, c.greyLevel != 0);
        if (c.greyLevel != 0) {
            // The same coverage in all charts, so the darkening measures the grey.
            const double darkeningPerLevel = centreLineDarkening(chart) / (255.0 - c.greyLevel);
            EXPECT_NEAR(darkeningPerLevel, imageSixCoverage, 0.05)
                << "darker or lighter than " << c.greyLevel;
        }
    }
}

// The strongest pixel of a path in a chart: how far (in levels of its
// weakest channel) it stays from the path's pen colour. A path whose ink at
// its strongest pixel is a whole pixel's reaches its colour.
struct PenColourCase {
    const char* chart;
    const char* path;
    bool (*isPath)(QRgb);
    QRgb pen;
};

constexpr PenColourCase kPenColourCases[] = {
    {"Image6", "dark grey centre-of-mass line", greyish, qRgb(115, 115, 115)},
    {"Image7", "light grey centre-of-mass line", greyish, qRgb(163, 163, 163)},
    {"Image1", "Sirius A", bluish, qRgb(0, 0, 255)},
    {"Image1", "Sirius B", reddish, qRgb(255, 0, 0)},
};

int levelsFromPen(const QImage& chart, bool (*isPath)(QRgb), QRgb pen) {
    int best = 255;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb c = pixel(chart, x, y);
            if (!isPath(c))
                continue;
            const int off =
                std::max({std::abs(qRed(c) - qRed(pen)), std::abs(qGreen(c) - qGreen(pen)),
                          std::abs(qBlue(c) - qBlue(pen))});
            best = std::min(best, off);
        }
    return best;
}

// The track paths run steep all the way down the view, where a straight
// antialiased line of the pen reaches the pen's colour.
TEST_F(ChartsTest, PathsReachTheirPenColour) {
    for (const PenColourCase& c : kPenColourCases) {
        EXPECT_LE(levelsFromPen(chartNamed(charts(), c.chart), c.isPath, c.pen), 3)
            << c.path << " in " << c.chart;
    }
}

// The unrounded path of one star through rows 1 ... 1531.
std::vector<QPointF> pathOf(const EphemerisTable& table, bool track, Star star) {
    std::vector<QPointF> path;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n)
        path.push_back(pathPoint(table[n], track, star));
    return path;
}

double distanceToPolyline(const std::vector<QPointF>& path, QPointF q) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1], d = path[i] - a;
        const double length2 = QPointF::dotProduct(d, d);
        const double t =
            length2 > 0 ? std::clamp(QPointF::dotProduct(q - a, d) / length2, 0.0, 1.0) : 0.0;
        const QPointF off = q - (a + t * d);
        best = std::min(best, std::hypot(off.x(), off.y()));
    }
    return best;
}

// A path pixel at least half covered, over white: its colour channel full,
// the other two equal and at most half.
bool isStrongPathPixel(QRgb c, bool blue) {
    return blue ? qBlue(c) == 255 && qRed(c) == qGreen(c) && qRed(c) <= 127
                : qRed(c) == 255 && qGreen(c) == qBlue(c) && qGreen(c) <= 127;
}

PixelPoint markerPoint(const EphemerisRow& row, bool track, Star star) {
    const double x = star == Star::A ? row.ax : star == Star::B ? row.bx : 0.0;
    const double y = star == Star::A ? row.ay : star == Star::B ? row.by : 0.0;
    return track ? trackPoint(x, y, row.driftX, row.driftY) : orbitPoint(x, y);
}

struct PathCase {
    const char* name;
    const char* chart;
    Star star;
    std::function<bool(QRgb)> colour;
};

const std::vector<PathCase>& pathCases() {
    static const std::vector<PathCase> cases = {
        {"Image6_CentreOfMass", "Image6", Star::CentreOfMass, greyish},
        // Sirius A's path covers the light grey line where they cross.
        {"Image7_CentreOfMass", "Image7", Star::CentreOfMass, [](QRgb c) { return !isWhite(c); }},
        {"Image7_A", "Image7", Star::A, bluish},
        {"Image1_A", "Image1", Star::A, bluish},
        {"Image1_B", "Image1", Star::B, reddish},
        {"Image2_A", "Image2", Star::A, bluish},
        {"Image2_B", "Image2", Star::B, reddish},
        {"Image3_A", "Image3", Star::A, bluish},
        {"Image3_B", "Image3", Star::B, reddish},
        {"Image4_A", "Image4", Star::A, bluish},
        {"Image4_B", "Image4", Star::B, reddish},
    };
    return cases;
}

class ChartPathTest : public ChartsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    const PathCase& Case() const { return pathCases()[GetParam()]; }
    const QImage& image() const { return chartNamed(charts(), Case().chart); }
    bool track() const { return image().height() == kTrackViewHeight; }
};

TEST_P(ChartPathTest, EveryMarkerPositionLiesWithinAPixelOfItsPath) {
    const QImage& chart = image();
    const EphemerisTable& table = computedTable();
    int visible = 0;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const PixelPoint p = markerPoint(table[n], track(), Case().star);
        if (!chart.rect().contains(p.x, p.y))
            continue;
        ++visible;
        const QRect around(p.x - 1, p.y - 1, 3, 3);
        EXPECT_FALSE(boxOf(chart, around, Case().colour).isEmpty())
            << "row " << n << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(visible, track() ? 1490 : 1530);
}

INSTANTIATE_TEST_SUITE_P(Paths, ChartPathTest, ::testing::Range<std::size_t>(0, 11),
                         [](const auto& info) {
                             return std::string(pathCases()[info.param].name);
                         });

// The other way round: the strongly covered pixels of a path lie on it, which
// fails if the path is shifted against the markers. Measured for the coloured
// paths on white (the grey line and paths over the axes mix their colours).
class ChartPathFidelityTest : public ChartPathTest {};

TEST_P(ChartPathFidelityTest, PathPixelsLieOnTheMappedPositions) {
    const QImage& chart = image();
    const std::vector<QPointF> path = pathOf(computedTable(), track(), Case().star);
    const bool blue = Case().star == Star::A;
    double worst = 0;
    int strong = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            if (!isStrongPathPixel(pixel(chart, x, y), blue))
                continue;
            ++strong;
            worst = std::max(worst, distanceToPolyline(path, QPointF(x, y)));
        }
    EXPECT_GT(strong, 300);
    // Half a pixel across the line, plus what the rasteriser's own rounding and
    // the overlapping revolutions of the ellipses add; a path off by the half
    // pixel between pixel corners and pixel centres comes to 0.9 or more.
    EXPECT_LE(worst, 0.85);
}

INSTANTIATE_TEST_SUITE_P(ColouredPathsOnWhite, ChartPathFidelityTest,
                         // Image7_A ... Image3_B of the table above
                         ::testing::Values<std::size_t>(2, 3, 4, 5, 6, 7, 8), [](const auto& info) {
                             return std::string(pathCases()[info.param].name);
                         });

TEST_F(ChartsTest, TrackPathsLeaveThroughTheBottomEdgeNearTheirMarkers) {
    struct Exit {
        const char* chart;
        int x;
        bool (*colour)(QRgb);
    };
    for (const Exit& exit : {Exit{"Image6", 341, greyish}, Exit{"Image7", 338, bluish},
                             Exit{"Image1", 348, reddish}}) {
        SCOPED_TRACE(exit.chart);
        const QRect bottomRow(exit.x - 2, kTrackViewHeight - 1, 5, 1);
        EXPECT_FALSE(boxOf(chartNamed(charts(), exit.chart), bottomRow, exit.colour).isEmpty());
    }
}

// --- Two device pixels per logical pixel ----------------------------------------
//
// The same charts for a screen with two device pixels per logical pixel: the
// same logical places, every logical pixel a 2 x 2 block, and the paths and
// letters drawn at the finer resolution rather than scaled up.

constexpr int kRatio = 2;

// The device pixels of logical pixel (x, y), or of a logical rectangle.
QRect deviceBlock(int x, int y) {
    return {kRatio * x, kRatio * y, kRatio, kRatio};
}
QRect deviceRect(const QRect& logical) {
    return {kRatio * logical.x(), kRatio * logical.y(), kRatio * logical.width(),
            kRatio * logical.height()};
}

template <typename Test> bool wholeBlock(const QImage& chart, int x, int y, Test test) {
    const QRect block = deviceBlock(x, y);
    for (int py = block.top(); py <= block.bottom(); ++py)
        for (int px = block.left(); px <= block.right(); ++px)
            if (!test(pixel(chart, px, py)))
                return false;
    return true;
}

class HighDensityChartsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        charts_ = std::make_unique<ChartPictures>(drawCharts(computedTable(), kRatio));
    }
    static void TearDownTestSuite() { charts_.reset(); }

    static const ChartPictures& charts() { return *charts_; }
    static const QImage& chartOf(const NamedChart& c) { return (*charts_).*c.member; }

    // Each logical pixel of the runs is a wholly black block.
    static void expectBlackBlocks(const QImage& chart, int x1, int y1, int x2, int y2) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                EXPECT_TRUE(wholeBlock(chart, x, y, isBlack)) << "at " << x << ", " << y;
    }
    static void expectWhiteBlocks(const QImage& chart,
                                  std::initializer_list<std::pair<int, int>> pixels) {
        for (const auto& [x, y] : pixels)
            EXPECT_TRUE(wholeBlock(chart, x, y, isWhite)) << "at " << x << ", " << y;
    }

private:
    static inline std::unique_ptr<ChartPictures> charts_;
};

TEST_F(HighDensityChartsTest, EveryChartHasTwiceTheDevicePixelsOfItsView) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        EXPECT_EQ(chart.size(), c.track ? QSize(800, 1400) : QSize(1400, 800));
        EXPECT_EQ(chart.devicePixelRatio(), kRatio);
        EXPECT_EQ(chart.deviceIndependentSize(), c.track ? QSizeF(400, 700) : QSizeF(700, 400));
        EXPECT_EQ(chart.format(), kViewImageFormat);
        EXPECT_TRUE(isWhite(pixel(chart, 0, 0)));
    }
}

TEST_F(HighDensityChartsTest, CompassScaleBarAndAxesCoverTheBlocksOfTheirPixels) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        const int x = c.track ? 292 : 592;
        expectBlackBlocks(chart, x, 40, x, 90);      // north arrow, e.g. device columns 584, 585
        expectBlackBlocks(chart, x, 90, x + 50, 90); // west arrow
        expectWhiteBlocks(chart, {{x - 1, 70},
                                  {x + 1, 70},
                                  {x, 38},
                                  {x + 20, 89},
                                  {x + 20, 91},
                                  {x + 53, 90},
                                  {x - 1, 91}});
        // The head strokes end at their stated pixels.
        for (const auto& [hx, hy] :
             {std::pair{x - 3, 46}, {x + 3, 46}, {x + 44, 87}, {x + 44, 93}}) {
            EXPECT_FALSE(boxOf(chart, deviceBlock(hx, hy), isBlack).isEmpty())
                << "head end at " << hx << ", " << hy;
        }
        if (c.track) {
            expectBlackBlocks(chart, 23, 646, 137, 646);
            for (const int tick : {23, 61, 99, 137})
                expectBlackBlocks(chart, tick, 637, tick, 646);
            expectWhiteBlocks(chart,
                              {{22, 646}, {138, 646}, {23, 636}, {42, 640}, {80, 645}, {80, 647}});
        }
    }
    const QImage& axes = charts().ellipsesWithAxesChart;
    expectBlackBlocks(axes, 429, 239, 431, 241); // origin square
    for (int x = 25; x <= 655; x += 45)
        for (int y = 237; y <= 243; ++y)
            EXPECT_TRUE(wholeBlock(axes, x, y, darkInk)) << "tick at " << x << ", " << y;
    for (const int x : {0, 100, 699})
        EXPECT_TRUE(wholeBlock(axes, x, 240, darkInk)) << "horizontal axis at x = " << x;
    for (const int y : {0, 100, 399})
        EXPECT_TRUE(wholeBlock(axes, 430, y, darkInk)) << "vertical axis at y = " << y;
    expectWhiteBlocks(axes, {{25, 236}, {25, 244}, {50, 239}, {50, 241}, {428, 238}});
    expectBlackBlocks(charts().ellipsesChart, 429, 240, 431, 240); // centre mark
    expectBlackBlocks(charts().ellipsesChart, 430, 239, 430, 241);
    expectWhiteBlocks(charts().ellipsesChart, {{429, 239}, {431, 241}});
}

class HighDensityChartTextTest : public HighDensityChartsTest,
                                 public ::testing::WithParamInterface<std::size_t> {};

TEST_P(HighDensityChartTextTest, GlyphBoxLiesWhereStatedAtFullHeight) {
    const TextCase& c = textCases()[GetParam()];
    for (const char* name : c.charts) {
        SCOPED_TRACE(name);
        const QImage& chart = chartNamed(charts(), name);
        const QRect logical =
            QRect(QPoint(c.box.left, c.box.top), QPoint(c.box.right, c.box.bottom))
                .adjusted(-3, -3, 3, 3);
        const PixelBox ink = toPixelBox(boxOf(chart, deviceRect(logical), isBlack));
        // Device pixel p lies in logical pixel p / 2.
        EXPECT_NEAR(ink.left / kRatio, c.box.left, 2) << ink;
        EXPECT_NEAR(ink.right / kRatio, c.box.right, 2) << ink;
        EXPECT_NEAR(ink.top / kRatio, c.box.top, 2) << ink;
        EXPECT_NEAR(ink.bottom / kRatio, c.box.bottom, 2) << ink;
        if (c.height > 0)
            EXPECT_EQ(ink.bottom - ink.top + 1, kRatio * c.height) << ink;
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, HighDensityChartTextTest, ::testing::Range<std::size_t>(0, 7),
                         [](const auto& info) {
                             return std::string(textCases()[info.param].name);
                         });

TEST_F(HighDensityChartsTest, ScaleLabelsAreCentredOverTheirTicks) {
    const QImage& chart = charts().centreLineChart;
    for (const int tick : {23, 61, 99, 137}) {
        const QRect area = deviceRect(QRect(QPoint(tick - 15, 619), QPoint(tick + 15, 635)));
        const PixelBox ink = toPixelBox(boxOf(chart, area, isBlack));
        SCOPED_TRACE(::testing::Message() << "tick " << tick << ": " << ink);
        // The tick's block spans device columns 2 tick and 2 tick + 1.
        EXPECT_NEAR((ink.left + ink.right) / 2.0, kRatio * tick + 0.5, 1.0);
        EXPECT_NEAR(ink.top, kRatio * 623, 2);
        EXPECT_EQ(ink.bottom - ink.top + 1, kRatio * 10);
    }
}

// Drawn at the finer resolution: letters and paths have device pixels of
// their own, where a picture scaled up from logical pixels has only uniform
// 2 x 2 blocks.
TEST_F(HighDensityChartsTest, LettersAndPathsAreDrawnAtDeviceResolution) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartOf(c);
        int mixedBlocks = 0;
        for (int y = 0; y < chart.height() / kRatio; ++y)
            for (int x = 0; x < chart.width() / kRatio; ++x) {
                const QRgb first = pixel(chart, kRatio * x, kRatio * y);
                mixedBlocks += !wholeBlock(chart, x, y, [&](QRgb p) { return p == first; });
            }
        // compassOnlyChart holds just the compass: its two letters and four head strokes.
        EXPECT_GT(mixedBlocks, c.member == &ChartPictures::compassOnlyChart ? 30 : 1000);
    }
}

TEST_F(HighDensityChartsTest, TheCentreOfMassLineKeepsItsWidthAndShade) {
    // Summed across a device row, the darkening of the grey line measures how
    // many device pixels it covers: one logical pixel is two.
    const QImage& chart = charts().centreLineChart;
    const EphemerisRow& first = computedTable()[1];
    const EphemerisRow& last = computedTable()[EphemerisTable::kLastFilledRow];
    const QPointF from = pathPoint(first, true, Star::CentreOfMass);
    const QPointF to = pathPoint(last, true, Star::CentreOfMass);
    std::vector<double> coverage;
    for (int y = kRatio * 150; y < kRatio * 600; ++y) {
        // The device row's middle in the mapping's logical units.
        const double logicalY = (y + 0.5) / kRatio - 0.5;
        const double lineX =
            from.x() + (to.x() - from.x()) * (logicalY - from.y()) / (to.y() - from.y());
        const int deviceX = static_cast<int>(kRatio * (lineX + 0.5));
        int sum = 0;
        for (int x = deviceX - 6; x <= deviceX + 6; ++x) {
            const QRgb p = pixel(chart, x, y);
            EXPECT_TRUE(isWhite(p) || greyish(p)) << "at " << x << ", " << y;
            sum += 255 - qRed(p);
        }
        coverage.push_back(sum / (255.0 - 115));
    }
    std::nth_element(coverage.begin(), coverage.begin() + coverage.size() / 2, coverage.end());
    const double median = coverage[coverage.size() / 2];
    EXPECT_GT(median, 0.8 * kRatio);
    EXPECT_LT(median, 1.2 * kRatio);
}

class HighDensityChartPathTest : public HighDensityChartsTest,
                                 public ::testing::WithParamInterface<std::size_t> {
protected:
    const PathCase& Case() const { return pathCases()[GetParam()]; }
    const QImage& image() const { return chartNamed(charts(), Case().chart); }
    bool track() const { return image().height() == kRatio * kTrackViewHeight; }
};

TEST_P(HighDensityChartPathTest, EveryMarkerPositionLiesWithinAPixelOfItsPath) {
    const QImage& chart = image();
    const EphemerisTable& table = computedTable();
    const QRect view(0, 0, chart.width() / kRatio, chart.height() / kRatio);
    int visible = 0;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const PixelPoint p = markerPoint(table[n], track(), Case().star);
        if (!view.contains(p.x, p.y))
            continue;
        ++visible;
        const QRect around = deviceRect(QRect(p.x - 1, p.y - 1, 3, 3));
        EXPECT_FALSE(boxOf(chart, around, Case().colour).isEmpty())
            << "row " << n << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(visible, track() ? 1490 : 1530);
}

INSTANTIATE_TEST_SUITE_P(Paths, HighDensityChartPathTest, ::testing::Range<std::size_t>(0, 11),
                         [](const auto& info) {
                             return std::string(pathCases()[info.param].name);
                         });

// The strongly covered device pixels of a path lie on it, which fails for a
// path shifted against the markers by half a logical pixel.
class HighDensityChartPathFidelityTest : public HighDensityChartPathTest {};

TEST_P(HighDensityChartPathFidelityTest, PathPixelsLieOnTheMappedPositions) {
    const QImage& chart = image();
    const std::vector<QPointF> path = pathOf(computedTable(), track(), Case().star);
    const bool blue = Case().star == Star::A;
    double worst = 0;
    int strong = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            if (!isStrongPathPixel(pixel(chart, x, y), blue))
                continue;
            ++strong;
            // The device pixel's centre in the mapping's logical units.
            const QPointF centre((x + 0.5) / kRatio - 0.5, (y + 0.5) / kRatio - 0.5);
            worst = std::max(worst, distanceToPolyline(path, centre));
        }
    EXPECT_GT(strong, 600);
    // Half a logical pixel across the line, a quarter for the device pixel's
    // own extent; a path off by half a logical pixel comes to a whole one.
    EXPECT_LE(worst, 0.8);
}

INSTANTIATE_TEST_SUITE_P(ColouredPathsOnWhite, HighDensityChartPathFidelityTest,
                         ::testing::Values<std::size_t>(2, 3, 4, 5, 6, 7, 8), [](const auto& info) {
                             return std::string(pathCases()[info.param].name);
                         });

// --- Fractional device pixel ratios -------------------------------------------
//
// At 1.25, 1.5 or 2.5 device pixels per logical pixel the charts are drawn on
// the device pixels themselves: letters in a font of the device size, lines of
// whole device pixels, and both in the places of the ratio-1 charts times the
// ratio.

class FractionalChartsTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() {
        ratioOne_ = std::make_unique<ChartPictures>(drawCharts(computedTable()));
    }
    static void TearDownTestSuite() {
        ratioOne_.reset();
        charts_.clear();
    }

    static double ratio() { return GetParam(); }
    static const ChartPictures& ratioOne() { return *ratioOne_; }
    static const ChartPictures& charts() {
        std::unique_ptr<ChartPictures>& charts = charts_[ratio()];
        if (!charts)
            charts = std::make_unique<ChartPictures>(drawCharts(computedTable(), ratio()));
        return *charts;
    }
    // The device pixels covering a logical rectangle.
    static QRect device(const QRect& logical) {
        const double r = ratio();
        return QRect(QPoint(static_cast<int>(std::floor(logical.left() * r)),
                            static_cast<int>(std::floor(logical.top() * r))),
                     QPoint(static_cast<int>(std::ceil((logical.right() + 1) * r)) - 1,
                            static_cast<int>(std::ceil((logical.bottom() + 1) * r)) - 1));
    }

private:
    static inline std::unique_ptr<ChartPictures> ratioOne_;
    static inline std::map<double, std::unique_ptr<ChartPictures>> charts_;
};

TEST_P(FractionalChartsTest, EveryChartCoversItsViewsDevicePixels) {
    for (const NamedChart& c : kCharts) {
        SCOPED_TRACE(c.name);
        const QImage& chart = charts().*c.member;
        const QSize logical = c.track ? QSize(400, 700) : QSize(700, 400);
        EXPECT_EQ(chart.size(), QSize(static_cast<int>(std::ceil(logical.width() * ratio())),
                                      static_cast<int>(std::ceil(logical.height() * ratio()))));
        EXPECT_EQ(chart.devicePixelRatio(), ratio());
        EXPECT_EQ(chart.format(), kViewImageFormat);
    }
}

TEST_P(FractionalChartsTest, LabelsLieWhereTheyLieAtRatioOneAtTheDeviceHeight) {
    for (const TextCase& c : textCases()) {
        for (const char* name : c.charts) {
            SCOPED_TRACE(::testing::Message() << c.name << " in " << name);
            const QRect area =
                QRect(QPoint(c.box.left, c.box.top), QPoint(c.box.right, c.box.bottom))
                    .adjusted(-3, -3, 3, 3);
            const QRect one = boxOf(chartNamed(ratioOne(), name), area, isBlack);
            const PixelBox expected = toPixelBox(device(one));
            const PixelBox ink =
                toPixelBox(boxOf(chartNamed(charts(), name), device(area), isBlack));
            EXPECT_NEAR(ink.left, expected.left, 2) << ink << " against " << expected;
            EXPECT_NEAR(ink.right, expected.right, 2) << ink << " against " << expected;
            EXPECT_NEAR(ink.top, expected.top, 2) << ink << " against " << expected;
            EXPECT_NEAR(ink.bottom, expected.bottom, 2) << ink << " against " << expected;
            if (c.height > 0)
                EXPECT_NEAR(ink.bottom - ink.top + 1, c.height * ratio(), 1) << ink;
        }
    }
}

// Letters rendered for the device pixels, not the ratio-1 letters scaled up:
// a nearest-neighbour enlargement repeats every fourth (1.25) or second (1.5)
// pixel row and column, and its glyph pixels mostly disagree with native ones.
TEST_P(FractionalChartsTest, LettersAreNotScaledBitmaps) {
    const QImage& chart = charts().centreLineChart;
    const QImage scaled = ratioOne().centreLineChart.scaled(chart.size(), Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation);
    int glyphPixels = 0, differing = 0;
    for (const TextCase& c : textCases()) {
        if (std::string(c.charts.front()) != "Image6")
            continue;
        const QRect area =
            device(QRect(QPoint(c.box.left, c.box.top), QPoint(c.box.right, c.box.bottom))
                       .adjusted(-3, -3, 3, 3));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool native = isBlack(pixel(chart, x, y));
                const bool enlarged = isBlack(pixel(scaled, x, y));
                glyphPixels += native || enlarged;
                differing += native != enlarged;
            }
    }
    ASSERT_GT(glyphPixels, 200);
    EXPECT_GT(differing, glyphPixels / 2) << differing << " of " << glyphPixels;
}

// A marker stamped on a line of the chart is centred on the line's device
// pixels: both round the logical centre the same way. The compass's arrows
// are such lines, the north arrow at x = 592 and the west arrow at y = 90 of
// the orbit charts.
TEST_P(FractionalChartsTest, MarkersSitOnTheChartsLines) {
    class NoSurface : public FrameSurface {
    public:
        void showFrame(const QImage&) override {}
    } surface;
    SkyViews views(surface, surface);
    views.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, ratio());
    const QImage& compass = charts().compassOnlyChart;
    const QImage blank = blankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio());
    auto middle = [](int first, int extent) { return first + extent / 2.0; };
    // Four places in a row, since the centre falls at a different fraction of
    // a device pixel at each.
    for (int step = 0; step < 4; ++step) {
        const int y = 60 + step;
        views.drawOrbitPair(blank, 592, y, -1000, -1000);
        const QRect disc = imageInkBox(*views.orbitBuffer());
        const QRect arrow = boxOf(compass, device(QRect(585, y, 15, 1)), isBlack);
        ASSERT_FALSE(arrow.isEmpty()) << "north arrow at y = " << y;
        EXPECT_EQ(arrow.width(), deviceLength(1, ratio())) << "whole device pixels";
        EXPECT_NEAR(middle(disc.left(), disc.width()), middle(arrow.left(), arrow.width()), 0.5)
            << "marker at 592, " << y << ": " << toPixelBox(disc);

        const int x = 610 + step;
        views.drawOrbitPair(blank, x, 90, -1000, -1000);
        const QRect discAcross = imageInkBox(*views.orbitBuffer());
        const QRect westArrow = boxOf(compass, device(QRect(x, 83, 1, 15)), isBlack);
        ASSERT_FALSE(westArrow.isEmpty()) << "west arrow at x = " << x;
        EXPECT_NEAR(middle(discAcross.top(), discAcross.height()),
                    middle(westArrow.top(), westArrow.height()), 0.5)
            << "marker at " << x << ", 90: " << toPixelBox(discAcross);
    }
}

TEST_P(FractionalChartsTest, PathsReachTheirPenColour) {
    for (const PenColourCase& c : kPenColourCases) {
        EXPECT_LE(levelsFromPen(chartNamed(charts(), c.chart), c.isPath, c.pen), 3)
            << c.path << " in " << c.chart;
    }
}

// Paths keep passing through the markers' places at the finer resolution.
TEST_P(FractionalChartsTest, EveryMarkerPositionLiesWithinAPixelOfItsPath) {
    const EphemerisTable& table = computedTable();
    for (const PathCase& c : pathCases()) {
        SCOPED_TRACE(c.name);
        const QImage& chart = chartNamed(charts(), c.chart);
        const bool track = chart.deviceIndependentSize().height() == kTrackViewHeight;
        const QRect view(QPoint(0, 0), chart.deviceIndependentSize().toSize());
        int missed = 0;
        for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
            const PixelPoint p = markerPoint(table[n], track, c.star);
            if (view.contains(p.x, p.y) &&
                boxOf(chart, device(QRect(p.x - 1, p.y - 1, 3, 3)), c.colour).isEmpty()) {
                ADD_FAILURE() << "row " << n << " at " << p.x << ", " << p.y;
                if (++missed == 5)
                    break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, FractionalChartsTest, ::testing::Values(1.25, 1.5, 2.5),
                         [](const auto& info) {
                             return "Percent" + std::to_string(static_cast<int>(
                                                    std::nearbyint(100 * info.param)));
                         });

// The window makes the letters and the grounds on another thread while the
// table is computed and draws over them afterwards: every chart is the one a
// painter that makes everything itself draws, pixel for pixel, at whole and
// fractional ratios. A ground of another ratio is not drawn over.
class ChartGroundsTest : public ::testing::TestWithParam<double> {};

TEST_P(ChartGroundsTest, LettersAndGroundsMadeOnAnotherThreadDrawTheSameCharts) {
    const double ratio = GetParam();
    const std::vector<TrackChart> trackCharts = {TrackChart::CentreLine, TrackChart::SiriusAPath,
                                                 TrackChart::BothPaths,
                                                 TrackChart::BothPathsAndCentre};
    const std::vector<OrbitChart> orbitCharts = {OrbitChart::CompassOnly, OrbitChart::Ellipses,
                                                 OrbitChart::EllipsesWithAxes};
    struct Made {
        ChartLettering lettering;
        std::vector<QImage> trackGrounds, orbitGrounds;
    };
    Made made = std::async(std::launch::async, [&] {
                    Made m{ChartLettering(ratio), {}, {}};
                    for (const TrackChart chart : trackCharts)
                        m.trackGrounds.push_back(m.lettering.drawGround(chart));
                    for (const OrbitChart chart : orbitCharts)
                        m.orbitGrounds.push_back(m.lettering.drawGround(chart));
                    return m;
                }).get();
    EXPECT_EQ(made.lettering.ratio(), pictureRatio(ratio));
    const ChartPainter handedOver(computedTable(), std::move(made.lettering));
    const ChartPainter ownLetters(computedTable(), ratio);
    for (std::size_t i = 0; i < trackCharts.size(); ++i) {
        EXPECT_TRUE(handedOver.draw(trackCharts[i], std::move(made.trackGrounds[i])) ==
                    ownLetters.draw(trackCharts[i]))
            << "track chart " << i;
    }
    for (std::size_t i = 0; i < orbitCharts.size(); ++i) {
        EXPECT_TRUE(handedOver.draw(orbitCharts[i], std::move(made.orbitGrounds[i])) ==
                    ownLetters.draw(orbitCharts[i]))
            << "orbit chart " << i;
    }
    // A ground made for twice the ratio, with the axes on it.
    const ChartLettering other(2 * ratio);
    EXPECT_TRUE(
        ownLetters.draw(OrbitChart::Ellipses, other.drawGround(OrbitChart::EllipsesWithAxes)) ==
        ownLetters.draw(OrbitChart::Ellipses));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ChartGroundsTest, ::testing::Values(1.0, 1.25, 2.0),
                         [](const auto& info) {
                             return "Percent" + std::to_string(static_cast<int>(
                                                    std::nearbyint(100 * info.param)));
                         });

// The window's helper thread draws the track charts while the rows come, a
// few dozen at a time: the pictures are those of the whole table, whatever
// the rows at a time, also where the paths come back to rows they had left.
class TrackChartsInProgressTest : public ::testing::TestWithParam<double> {
protected:
    static std::vector<QImage> drawnAsRowsCome(const EphemerisTable& table, double ratio,
                                               int rowsAtATime) {
        TrackChartsInProgress charts(ChartLettering(ratio), kTrackCharts);
        for (int row = EphemerisTable::kFirstRow; row <= EphemerisTable::kLastFilledRow;
             row += rowsAtATime)
            charts.rowsComputed(table,
                                std::min(row + rowsAtATime - 1, EphemerisTable::kLastFilledRow));
        return charts.finish(table);
    }

    static void expectChartsOf(const EphemerisTable& table, double ratio,
                               const std::vector<QImage>& pictures) {
        const ChartPainter whole(table, ratio);
        ASSERT_EQ(pictures.size(), kTrackCharts.size());
        for (std::size_t i = 0; i < kTrackCharts.size(); ++i)
            EXPECT_TRUE(pictures[i] == whole.draw(kTrackCharts[i])) << "track chart " << i;
    }

    static inline const std::vector<TrackChart> kTrackCharts = {
        TrackChart::CentreLine, TrackChart::SiriusAPath, TrackChart::BothPaths,
        TrackChart::BothPathsAndCentre};
};

TEST_P(TrackChartsInProgressTest, DrawTheChartsOfTheWholeTable) {
    for (const int rowsAtATime : {7, 64, EphemerisTable::kLastFilledRow}) {
        SCOPED_TRACE(rowsAtATime);
        expectChartsOf(computedTable(), GetParam(),
                       drawnAsRowsCome(computedTable(), GetParam(), rowsAtATime));
    }
}

TEST_P(TrackChartsInProgressTest, DrawTheWholeChartAnewWherePathsComeBack) {
    // The drift turns back after the first half of the rows: the paths go
    // up the chart again over the stripes they have passed.
    auto table = std::make_unique<EphemerisTable>(computedTable());
    constexpr int kTurn = 800;
    for (int n = kTurn + 1; n <= EphemerisTable::kLastFilledRow; ++n) {
        EphemerisRow& row = (*table)[n];
        const EphemerisRow& mirror = computedTable()[std::max(1, 2 * kTurn - n)];
        row.driftX = mirror.driftX;
        row.driftY = mirror.driftY;
    }
    // The rows before the turn come first, so that their stripes are drawn.
    TrackChartsInProgress charts(ChartLettering(GetParam()), kTrackCharts);
    charts.rowsComputed(*table, kTurn);
    expectChartsOf(*table, GetParam(), charts.finish(*table));
}

INSTANTIATE_TEST_SUITE_P(Ratios, TrackChartsInProgressTest, ::testing::Values(1.0, 1.25, 2.0, 3.0),
                         [](const auto& info) {
                             return "Percent" + std::to_string(static_cast<int>(
                                                    std::nearbyint(100 * info.param)));
                         });

} // namespace
} // namespace sirius
