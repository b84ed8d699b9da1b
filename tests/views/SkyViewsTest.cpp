#include "SkyViews.h"

#include "ViewMapping.h"
#include "ViewsTestSupport.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace sirius {
namespace {

using testing::BoxOf;
using testing::ComputedTable;
using testing::ImageInkBox;
using testing::IsBlack;
using testing::IsWhite;
using testing::Pixel;
using testing::PixelBox;
using testing::ToPixelBox;

constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kRed = 0xffff0000;
constexpr int kFarAway = -1000; // a marker centre whose disc misses the view entirely

// Records every frame a view is given.
class RecordingSurface : public FrameSurface {
public:
    void ShowFrame(const QImage& buffer) override { frames.push_back(&buffer); }
    std::vector<const QImage*> frames;
};

QImage WhiteChart(int width, int height) {
    QImage chart(width, height, kViewImageFormat);
    chart.fill(Qt::white);
    return chart;
}

// A chart whose every pixel differs from its neighbours, to see that it is
// copied unscaled and unshifted.
QImage PatternChart(int width, int height) {
    QImage chart(width, height, kViewImageFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            chart.setPixel(x, y, qRgb(x % 251, y % 241, (x + 3 * y) % 256));
    return chart;
}

class SkyViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ComputedTable(); }

    SkyViewsTest() : views(orbitSurface, trackSurface) { CreateBuffers(views); }

    static void CreateBuffers(SkyViews& v) {
        v.CreateOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight);
        v.CreateTrackBuffer(kTrackViewWidth, kTrackViewHeight);
    }

    const QImage& Track() const { return *views.TrackBuffer(); }
    const QImage& Orbit() const { return *views.OrbitBuffer(); }

    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
    const QImage trackWhite = WhiteChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitWhite = WhiteChart(kOrbitViewWidth, kOrbitViewHeight);
};

// --- Markers -----------------------------------------------------------------

struct MarkerCase {
    const char* name;
    bool orbitView;
    int radius;
    QRgb fill;
    // Draws the marker under test centred on (x, y), any other marker far away.
    std::function<void(SkyViews&, const QImage& chart, int x, int y)> draw;
};

const std::vector<MarkerCase>& MarkerCases() {
    static const std::vector<MarkerCase> cases = {
        {"TrackSingle", false, 4, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) { v.DrawTrackSingle(c, x, y); }},
        {"TrackPairA", false, 4, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.DrawTrackPair(c, x, y, kFarAway, kFarAway);
         }},
        {"TrackPairB", false, 2, kRed,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.DrawTrackPair(c, kFarAway, kFarAway, x, y);
         }},
        {"OrbitPairA", true, 9, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.DrawOrbitPair(c, x, y, kFarAway, kFarAway);
         }},
        {"OrbitPairB", true, 4, kRed,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.DrawOrbitPair(c, kFarAway, kFarAway, x, y);
         }},
    };
    return cases;
}

class MarkerTest : public SkyViewsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    const MarkerCase& Case() const { return MarkerCases()[GetParam()]; }
    const QImage& Chart() const { return Case().orbitView ? orbitWhite : trackWhite; }
    const QImage& Buffer() const { return Case().orbitView ? Orbit() : Track(); }
    void Draw(int x, int y) { Case().draw(views, Chart(), x, y); }
};

TEST_P(MarkerTest, IsADiscWithABlackRimCoveringExactlyItsBox) {
    const int x = 150, y = 170, r = Case().radius;
    Draw(x, y);
    const QImage& frame = Buffer();
    EXPECT_EQ(ToPixelBox(ImageInkBox(frame)), (PixelBox{x - r, y - r, x + r, y + r}));
    EXPECT_EQ(Pixel(frame, x, y), Case().fill) << "centre";
    for (const auto& [px, py] : {std::pair{x - r, y}, {x + r, y}, {x, y - r}, {x, y + r}})
        EXPECT_TRUE(IsBlack(Pixel(frame, px, py))) << "rim at " << px << ", " << py;
    EXPECT_TRUE(IsWhite(Pixel(frame, x - r, y - r))) << "a disc leaves its corners free";
    // Unsmoothed: only rim and fill colours appear.
    for (int py = y - r; py <= y + r; ++py)
        for (int px = x - r; px <= x + r; ++px) {
            const QRgb c = Pixel(frame, px, py);
            EXPECT_TRUE(IsWhite(c) || IsBlack(c) || c == Case().fill)
                << std::hex << c << " at " << std::dec << px << ", " << py;
        }
}

TEST_P(MarkerTest, IsClippedByTheBufferNotMovedIntoView) {
    const int r = Case().radius;
    // Unclipped reference well inside the view.
    const int refX = 100, refY = 100;
    Draw(refX, refY);
    const QImage reference = Buffer().copy();

    const QImage& frame = Buffer();
    const int right = frame.width() - 1, bottom = frame.height() - 1;
    struct Place {
        const char* edge;
        int x, y;
    };
    // Centres one pixel beyond each edge: the disc shows all but r + 1 of its rows
    // (or columns) on the far side.
    for (const Place& place :
         {Place{"top", 60, -1}, Place{"bottom", 60, bottom + 1}, Place{"left", -1, 60},
          Place{"right", right + 1, 60}, Place{"corner", -2, -2}}) {
        SCOPED_TRACE(place.edge);
        Draw(place.x, place.y);
        const QRect expected = QRect(place.x - r, place.y - r, 2 * r + 1, 2 * r + 1) & frame.rect();
        const QRect ink = ImageInkBox(frame);
        EXPECT_TRUE(ink.isEmpty() || expected.contains(ink)) << ToPixelBox(ink);
        for (int py = expected.top(); py <= expected.bottom(); ++py)
            for (int px = expected.left(); px <= expected.right(); ++px)
                ASSERT_EQ(Pixel(frame, px, py),
                          Pixel(reference, px - place.x + refX, py - place.y + refY))
                    << "at " << px << ", " << py;
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, MarkerTest, ::testing::Range<std::size_t>(0, 5),
                         [](const auto& info) {
                             return std::string(MarkerCases()[info.param].name);
                         });

TEST_F(SkyViewsTest, SiriusBLiesOverSiriusAWhereTheyOverlap) {
    struct Pair {
        const char* view;
        std::function<void(int ax, int ay, int bx, int by)> draw;
        const QImage* buffer;
    };
    const Pair pairs[] = {
        {"track",
         [&](int ax, int ay, int bx, int by) { views.DrawTrackPair(trackWhite, ax, ay, bx, by); },
         views.TrackBuffer()},
        {"orbit",
         [&](int ax, int ay, int bx, int by) { views.DrawOrbitPair(orbitWhite, ax, ay, bx, by); },
         views.OrbitBuffer()},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.view);
        pair.draw(kFarAway, kFarAway, 103, 100);
        const QImage bAlone = pair.buffer->copy();
        pair.draw(100, 100, kFarAway, kFarAway);
        const QImage aAlone = pair.buffer->copy();
        pair.draw(100, 100, 103, 100);
        const QImage& both = *pair.buffer;
        for (int y = 80; y <= 120; ++y)
            for (int x = 80; x <= 125; ++x) {
                const QRgb expected =
                    !IsWhite(Pixel(bAlone, x, y)) ? Pixel(bAlone, x, y) : Pixel(aAlone, x, y);
                ASSERT_EQ(Pixel(both, x, y), expected) << "at " << x << ", " << y;
            }
    }
}

// --- Frames ------------------------------------------------------------------

TEST_F(SkyViewsTest, AFrameIsTheChartUnscaledWithItsMarkersOnTop) {
    const QImage chart = PatternChart(kTrackViewWidth, kTrackViewHeight);
    views.DrawTrackSingle(chart, kFarAway, kFarAway);
    EXPECT_EQ(Track(), chart);

    views.DrawTrackSingle(chart, 200, 300);
    for (int y = 0; y < kTrackViewHeight; ++y)
        for (int x = 0; x < kTrackViewWidth; ++x)
            if (std::abs(x - 200) > 4 || std::abs(y - 300) > 4) {
                ASSERT_EQ(Pixel(Track(), x, y), Pixel(chart, x, y)) << "at " << x << ", " << y;
            }
}

TEST_F(SkyViewsTest, AChartOfAnotherFormatOrSizeIsStillDrawnAtTheOrigin) {
    QImage small(100, 50, QImage::Format_ARGB32);
    small.fill(qRgb(10, 20, 30));
    views.DrawTrackSingle(trackWhite, 200, 300); // a marker that must not survive
    views.DrawTrackSingle(small, kFarAway, kFarAway);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())), (PixelBox{0, 0, 99, 49}));
    EXPECT_EQ(Pixel(Track(), 99, 49), qRgb(10, 20, 30));
}

TEST_F(SkyViewsTest, TheSameRowDrawnAgainGivesIdenticalPixels) {
    const QImage trackChart = PatternChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = PatternChart(kOrbitViewWidth, kOrbitViewHeight);
    const EphemerisTable& table = ComputedTable();
    for (const FrameMode mode : {FrameMode::CoupledSiriusAB, FrameMode::Ellipse}) {
        const QImage* const buffer =
            mode == FrameMode::Ellipse ? views.OrbitBuffer() : views.TrackBuffer();
        views.DrawRowFrame(table[300], mode, trackChart, &orbitChart);
        const QImage first = buffer->copy();
        views.DrawRowFrame(table[300], mode, trackChart, &orbitChart);
        EXPECT_EQ(*buffer, first);
        // Nothing of another frame survives either.
        views.DrawRowFrame(table[350], mode, trackChart, &orbitChart);
        views.DrawRowFrame(table[300], mode, trackChart, &orbitChart);
        EXPECT_EQ(*buffer, first);
    }
}

TEST_F(SkyViewsTest, EachRoutineShowsItsBufferOnceOnItsOwnSurface) {
    const uchar* const trackBits = Track().constBits();
    const uchar* const orbitBits = Orbit().constBits();

    views.DrawTrackSingle(trackWhite, 10, 10);
    views.DrawTrackPair(trackWhite, 10, 10, 20, 20);
    ASSERT_EQ(trackSurface.frames.size(), 2u);
    EXPECT_EQ(trackSurface.frames[0], views.TrackBuffer());
    EXPECT_EQ(trackSurface.frames[1], views.TrackBuffer());
    EXPECT_TRUE(orbitSurface.frames.empty());

    views.DrawOrbitPair(orbitWhite, 10, 10, 20, 20);
    ASSERT_EQ(orbitSurface.frames.size(), 1u);
    EXPECT_EQ(orbitSurface.frames[0], views.OrbitBuffer());
    EXPECT_EQ(trackSurface.frames.size(), 2u);

    // Frames are composed in place: the buffers are never reallocated.
    EXPECT_EQ(Track().constBits(), trackBits);
    EXPECT_EQ(Orbit().constBits(), orbitBits);
}

TEST(SkyViewsLifecycleTest, NothingIsDrawnWithoutBuffers) {
    RecordingSurface orbitSurface, trackSurface;
    SkyViews views(orbitSurface, trackSurface);
    const QImage trackChart = WhiteChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = WhiteChart(kOrbitViewWidth, kOrbitViewHeight);
    const TEphemerisRow& row = ComputedTable()[1];
    auto drawEverything = [&] {
        views.DrawTrackSingle(trackChart, 30, 2);
        views.DrawTrackPair(trackChart, 27, 1, 37, 5);
        views.DrawOrbitPair(orbitChart, 391, 224, 510, 272);
        for (const FrameMode mode : {FrameMode::ProperMotion, FrameMode::CoupledSiriusA,
                                     FrameMode::CoupledSiriusAB, FrameMode::Ellipse})
            views.DrawRowFrame(row, mode, trackChart, &orbitChart);
    };

    // During start-up, before the buffers exist.
    EXPECT_EQ(views.TrackBuffer(), nullptr);
    EXPECT_EQ(views.OrbitBuffer(), nullptr);
    drawEverything();
    EXPECT_TRUE(trackSurface.frames.empty());
    EXPECT_TRUE(orbitSurface.frames.empty());

    views.CreateOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight);
    views.CreateTrackBuffer(kTrackViewWidth, kTrackViewHeight);
    ASSERT_TRUE(views.TrackBuffer() != nullptr && views.OrbitBuffer() != nullptr);
    EXPECT_EQ(views.TrackBuffer()->size(), QSize(400, 700));
    EXPECT_EQ(views.OrbitBuffer()->size(), QSize(700, 400));
    EXPECT_EQ(views.TrackBuffer()->format(), kViewImageFormat);
    EXPECT_EQ(views.OrbitBuffer()->format(), kViewImageFormat);

    // After the program's end.
    views.ReleaseBuffers();
    EXPECT_EQ(views.TrackBuffer(), nullptr);
    EXPECT_EQ(views.OrbitBuffer(), nullptr);
    drawEverything();
    EXPECT_TRUE(trackSurface.frames.empty());
    EXPECT_TRUE(orbitSurface.frames.empty());
}

// --- The frame rule ----------------------------------------------------------

// Row 1 in each mode, with the pixels the design gives for that row.
struct FrameRuleCase {
    const char* name;
    FrameMode mode;
    std::function<void(SkyViews&, const QImage& track, const QImage& orbit)> expected;
    bool orbitView;
};

const std::vector<FrameRuleCase>& FrameRuleCases() {
    static const std::vector<FrameRuleCase> cases = {
        {"ProperMotion_centreOfMass", FrameMode::ProperMotion,
         [](SkyViews& v, const QImage& t, const QImage&) { v.DrawTrackSingle(t, 30, 2); }, false},
        {"CoupledSiriusA_starA", FrameMode::CoupledSiriusA,
         [](SkyViews& v, const QImage& t, const QImage&) { v.DrawTrackSingle(t, 27, 1); }, false},
        {"CoupledSiriusAB_bothStars", FrameMode::CoupledSiriusAB,
         [](SkyViews& v, const QImage& t, const QImage&) { v.DrawTrackPair(t, 27, 1, 37, 5); },
         false},
        {"Ellipse_bothStarsWithoutDrift", FrameMode::Ellipse,
         [](SkyViews& v, const QImage&, const QImage& o) {
             v.DrawOrbitPair(o, 391, 224, 510, 272);
         },
         true},
    };
    return cases;
}

class FrameRuleTest : public SkyViewsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FrameRuleTest, DrawsRowOneWithTheRoutineAndPointsOfTheMode) {
    const FrameRuleCase& c = FrameRuleCases()[GetParam()];
    const QImage trackChart = PatternChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = PatternChart(kOrbitViewWidth, kOrbitViewHeight);

    views.DrawRowFrame(ComputedTable()[1], c.mode, trackChart, &orbitChart);
    EXPECT_EQ(trackSurface.frames.size(), c.orbitView ? 0u : 1u);
    EXPECT_EQ(orbitSurface.frames.size(), c.orbitView ? 1u : 0u);

    RecordingSurface otherOrbit, otherTrack;
    SkyViews expected(otherOrbit, otherTrack);
    CreateBuffers(expected);
    c.expected(expected, trackChart, orbitChart);
    EXPECT_EQ(*views.TrackBuffer(), *expected.TrackBuffer());
    EXPECT_EQ(*views.OrbitBuffer(), *expected.OrbitBuffer());
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameRuleTest, ::testing::Range<std::size_t>(0, 4),
                         [](const auto& info) {
                             return std::string(FrameRuleCases()[info.param].name);
                         });

TEST_F(SkyViewsTest, TheEllipseModeDrawsNothingBeforeAnOrbitChartIsChosen) {
    views.DrawRowFrame(ComputedTable()[1], FrameMode::Ellipse, trackWhite, nullptr);
    EXPECT_TRUE(orbitSurface.frames.empty());
    EXPECT_TRUE(trackSurface.frames.empty());
}

TEST_F(SkyViewsTest, RowOneInTheProperMotionModeLosesTheMarkersTopTwoRows) {
    views.DrawRowFrame(ComputedTable()[1], FrameMode::ProperMotion, trackWhite, nullptr);
    // The marker covers 26 ... 34 by -2 ... 6; rows -2 and -1 are outside.
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())), (PixelBox{26, 0, 34, 6}));
    EXPECT_EQ(Pixel(Track(), 30, 2), kBlue);
}

TEST_F(SkyViewsTest, AtRow1503OnlyTheUpperRimsShowAtTheBottomEdge) {
    const TEphemerisRow& row = ComputedTable()[1503];
    // What a marker's top rows look like, from one drawn well inside the view.
    auto expectTopRowsOf = [&](int x, int y, int r, int visibleRows) {
        RecordingSurface o, t;
        SkyViews reference(o, t);
        CreateBuffers(reference);
        reference.DrawTrackSingle(trackWhite, x, 300);
        for (int dy = -r; dy < -r + visibleRows; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                EXPECT_EQ(Pixel(Track(), x + dx, y + dy),
                          Pixel(*reference.TrackBuffer(), x + dx, 300 + dy))
                    << "at " << x + dx << ", " << y + dy;
    };
    // Centre of mass at (342, 702): rows 698 and 699 of its disc remain.
    views.DrawRowFrame(row, FrameMode::ProperMotion, trackWhite, nullptr);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())).top, 698);
    expectTopRowsOf(342, 702, 4, 2);
    // Sirius A at (339, 701) keeps rows 697 ... 699; Sirius B at (349, 704) is gone.
    views.DrawRowFrame(row, FrameMode::CoupledSiriusAB, trackWhite, nullptr);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())).top, 697);
    expectTopRowsOf(339, 701, 4, 3);
    EXPECT_TRUE(BoxOf(Track(), Track().rect(), [](QRgb c) { return c == kRed; }).isEmpty());
    EXPECT_TRUE(IsBlack(Pixel(Track(), 339, 697))) << "the rim's top";
}

// --- Two device pixels per logical pixel ----------------------------------------
//
// Places stay in logical pixels; every logical pixel is a 2 x 2 block of the
// buffer, and the markers are drawn at the buffer's resolution.

constexpr int kRatio = 2;

// The device pixels of the logical box x - r ... x + r by y - r ... y + r.
QRect DeviceBox(int x, int y, int r) {
    return {kRatio * (x - r), kRatio * (y - r), kRatio * (2 * r + 1), kRatio * (2 * r + 1)};
}

// A chart at the buffers' ratio: device size twice the logical size.
QImage HighDensityChart(QImage logicalSizedPicture) {
    QImage chart = logicalSizedPicture.scaled(logicalSizedPicture.size() * kRatio);
    chart.setDevicePixelRatio(kRatio);
    return chart;
}

class HighDensitySkyViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ComputedTable(); }

    HighDensitySkyViewsTest() : views(orbitSurface, trackSurface) { CreateBuffers(views); }

    static void CreateBuffers(SkyViews& v) {
        v.CreateOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, kRatio);
        v.CreateTrackBuffer(kTrackViewWidth, kTrackViewHeight, kRatio);
    }

    const QImage& Track() const { return *views.TrackBuffer(); }
    const QImage& Orbit() const { return *views.OrbitBuffer(); }

    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
    const QImage trackWhite = HighDensityChart(WhiteChart(kTrackViewWidth, kTrackViewHeight));
    const QImage orbitWhite = HighDensityChart(WhiteChart(kOrbitViewWidth, kOrbitViewHeight));
};

TEST_F(HighDensitySkyViewsTest, BuffersHoldTwoDevicePixelsPerLogicalPixel) {
    EXPECT_EQ(Track().size(), QSize(800, 1400));
    EXPECT_EQ(Orbit().size(), QSize(1400, 800));
    for (const QImage* buffer : {&Track(), &Orbit()}) {
        EXPECT_EQ(buffer->devicePixelRatio(), kRatio);
        EXPECT_EQ(buffer->format(), kViewImageFormat);
    }
    EXPECT_EQ(Track().deviceIndependentSize(), QSizeF(kTrackViewWidth, kTrackViewHeight));
    EXPECT_EQ(Orbit().deviceIndependentSize(), QSizeF(kOrbitViewWidth, kOrbitViewHeight));
}

class HighDensityMarkerTest : public HighDensitySkyViewsTest,
                              public ::testing::WithParamInterface<std::size_t> {
protected:
    const MarkerCase& Case() const { return MarkerCases()[GetParam()]; }
    const QImage& Chart() const { return Case().orbitView ? orbitWhite : trackWhite; }
    const QImage& Buffer() const { return Case().orbitView ? Orbit() : Track(); }
    void Draw(int x, int y) { Case().draw(views, Chart(), x, y); }
};

TEST_P(HighDensityMarkerTest, FillsTheDeviceBlocksOfItsLogicalBoxWithASmoothDisc) {
    const int x = 150, y = 170, r = Case().radius;
    Draw(x, y);
    const QImage& frame = Buffer();
    const QRect box = DeviceBox(x, y, r);
    EXPECT_EQ(ToPixelBox(ImageInkBox(frame)), ToPixelBox(box));

    // The centre's block is fill; the corners of the box stay free.
    for (const auto& [px, py] : {std::pair{2 * x, 2 * y}, {2 * x + 1, 2 * y + 1}})
        EXPECT_EQ(Pixel(frame, px, py), Case().fill) << "centre at " << px << ", " << py;
    for (const auto& [px, py] : {std::pair{box.left(), box.top()},
                                 {box.right(), box.top()},
                                 {box.left(), box.bottom()},
                                 {box.right(), box.bottom()}})
        EXPECT_TRUE(IsWhite(Pixel(frame, px, py))) << "corner at " << px << ", " << py;

    // Across the middle, one logical pixel of rim on either side: the outer
    // device pixel nearly black (its edge is smoothed), the inner one black,
    // then the fill.
    const int middle = 2 * y; // the upper device row of the centre's block
    auto nearlyBlack = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 16; };
    for (const auto& [outer, inner, fill] :
         {std::tuple{box.left(), box.left() + 1, box.left() + 2},
          std::tuple{box.right(), box.right() - 1, box.right() - 2}}) {
        EXPECT_TRUE(nearlyBlack(Pixel(frame, outer, middle))) << outer;
        EXPECT_TRUE(IsBlack(Pixel(frame, inner, middle))) << inner;
        const QRgb f = Pixel(frame, fill, middle);
        EXPECT_GT(qRed(f) + qGreen(f) + qBlue(f), 200) << "fill begins at " << fill;
    }

    // A circle: the same under mirroring and under swapping x and y; and
    // smooth, with edge pixels between the colours.
    int blended = 0;
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px) {
            const QRgb c = Pixel(frame, px, py);
            const int mx = box.left() + box.right() - px, my = box.top() + box.bottom() - py;
            ASSERT_EQ(c, Pixel(frame, mx, py)) << "at " << px << ", " << py;
            ASSERT_EQ(c, Pixel(frame, px, my)) << "at " << px << ", " << py;
            ASSERT_EQ(c, Pixel(frame, box.left() + (py - box.top()), box.top() + (px - box.left())))
                << "at " << px << ", " << py;
            blended += !IsWhite(c) && !IsBlack(c) && c != Case().fill;
        }
    EXPECT_GE(blended, 8);
}

TEST_P(HighDensityMarkerTest, IsClippedByTheBufferLikeItsLogicalBox) {
    const int r = Case().radius;
    const int refX = 100, refY = 100;
    Draw(refX, refY);
    const QImage reference = Buffer().copy();

    const QImage& frame = Buffer();
    // The last logical column and row of the view.
    const int lastX = (Case().orbitView ? kOrbitViewWidth : kTrackViewWidth) - 1;
    const int lastY = (Case().orbitView ? kOrbitViewHeight : kTrackViewHeight) - 1;
    struct Place {
        const char* edge;
        int x, y;
    };
    for (const Place& place :
         {Place{"top", 60, -1}, Place{"bottom", 60, lastY + 1}, Place{"left", -1, 60},
          Place{"right", lastX + 1, 60}, Place{"corner", -2, -2}}) {
        SCOPED_TRACE(place.edge);
        Draw(place.x, place.y);
        const QRect expected = DeviceBox(place.x, place.y, r) & frame.rect();
        const QRect ink = ImageInkBox(frame);
        EXPECT_TRUE(ink.isEmpty() || expected.contains(ink)) << ToPixelBox(ink);
        const int dx = kRatio * (refX - place.x), dy = kRatio * (refY - place.y);
        for (int py = expected.top(); py <= expected.bottom(); ++py)
            for (int px = expected.left(); px <= expected.right(); ++px)
                ASSERT_EQ(Pixel(frame, px, py), Pixel(reference, px + dx, py + dy))
                    << "at " << px << ", " << py;
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, HighDensityMarkerTest, ::testing::Range<std::size_t>(0, 5),
                         [](const auto& info) {
                             return std::string(MarkerCases()[info.param].name);
                         });

TEST_F(HighDensitySkyViewsTest, SiriusBLiesOverSiriusA) {
    views.DrawOrbitPair(orbitWhite, kFarAway, kFarAway, 104, 100);
    const QImage bAlone = Orbit().copy();
    views.DrawOrbitPair(orbitWhite, 100, 100, kFarAway, kFarAway);
    const QImage aAlone = Orbit().copy();
    views.DrawOrbitPair(orbitWhite, 100, 100, 104, 100);
    const QRect bBox = DeviceBox(104, 100, 4);
    int covered = 0;
    for (int y = DeviceBox(100, 100, 9).top(); y <= DeviceBox(100, 100, 9).bottom(); ++y)
        for (int x = DeviceBox(100, 100, 9).left(); x <= DeviceBox(100, 100, 9).right(); ++x) {
            const QRgb b = Pixel(bAlone, x, y);
            if (!bBox.contains(x, y)) {
                ASSERT_EQ(Pixel(Orbit(), x, y), Pixel(aAlone, x, y)) << "at " << x << ", " << y;
            } else if (b == kRed || IsBlack(b)) { // wholly covered by B
                ++covered;
                ASSERT_EQ(Pixel(Orbit(), x, y), b) << "at " << x << ", " << y;
            }
        }
    EXPECT_GT(covered, 150); // of the about 250 device pixels of its disc
}

TEST_F(HighDensitySkyViewsTest, AFrameIsTheChartCopiedWithItsMarkersOnTop) {
    const QImage chart = PatternChart(kRatio * kTrackViewWidth, kRatio * kTrackViewHeight);
    QImage tagged = chart;
    tagged.setDevicePixelRatio(kRatio);
    const uchar* const bits = Track().constBits();

    views.DrawTrackSingle(tagged, kFarAway, kFarAway);
    EXPECT_EQ(Track(), tagged); // every device pixel, unscaled
    views.DrawTrackSingle(tagged, 200, 300);
    const QRect marker = DeviceBox(200, 300, 4);
    for (int y = 0; y < Track().height(); ++y)
        for (int x = 0; x < Track().width(); ++x)
            if (!marker.contains(x, y)) {
                ASSERT_EQ(Pixel(Track(), x, y), Pixel(chart, x, y)) << "at " << x << ", " << y;
            }
    EXPECT_EQ(Track().constBits(), bits) << "composed in place";
}

TEST_F(HighDensitySkyViewsTest, AChartOfOneDevicePixelPerPixelIsDrawnAtItsLogicalSize) {
    const QImage chart = PatternChart(kTrackViewWidth, kTrackViewHeight);
    views.DrawTrackSingle(chart, kFarAway, kFarAway);
    for (int y = 0; y < Track().height(); ++y)
        for (int x = 0; x < Track().width(); ++x)
            ASSERT_EQ(Pixel(Track(), x, y), Pixel(chart, x / kRatio, y / kRatio))
                << "at " << x << ", " << y;
}

TEST_F(HighDensitySkyViewsTest, RowsAtTheEdgesKeepTheirLogicalClipping) {
    const EphemerisTable& table = ComputedTable();
    // Row 1, proper-motion mode: logical 26 ... 34 by 0 ... 6 of the marker show.
    views.DrawRowFrame(table[1], FrameMode::ProperMotion, trackWhite, nullptr);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())), (PixelBox{52, 0, 69, 13}));
    EXPECT_EQ(Pixel(Track(), 60, 4), kBlue);
    // Row 1503, Sirius A + B: A's rows 697 ... 699 show, B (centre row 704) not.
    views.DrawRowFrame(table[1503], FrameMode::CoupledSiriusAB, trackWhite, nullptr);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Track())), (PixelBox{670, 1394, 687, 1399}));
    EXPECT_TRUE(BoxOf(Track(), Track().rect(), [](QRgb c) { return c == kRed; }).isEmpty());
    // Row 1 in the ellipse mode: both discs whole, at twice their logical places.
    views.DrawRowFrame(table[1], FrameMode::Ellipse, trackWhite, &orbitWhite);
    EXPECT_EQ(ToPixelBox(ImageInkBox(Orbit())),
              ToPixelBox(DeviceBox(391, 224, 9) | DeviceBox(510, 272, 4)));
    EXPECT_EQ(Pixel(Orbit(), 2 * 391, 2 * 224), kBlue);
    EXPECT_EQ(Pixel(Orbit(), 2 * 510 + 1, 2 * 272 + 1), kRed);
}

// --- Fractional device pixel ratios -------------------------------------------
//
// At 1.25 or 1.5 device pixels per logical pixel a marker keeps its logical
// size and place: a round disc of whole device pixels, centred within half a
// device pixel of where its logical pixel's centre lands.

struct FractionalMarkerCase {
    double ratio;
    std::size_t marker; // index into MarkerCases()
};

class FractionalMarkerTest : public ::testing::TestWithParam<FractionalMarkerCase> {
protected:
    FractionalMarkerTest() : views(orbitSurface, trackSurface) {
        views.CreateOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, Ratio());
        views.CreateTrackBuffer(kTrackViewWidth, kTrackViewHeight, Ratio());
    }
    double Ratio() const { return GetParam().ratio; }
    const MarkerCase& Case() const { return MarkerCases()[GetParam().marker]; }
    const QImage& Buffer() const {
        return Case().orbitView ? *views.OrbitBuffer() : *views.TrackBuffer();
    }
    void Draw(int x, int y) {
        QImage chart = BlankPicture(Buffer().deviceIndependentSize().toSize(), Ratio());
        Case().draw(views, chart, x, y);
    }

    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
};

TEST_P(FractionalMarkerTest, IsARoundDiscOnItsLogicalPlace) {
    const double r = Ratio();
    const int radius = Case().radius;
    // Several places, since the centre falls at a different fraction of a
    // device pixel at each.
    for (const auto& [x, y] : {std::pair{150, 170}, {151, 171}, {152, 172}, {153, 173}}) {
        SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
        Draw(x, y);
        const QImage& frame = Buffer();
        const QRect ink = ImageInkBox(frame);
        const double side = (2 * radius + 1) * r;
        EXPECT_NEAR(ink.width(), side, 0.5 + 1e-9);
        EXPECT_EQ(ink.width(), ink.height());
        // Device coordinates of the disc's middle and of the logical centre.
        const double middleX = ink.left() + ink.width() / 2.0;
        const double middleY = ink.top() + ink.height() / 2.0;
        EXPECT_LE(std::abs(middleX - (x + 0.5) * r), 0.5);
        EXPECT_LE(std::abs(middleY - (y + 0.5) * r), 0.5);
        // Filled in the middle, black rim, symmetric.
        EXPECT_EQ(Pixel(frame, static_cast<int>(middleX), static_cast<int>(middleY)), Case().fill);
        const QRgb rim = Pixel(frame, ink.left() + ink.width() / 2, ink.top());
        EXPECT_LE(std::max({qRed(rim), qGreen(rim), qBlue(rim)}), 16) << "nearly black";
        for (int py = ink.top(); py <= ink.bottom(); ++py)
            for (int px = ink.left(); px <= ink.right(); ++px)
                ASSERT_EQ(Pixel(frame, px, py), Pixel(frame, ink.left() + ink.right() - px,
                                                      ink.top() + ink.bottom() - py))
                    << "at " << px << ", " << py;
    }
}

TEST_P(FractionalMarkerTest, IsClippedAtTheEdgesOfTheBuffer) {
    Draw(-1, -1);
    const QRect ink = ImageInkBox(Buffer());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.topLeft(), QPoint(0, 0));
    const QSize logical = Buffer().deviceIndependentSize().toSize();
    Draw(logical.width(), logical.height());
    EXPECT_EQ(ImageInkBox(Buffer()).bottomRight(), Buffer().rect().bottomRight());
}

std::vector<FractionalMarkerCase> FractionalMarkerCases() {
    std::vector<FractionalMarkerCase> cases;
    for (const double ratio : {1.25, 1.5, 2.5})
        for (std::size_t marker = 0; marker < MarkerCases().size(); ++marker)
            cases.push_back({ratio, marker});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Routines, FractionalMarkerTest,
                         ::testing::ValuesIn(FractionalMarkerCases()), [](const auto& info) {
                             const int percent =
                                 static_cast<int>(std::nearbyint(100 * info.param.ratio));
                             return std::string(MarkerCases()[info.param.marker].name) + "_" +
                                    std::to_string(percent);
                         });

} // namespace
} // namespace sirius
