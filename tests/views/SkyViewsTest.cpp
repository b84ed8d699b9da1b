/*
 * Draws frames through a SkyViews at one, two and fractional device pixels per logical pixel and
 * checks the resulting buffers pixel by pixel. Recording surfaces take the place of widgets: each
 * drawing call composes its frame in the track or orbit buffer and hands that buffer to a surface,
 * so tests can count frames and check which view received them. Shared tables of marker and mode
 * cases feed the parameterised tests, which refer to a case by its index. Buffers must exist
 * before a test reads track() or orbit(), and a frame needed after the next draw must be copied
 * first, since later frames overwrite the same memory.
 */
#include "SkyViews.h"

#include "ComputedTable.h"
#include "PixelProbes.h"
#include "ViewMapping.h"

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

using testing::boxOf;
using testing::computedTable;
using testing::imageInkBox;
using testing::isBlack;
using testing::isWhite;
using testing::pixel;
using testing::PixelBox;
using testing::toPixelBox;

// Both fills are opaque, and tests compare the whole pixel value with them, so a pixel blended
// with the rim or the chart doesn't count as fill.
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kRed = 0xffff0000;
// The largest marker radius is 9, so such a disc ends at -991, well outside at any ratio used
// here. This leaves one marker of a pair visible alone.
constexpr int kFarAway = -1000; // a marker centre whose disc misses the view entirely

// Records every frame a view is given.
class RecordingSurface : public FrameSurface {
public:
    // Keeps the address, not a copy: the list tells how often a frame was shown and from which
    // buffer. The pixels behind an older entry are those of the newest frame.
    void showFrame(const QImage& buffer) override { frames.push_back(&buffer); }
    std::vector<const QImage*> frames;
};

// A new QImage holds undefined pixels until it is filled. On white, whatever a marker leaves
// behind is the only ink, so its bounding box can be measured directly.
QImage whiteChart(int width, int height) {
    QImage chart(width, height, kViewImageFormat);
    chart.fill(Qt::white);
    return chart;
}

// A chart whose every pixel differs from its neighbours, to see that it is
// copied unscaled and unshifted.
QImage patternChart(int width, int height) {
    // A shift shows even where one channel repeats. Red has the same value 251 columns further on,
    // but blue has then moved by 251 modulo 256; green repeats after 241 rows, where blue has
    // moved by 723 modulo 256, which is 211.
    QImage chart(width, height, kViewImageFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            chart.setPixel(x, y, qRgb(x % 251, y % 241, (x + 3 * y) % 256));
    return chart;
}

// Fixture at one device pixel per logical pixel, where logical and buffer coordinates agree. Each
// test gets a new instance and so starts with new buffers and empty frame lists.
class SkyViewsTest : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The returned table is dropped here; tests that
    // need a row call computedTable() themselves.
    static void SetUpTestSuite() { computedTable(); }

    SkyViewsTest() : views(orbitSurface, trackSurface) { createBuffers(views); }

    // Static and given its target, so that a test can prepare a second SkyViews in the same way
    // and use it as a reference.
    static void createBuffers(SkyViews& v) {
        v.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight);
        v.createTrackBuffer(kTrackViewWidth, kTrackViewHeight);
    }

    // Valid only while the buffer exists, which the constructor sees to. The reference follows the
    // live buffer: after another draw it shows the new frame.
    const QImage& track() const { return *views.trackBuffer(); }
    const QImage& orbit() const { return *views.orbitBuffer(); }

    // The surfaces are declared before the views that report to them. Members are built in this
    // order and destroyed in reverse, so the surfaces outlive the views.
    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
    const QImage trackWhite = whiteChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitWhite = whiteChart(kOrbitViewWidth, kOrbitViewHeight);
};

// --- Markers -----------------------------------------------------------------

struct MarkerCase {
    const char* name;
    // Selects both the chart to draw on and the buffer to read, which must belong to the view that
    // the draw function uses.
    bool orbitView;
    // Counts the pixels on either side of the centre pixel, so the marker is 2 * radius + 1 wide:
    // radius 4 gives 9 pixels, from x - 4 to x + 4.
    int radius;
    QRgb fill;
    // Draws the marker under test centred on (x, y), any other marker far away.
    std::function<void(SkyViews&, const QImage& chart, int x, int y)> draw;
};

// Built at the first call and kept until the program ends, so the name generators can use it
// before a test runs and references into it stay valid. Test parameters are positions in this
// table: adding a case means widening the index ranges of the suites that use it.
const std::vector<MarkerCase>& markerCases() {
    static const std::vector<MarkerCase> cases = {
        {"TrackSingle", false, 4, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) { v.drawTrackSingle(c, x, y); }},
        {"TrackPairA", false, 4, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) {
             // The first point of a pair belongs to Sirius A, the second to Sirius B. Swapping
             // them would put the wrong disc in view.
             v.drawTrackPair(c, x, y, kFarAway, kFarAway);
         }},
        {"TrackPairB", false, 2, kRed,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.drawTrackPair(c, kFarAway, kFarAway, x, y);
         }},
        {"OrbitPairA", true, 9, kBlue,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.drawOrbitPair(c, x, y, kFarAway, kFarAway);
         }},
        {"OrbitPairB", true, 4, kRed,
         [](SkyViews& v, const QImage& c, int x, int y) {
             v.drawOrbitPair(c, kFarAway, kFarAway, x, y);
         }},
    };
    return cases;
}

// Runs each test once per entry of markerCases(). The parameter is an index, and Case() looks it
// up without a bounds check, so the instantiated range must not exceed the table.
class MarkerTest : public SkyViewsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    const MarkerCase& Case() const { return markerCases()[GetParam()]; }
    const QImage& chart() const { return Case().orbitView ? orbitWhite : trackWhite; }
    const QImage& buffer() const { return Case().orbitView ? orbit() : track(); }
    // Lays the white chart down again before the marker, so successive calls in one test don't
    // pile up discs.
    void draw(int x, int y) { Case().draw(views, chart(), x, y); }
};

// The place leaves room for the largest disc in both views. With radius 4 the ink must span
// exactly 146 ... 154 by 166 ... 174, with radius 9 it must span 141 ... 159 by 161 ... 179.
TEST_P(MarkerTest, IsADiscWithABlackRimCoveringExactlyItsBox) {
    const int x = 150, y = 170, r = Case().radius;
    draw(x, y);
    const QImage& frame = buffer();
    EXPECT_EQ(toPixelBox(imageInkBox(frame)), (PixelBox{x - r, y - r, x + r, y + r}));
    EXPECT_EQ(pixel(frame, x, y), Case().fill) << "centre";
    for (const auto& [px, py] : {std::pair{x - r, y}, {x + r, y}, {x, y - r}, {x, y + r}})
        EXPECT_TRUE(isBlack(pixel(frame, px, py))) << "rim at " << px << ", " << py;
    // Together with the full ink box this tells a disc from a filled square, which would have the
    // same bounds.
    EXPECT_TRUE(isWhite(pixel(frame, x - r, y - r))) << "a disc leaves its corners free";
    // Unsmoothed: only rim and fill colours appear.
    for (int py = y - r; py <= y + r; ++py)
        for (int px = x - r; px <= x + r; ++px) {
            // White is allowed because the loop also visits the box's corners. Any intermediate
            // shade would mean that the edge had been smoothed.
            const QRgb c = pixel(frame, px, py);
            EXPECT_TRUE(isWhite(c) || isBlack(c) || c == Case().fill)
                << std::hex << c << " at " << std::dec << px << ", " << py;
        }
}

TEST_P(MarkerTest, IsClippedByTheBufferNotMovedIntoView) {
    const int r = Case().radius;
    // Unclipped reference well inside the view.
    const int refX = 100, refY = 100;
    draw(refX, refY);
    // The copy is essential: the draws below reuse the buffer, and a plain reference would end up
    // being compared with itself.
    const QImage reference = buffer().copy();

    const QImage& frame = buffer();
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
        draw(place.x, place.y);
        // The part of the marker's box that lies in the view. For radius 4 at the top edge, the
        // box 56 ... 64 by -5 ... 3 is cut to rows 0 ... 3.
        const QRect expected = QRect(place.x - r, place.y - r, 2 * r + 1, 2 * r + 1) & frame.rect();
        const QRect ink = imageInkBox(frame);
        // No ink at all is legitimate for the smallest marker in the corner: with radius 2 at (-2,
        // -2) only pixel (0, 0) of its box is in view, and that is one of the corners a disc
        // leaves white.
        EXPECT_TRUE(ink.isEmpty() || expected.contains(ink)) << toPixelBox(ink);
        // Each visible pixel is looked up at the same offset from the reference centre. For the
        // top place, (60, 0) is compared with (100, 101), one row below the centre. A marker
        // pushed into view would show its upper rows here instead and fail.
        for (int py = expected.top(); py <= expected.bottom(); ++py)
            for (int px = expected.left(); px <= expected.right(); ++px)
                ASSERT_EQ(pixel(frame, px, py),
                          pixel(reference, px - place.x + refX, py - place.y + refY))
                    << "at " << px << ", " << py;
    }
}

// The range's end is exclusive: indices 0 ... 4 cover the five entries of markerCases().
INSTANTIATE_TEST_SUITE_P(Routines, MarkerTest, ::testing::Range<std::size_t>(0, 5),
                         [](const auto& info) {
                             // Names the test after its case instead of its index. GoogleTest
                             // accepts only letters, digits and underscores here, and the names
                             // must be unique within the suite.
                             return std::string(markerCases()[info.param].name);
                         });

TEST_F(SkyViewsTest, SiriusBLiesOverSiriusAWhereTheyOverlap) {
    struct Pair {
        const char* view;
        std::function<void(int ax, int ay, int bx, int by)> draw;
        const QImage* buffer;
    };
    // The lambdas draw into the fixture's views, and the buffer pointers stay good throughout
    // because frames are composed in place.
    const Pair pairs[] = {
        {"track",
         [&](int ax, int ay, int bx, int by) { views.drawTrackPair(trackWhite, ax, ay, bx, by); },
         views.trackBuffer()},
        {"orbit",
         [&](int ax, int ay, int bx, int by) { views.drawOrbitPair(orbitWhite, ax, ay, bx, by); },
         views.orbitBuffer()},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.view);
        // B lies three pixels right of A. In the track view A covers columns 96 ... 104 and B 101
        // ... 105, a partial overlap; in the orbit view B, at 99 ... 107, lies wholly within A's
        // 91 ... 109.
        pair.draw(kFarAway, kFarAway, 103, 100);
        const QImage bAlone = pair.buffer->copy();
        pair.draw(100, 100, kFarAway, kFarAway);
        const QImage aAlone = pair.buffer->copy();
        pair.draw(100, 100, 103, 100);
        const QImage& both = *pair.buffer;
        for (int y = 80; y <= 120; ++y)
            for (int x = 80; x <= 125; ++x) {
                // Predicts the joint frame from the two single ones: where B alone left ink, B's
                // pixel wins, otherwise A's pixel or the white chart shows. This works pixel for
                // pixel because the markers have no blended edges at this ratio.
                const QRgb expected =
                    !isWhite(pixel(bAlone, x, y)) ? pixel(bAlone, x, y) : pixel(aAlone, x, y);
                ASSERT_EQ(pixel(both, x, y), expected) << "at " << x << ", " << y;
            }
    }
}

// --- Frames ------------------------------------------------------------------

TEST_F(SkyViewsTest, AFrameIsTheChartUnscaledWithItsMarkersOnTop) {
    const QImage chart = patternChart(kTrackViewWidth, kTrackViewHeight);
    // With the marker out of view the frame must equal the chart in size, format and every pixel,
    // so scaling or shifting it by even one pixel fails.
    views.drawTrackSingle(chart, kFarAway, kFarAway);
    EXPECT_EQ(track(), chart);

    // Now the marker is in view, and the loop leaves out its 9 x 9 box, 196 ... 204 by 296 ...
    // 304. Everything outside must still be the chart.
    views.drawTrackSingle(chart, 200, 300);
    for (int y = 0; y < kTrackViewHeight; ++y)
        for (int x = 0; x < kTrackViewWidth; ++x)
            if (std::abs(x - 200) > 4 || std::abs(y - 300) > 4)
                ASSERT_EQ(pixel(track(), x, y), pixel(chart, x, y)) << "at " << x << ", " << y;
}

TEST_F(SkyViewsTest, AChartOfAnotherFormatOrSizeIsStillDrawnAtTheOrigin) {
    // Covers only part of the 400 x 700 view, so the frame has an area that no chart pixel
    // overwrites.
    QImage small(100, 50, QImage::Format_ARGB32);
    small.fill(qRgb(10, 20, 30));
    views.drawTrackSingle(trackWhite, 200, 300); // a marker that must not survive
    views.drawTrackSingle(small, kFarAway, kFarAway);
    // The old marker at (200, 300) lies outside the small chart. An ink box ending at (99, 49)
    // proves that the uncovered area was made white again, and that the chart was neither
    // stretched nor centred.
    EXPECT_EQ(toPixelBox(imageInkBox(track())), (PixelBox{0, 0, 99, 49}));
    EXPECT_EQ(pixel(track(), 99, 49), qRgb(10, 20, 30));
}

TEST_F(SkyViewsTest, TheSameRowDrawnAgainGivesIdenticalPixels) {
    const QImage trackChart = patternChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = patternChart(kOrbitViewWidth, kOrbitViewHeight);
    const EphemerisTable& table = computedTable();
    // One mode for each view, so both buffers go through the same check.
    for (const FrameMode mode : {FrameMode::CoupledSiriusAB, FrameMode::Ellipse}) {
        const QImage* const buffer =
            mode == FrameMode::Ellipse ? views.orbitBuffer() : views.trackBuffer();
        views.drawRowFrame(table[300], mode, trackChart, &orbitChart);
        // Taken before the repeat, which overwrites the buffer. Without a copy the comparison
        // below would hold whatever was drawn.
        const QImage first = buffer->copy();
        views.drawRowFrame(table[300], mode, trackChart, &orbitChart);
        EXPECT_EQ(*buffer, first);
        // Nothing of another frame survives either.
        views.drawRowFrame(table[350], mode, trackChart, &orbitChart);
        // Returning to row 300 after row 350 must restore the first picture exactly. A leftover of
        // row 350's markers would show as a difference.
        views.drawRowFrame(table[300], mode, trackChart, &orbitChart);
        EXPECT_EQ(*buffer, first);
    }
}

// Parts made beforehand give the frames the views would make with their own,
// and parts made for another ratio (a zoom chosen meanwhile) are not taken.
TEST(SkyViewPartsTest, GiveTheViewsOwnFramesAndAreTakenOnlyForTheirRatio) {
    const EphemerisTable& table = computedTable();
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const QImage trackChart = blankPicture(QSize(kTrackViewWidth, kTrackViewHeight), ratio);
        const QImage orbitChart = blankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio);
        RecordingSurface ownOrbit, ownTrack;
        // The reference is given no parts. It is built once per ratio, while the views under test
        // are built anew for each set of parts.
        SkyViews own(ownOrbit, ownTrack);
        own.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, ratio);
        own.createTrackBuffer(kTrackViewWidth, kTrackViewHeight, ratio);
        // Pairs every buffer ratio with every parts ratio, nine combinations in all. In three they
        // agree; in the other six the views have to draw as if no parts had been given.
        for (const double madeFor : {1.0, 1.5, 2.0}) {
            RecordingSurface orbitSurface, trackSurface;
            SkyViews views(orbitSurface, trackSurface);
            views.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, ratio,
                                    makeOrbitViewParts(kOrbitViewWidth, kOrbitViewHeight, madeFor));
            views.createTrackBuffer(kTrackViewWidth, kTrackViewHeight, ratio,
                                    makeTrackViewParts(kTrackViewWidth, kTrackViewHeight, madeFor));
            for (const FrameMode mode : {FrameMode::CoupledSiriusAB, FrameMode::Ellipse}) {
                views.drawRowFrame(table[300], mode, trackChart, &orbitChart);
                own.drawRowFrame(table[300], mode, trackChart, &orbitChart);
                // A pointer to the member function that returns the mode's buffer, so the same
                // getter is called on both objects below.
                const auto buffer =
                    mode == FrameMode::Ellipse ? &SkyViews::orbitBuffer : &SkyViews::trackBuffer;
                EXPECT_EQ(*(views.*buffer)(), *(own.*buffer)())
                    << "ratio " << ratio << ", parts for " << madeFor;
            }
        }
    }
}

TEST_F(SkyViewsTest, EachRoutineShowsItsBufferOnceOnItsOwnSurface) {
    // constBits() doesn't detach the image as bits() may, so taking the address has no effect of
    // its own on where the pixels lie.
    const uchar* const trackBits = track().constBits();
    const uchar* const orbitBits = orbit().constBits();

    views.drawTrackSingle(trackWhite, 10, 10);
    views.drawTrackPair(trackWhite, 10, 10, 20, 20);
    // Asserted rather than expected, because the next checks index into the list.
    ASSERT_EQ(trackSurface.frames.size(), 2u);
    // Compares addresses: the surface must be handed the view's own buffer, not a temporary copy
    // with equal pixels.
    EXPECT_EQ(trackSurface.frames[0], views.trackBuffer());
    EXPECT_EQ(trackSurface.frames[1], views.trackBuffer());
    EXPECT_TRUE(orbitSurface.frames.empty());

    views.drawOrbitPair(orbitWhite, 10, 10, 20, 20);
    ASSERT_EQ(orbitSurface.frames.size(), 1u);
    EXPECT_EQ(orbitSurface.frames[0], views.orbitBuffer());
    // Still two: drawing in the orbit view must not show the track view again.
    EXPECT_EQ(trackSurface.frames.size(), 2u);

    // Frames are composed in place: the buffers are never reallocated.
    EXPECT_EQ(track().constBits(), trackBits);
    EXPECT_EQ(orbit().constBits(), orbitBits);
}

TEST(SkyViewsLifecycleTest, NothingIsDrawnWithoutBuffers) {
    RecordingSurface orbitSurface, trackSurface;
    SkyViews views(orbitSurface, trackSurface);
    const QImage trackChart = whiteChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = whiteChart(kOrbitViewWidth, kOrbitViewHeight);
    const EphemerisRow& row = computedTable()[1];
    // Calls the three drawing routines directly and then goes through all four modes. It is run
    // once before the buffers exist and once after their release, and must have no effect either
    // time.
    auto drawEverything = [&] {
        views.drawTrackSingle(trackChart, 30, 2);
        views.drawTrackPair(trackChart, 27, 1, 37, 5);
        views.drawOrbitPair(orbitChart, 391, 224, 510, 272);
        for (const FrameMode mode : {FrameMode::ProperMotion, FrameMode::CoupledSiriusA,
                                     FrameMode::CoupledSiriusAB, FrameMode::Ellipse})
            views.drawRowFrame(row, mode, trackChart, &orbitChart);
    };

    // During start-up, before the buffers exist.
    EXPECT_EQ(views.trackBuffer(), nullptr);
    EXPECT_EQ(views.orbitBuffer(), nullptr);
    drawEverything();
    EXPECT_TRUE(trackSurface.frames.empty());
    EXPECT_TRUE(orbitSurface.frames.empty());

    views.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight);
    views.createTrackBuffer(kTrackViewWidth, kTrackViewHeight);
    // Asserted because the checks that follow dereference both pointers.
    ASSERT_TRUE(views.trackBuffer() != nullptr && views.orbitBuffer() != nullptr);
    EXPECT_EQ(views.trackBuffer()->size(), QSize(400, 700));
    EXPECT_EQ(views.orbitBuffer()->size(), QSize(700, 400));
    EXPECT_EQ(views.trackBuffer()->format(), kViewImageFormat);
    EXPECT_EQ(views.orbitBuffer()->format(), kViewImageFormat);

    // After the program's end.
    views.releaseBuffers();
    EXPECT_EQ(views.trackBuffer(), nullptr);
    EXPECT_EQ(views.orbitBuffer(), nullptr);
    drawEverything();
    // The lists cover the object's whole life, so this also shows that creating and releasing the
    // buffers puts no frame on a surface.
    EXPECT_TRUE(trackSurface.frames.empty());
    EXPECT_TRUE(orbitSurface.frames.empty());
}

// --- The frame rule ----------------------------------------------------------

// Row 1 in each mode, at the pixels the mappings give for it (the reference
// pixels of ViewMappingTest.cpp).
struct FrameRuleCase {
    const char* name;
    FrameMode mode;
    // Draws the wanted frame by calling the routine directly with fixed points, without going
    // through drawRowFrame(). It gets both charts and uses the one of its own view.
    std::function<void(SkyViews&, const QImage& track, const QImage& orbit)> expected;
    bool orbitView;
};

// The points are literals so that an error in the mapping can't hide in the expectation. In the
// track view row 1 has Sirius A at (27, 1), Sirius B at (37, 5) and the centre of mass at (30, 2),
// between them.
const std::vector<FrameRuleCase>& frameRuleCases() {
    static const std::vector<FrameRuleCase> cases = {
        {"ProperMotion_centreOfMass", FrameMode::ProperMotion,
         [](SkyViews& v, const QImage& t, const QImage&) { v.drawTrackSingle(t, 30, 2); }, false},
        {"CoupledSiriusA_starA", FrameMode::CoupledSiriusA,
         [](SkyViews& v, const QImage& t, const QImage&) { v.drawTrackSingle(t, 27, 1); }, false},
        {"CoupledSiriusAB_bothStars", FrameMode::CoupledSiriusAB,
         [](SkyViews& v, const QImage& t, const QImage&) { v.drawTrackPair(t, 27, 1, 37, 5); },
         false},
        {"Ellipse_bothStarsWithoutDrift", FrameMode::Ellipse,
         [](SkyViews& v, const QImage&, const QImage& o) {
             v.drawOrbitPair(o, 391, 224, 510, 272);
         },
         true},
    };
    return cases;
}

class FrameRuleTest : public SkyViewsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FrameRuleTest, DrawsRowOneWithTheRoutineAndPointsOfTheMode) {
    const FrameRuleCase& c = frameRuleCases()[GetParam()];
    // Patterned charts of different shape make a frame drawn on the wrong chart, or on a shifted
    // one, differ from the expected frame.
    const QImage trackChart = patternChart(kTrackViewWidth, kTrackViewHeight);
    const QImage orbitChart = patternChart(kOrbitViewWidth, kOrbitViewHeight);

    views.drawRowFrame(computedTable()[1], c.mode, trackChart, &orbitChart);
    // A mode shows exactly one frame, on its own view, and leaves the other surface alone.
    EXPECT_EQ(trackSurface.frames.size(), c.orbitView ? 0u : 1u);
    EXPECT_EQ(orbitSurface.frames.size(), c.orbitView ? 1u : 0u);

    RecordingSurface otherOrbit, otherTrack;
    // Reports to surfaces of its own, so its frame doesn't mix with the counts of the views under
    // test.
    SkyViews expected(otherOrbit, otherTrack);
    createBuffers(expected);
    c.expected(expected, trackChart, orbitChart);
    // Both buffers are compared, including the one the mode doesn't use: it must still equal a
    // newly created buffer. This relies on new buffers starting with the same pixels.
    EXPECT_EQ(*views.trackBuffer(), *expected.trackBuffer());
    EXPECT_EQ(*views.orbitBuffer(), *expected.orbitBuffer());
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameRuleTest, ::testing::Range<std::size_t>(0, 4),
                         [](const auto& info) {
                             return std::string(frameRuleCases()[info.param].name);
                         });

TEST_F(SkyViewsTest, TheEllipseModeDrawsNothingBeforeAnOrbitChartIsChosen) {
    // The null pointer means that no orbit chart is chosen yet. The row must be skipped
    // altogether, not drawn in the track view instead.
    views.drawRowFrame(computedTable()[1], FrameMode::Ellipse, trackWhite, nullptr);
    EXPECT_TRUE(orbitSurface.frames.empty());
    EXPECT_TRUE(trackSurface.frames.empty());
}

TEST_F(SkyViewsTest, RowOneInTheProperMotionModeLosesTheMarkersTopTwoRows) {
    // A null orbit chart is harmless in this mode, which draws in the track view only.
    views.drawRowFrame(computedTable()[1], FrameMode::ProperMotion, trackWhite, nullptr);
    // The marker covers 26 ... 34 by -2 ... 6; rows -2 and -1 are outside.
    EXPECT_EQ(toPixelBox(imageInkBox(track())), (PixelBox{26, 0, 34, 6}));
    EXPECT_EQ(pixel(track(), 30, 2), kBlue);
}

TEST_F(SkyViewsTest, AtRow1503OnlyTheUpperRimsShowAtTheBottomEdge) {
    const EphemerisRow& row = computedTable()[1503];
    // What a marker's top rows look like, from one drawn well inside the view.
    auto expectTopRowsOf = [&](int x, int y, int r, int visibleRows) {
        // The reference marker keeps its column but is centred on row 300. For radius 4 and two
        // visible rows, dy runs over -4 and -3, so rows 698 and 699 are compared with 296 and 297.
        // The single marker also serves for Sirius A, whose track disc has the same radius and
        // colour.
        RecordingSurface o, t;
        SkyViews reference(o, t);
        createBuffers(reference);
        reference.drawTrackSingle(trackWhite, x, 300);
        for (int dy = -r; dy < -r + visibleRows; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                EXPECT_EQ(pixel(track(), x + dx, y + dy),
                          pixel(*reference.trackBuffer(), x + dx, 300 + dy))
                    << "at " << x + dx << ", " << y + dy;
    };
    // Centre of mass at (342, 702): rows 698 and 699 of its disc remain.
    views.drawRowFrame(row, FrameMode::ProperMotion, trackWhite, nullptr);
    // The view's last row is 699. A disc of radius 4 centred on 702 begins at 698, hence two
    // visible rows.
    EXPECT_EQ(toPixelBox(imageInkBox(track())).top, 698);
    expectTopRowsOf(342, 702, 4, 2);
    // Sirius A at (339, 701) keeps rows 697 ... 699; Sirius B at (349, 704) is gone.
    views.drawRowFrame(row, FrameMode::CoupledSiriusAB, trackWhite, nullptr);
    EXPECT_EQ(toPixelBox(imageInkBox(track())).top, 697);
    expectTopRowsOf(339, 701, 4, 3);
    // Sirius B has radius 2 in this view, so centred on row 704 it begins at 702, three rows below
    // the last one. No red may appear anywhere.
    EXPECT_TRUE(boxOf(track(), track().rect(), [](QRgb c) { return c == kRed; }).isEmpty());
    EXPECT_TRUE(isBlack(pixel(track(), 339, 697))) << "the rim's top";
}

// --- Two device pixels per logical pixel ----------------------------------------
//
// Places stay in logical pixels; every logical pixel is a 2 x 2 block of the
// buffer, and the markers are drawn at the buffer's resolution.

constexpr int kRatio = 2;

// The device pixels of the logical box x - r ... x + r by y - r ... y + r.
QRect deviceBox(int x, int y, int r) {
    // The box runs to the end of its last logical pixel, hence 2 * r + 1 and not 2 * r. For (150,
    // 170) and radius 4 it begins at (292, 332) and is 18 wide, ending at (309, 349).
    return {kRatio * (x - r), kRatio * (y - r), kRatio * (2 * r + 1), kRatio * (2 * r + 1)};
}

// A chart at the buffers' ratio: device size twice the logical size.
QImage highDensityChart(QImage logicalSizedPicture) {
    // The default fast transformation repeats pixels without blending, so a white picture stays
    // pure white.
    QImage chart = logicalSizedPicture.scaled(logicalSizedPicture.size() * kRatio);
    // The tag makes the enlarged picture count as its original logical size. Without it, it would
    // be drawn at twice the view's size.
    chart.setDevicePixelRatio(kRatio);
    return chart;
}

// The same arrangement as SkyViewsTest with buffers and white charts at ratio two. Drawing calls
// still take logical coordinates, while pixel() and the ink boxes work in device pixels.
class HighDensitySkyViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { computedTable(); }

    HighDensitySkyViewsTest() : views(orbitSurface, trackSurface) { createBuffers(views); }

    static void createBuffers(SkyViews& v) {
        // Width and height stay logical; the ratio multiplies them, so 700 x 400 becomes a buffer
        // of 1400 x 800.
        v.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, kRatio);
        v.createTrackBuffer(kTrackViewWidth, kTrackViewHeight, kRatio);
    }

    const QImage& track() const { return *views.trackBuffer(); }
    const QImage& orbit() const { return *views.orbitBuffer(); }

    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
    const QImage trackWhite = highDensityChart(whiteChart(kTrackViewWidth, kTrackViewHeight));
    const QImage orbitWhite = highDensityChart(whiteChart(kOrbitViewWidth, kOrbitViewHeight));
};

TEST_F(HighDensitySkyViewsTest, BuffersHoldTwoDevicePixelsPerLogicalPixel) {
    EXPECT_EQ(track().size(), QSize(800, 1400));
    EXPECT_EQ(orbit().size(), QSize(1400, 800));
    for (const QImage* buffer : {&track(), &orbit()}) {
        EXPECT_EQ(buffer->devicePixelRatio(), kRatio);
        EXPECT_EQ(buffer->format(), kViewImageFormat);
    }
    EXPECT_EQ(track().deviceIndependentSize(), QSizeF(kTrackViewWidth, kTrackViewHeight));
    EXPECT_EQ(orbit().deviceIndependentSize(), QSizeF(kOrbitViewWidth, kOrbitViewHeight));
}

// Reuses markerCases() unchanged, since the cases hold logical places and radii. Only the charts
// and buffers have another ratio.
class HighDensityMarkerTest : public HighDensitySkyViewsTest,
                              public ::testing::WithParamInterface<std::size_t> {
protected:
    const MarkerCase& Case() const { return markerCases()[GetParam()]; }
    const QImage& chart() const { return Case().orbitView ? orbitWhite : trackWhite; }
    const QImage& buffer() const { return Case().orbitView ? orbit() : track(); }
    void draw(int x, int y) { Case().draw(views, chart(), x, y); }
};

TEST_P(HighDensityMarkerTest, FillsTheDeviceBlocksOfItsLogicalBoxWithASmoothDisc) {
    const int x = 150, y = 170, r = Case().radius;
    draw(x, y);
    const QImage& frame = buffer();
    const QRect box = deviceBox(x, y, r);
    // Smoothing may lighten the edge but not empty it: on all four sides the outermost device
    // pixels must still carry some ink.
    EXPECT_EQ(toPixelBox(imageInkBox(frame)), toPixelBox(box));

    // The centre's block is fill; the corners of the box stay free.
    for (const auto& [px, py] : {std::pair{2 * x, 2 * y}, {2 * x + 1, 2 * y + 1}})
        EXPECT_EQ(pixel(frame, px, py), Case().fill) << "centre at " << px << ", " << py;
    for (const auto& [px, py] : {std::pair{box.left(), box.top()},
                                 {box.right(), box.top()},
                                 {box.left(), box.bottom()},
                                 {box.right(), box.bottom()}})
        EXPECT_TRUE(isWhite(pixel(frame, px, py))) << "corner at " << px << ", " << py;

    // Across the middle, one logical pixel of rim on either side: the outer
    // device pixel nearly black (its edge is smoothed), the inner one black,
    // then the fill.
    const int middle = 2 * y; // the upper device row of the centre's block
    // Allows a channel to reach 16 of 255, a trace of white at the smoothed outer edge.
    auto nearlyBlack = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 16; };
    // Walks inwards from both ends of the row. For radius 4 at x = 150 these are columns 292, 293
    // and 294 from the left and 309, 308 and 307 from the right.
    for (const auto& [outer, inner, fill] :
         {std::tuple{box.left(), box.left() + 1, box.left() + 2},
          std::tuple{box.right(), box.right() - 1, box.right() - 2}}) {
        EXPECT_TRUE(nearlyBlack(pixel(frame, outer, middle))) << outer;
        EXPECT_TRUE(isBlack(pixel(frame, inner, middle))) << inner;
        const QRgb f = pixel(frame, fill, middle);
        // Pure blue or pure red sums to 255 and black to 0. The limit of 200 accepts a slightly
        // darkened first fill pixel but not one that still belongs to the rim.
        EXPECT_GT(qRed(f) + qGreen(f) + qBlue(f), 200) << "fill begins at " << fill;
    }

    // A circle: the same under mirroring and under swapping x and y; and
    // smooth, with edge pixels between the colours.
    int blended = 0;
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px) {
            const QRgb c = pixel(frame, px, py);
            // Adding the two edges and subtracting the coordinate mirrors it within the box: with
            // edges 292 and 309, column 292 maps to 309 and 300 to 301.
            const int mx = box.left() + box.right() - px, my = box.top() + box.bottom() - py;
            ASSERT_EQ(c, pixel(frame, mx, py)) << "at " << px << ", " << py;
            ASSERT_EQ(c, pixel(frame, px, my)) << "at " << px << ", " << py;
            // Swaps the offsets from the box's corner, which reflects the disc in its diagonal.
            // With both mirrorings this rules out an oval or a lopsided disc.
            ASSERT_EQ(c, pixel(frame, box.left() + (py - box.top()), box.top() + (px - box.left())))
                << "at " << px << ", " << py;
            blended += !isWhite(c) && !isBlack(c) && c != Case().fill;
        }
    // Given the symmetry just checked, one blended pixel off the diagonals implies seven more. An
    // unsmoothed disc would count none.
    EXPECT_GE(blended, 8);
}

TEST_P(HighDensityMarkerTest, IsClippedByTheBufferLikeItsLogicalBox) {
    const int r = Case().radius;
    const int refX = 100, refY = 100;
    draw(refX, refY);
    const QImage reference = buffer().copy();

    const QImage& frame = buffer();
    // The last logical column and row of the view.
    const int lastX = (Case().orbitView ? kOrbitViewWidth : kTrackViewWidth) - 1;
    const int lastY = (Case().orbitView ? kOrbitViewHeight : kTrackViewHeight) - 1;
    struct Place {
        const char* edge;
        int x, y;
    };
    // Places are logical, so the far edges come from the view's constants: the track buffer is 800
    // device pixels wide, but its first column outside is logical 400.
    for (const Place& place :
         {Place{"top", 60, -1}, Place{"bottom", 60, lastY + 1}, Place{"left", -1, 60},
          Place{"right", lastX + 1, 60}, Place{"corner", -2, -2}}) {
        SCOPED_TRACE(place.edge);
        draw(place.x, place.y);
        // For radius 4 at the top place the device box 112 ... 129 by -10 ... 7 is cut to rows 0
        // ... 7, four logical rows as at ratio one.
        const QRect expected = deviceBox(place.x, place.y, r) & frame.rect();
        const QRect ink = imageInkBox(frame);
        EXPECT_TRUE(ink.isEmpty() || expected.contains(ink)) << toPixelBox(ink);
        // The shift from this place to the reference, in device pixels. The top place gives 2 *
        // (100 - 60) = 80 and 2 * (100 + 1) = 202, so (120, 0) is compared with (200, 202).
        const int dx = kRatio * (refX - place.x), dy = kRatio * (refY - place.y);
        for (int py = expected.top(); py <= expected.bottom(); ++py)
            for (int px = expected.left(); px <= expected.right(); ++px)
                ASSERT_EQ(pixel(frame, px, py), pixel(reference, px + dx, py + dy))
                    << "at " << px << ", " << py;
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, HighDensityMarkerTest, ::testing::Range<std::size_t>(0, 5),
                         [](const auto& info) {
                             return std::string(markerCases()[info.param].name);
                         });

TEST_F(HighDensitySkyViewsTest, SiriusBLiesOverSiriusA) {
    views.drawOrbitPair(orbitWhite, kFarAway, kFarAway, 104, 100);
    const QImage bAlone = orbit().copy();
    views.drawOrbitPair(orbitWhite, 100, 100, kFarAway, kFarAway);
    const QImage aAlone = orbit().copy();
    views.drawOrbitPair(orbitWhite, 100, 100, 104, 100);
    // Device columns 200 ... 217 and rows 192 ... 209, wholly inside A's box of 182 ... 219 in
    // both directions, so scanning A's box visits all of B.
    const QRect bBox = deviceBox(104, 100, 4);
    int covered = 0;
    for (int y = deviceBox(100, 100, 9).top(); y <= deviceBox(100, 100, 9).bottom(); ++y)
        for (int x = deviceBox(100, 100, 9).left(); x <= deviceBox(100, 100, 9).right(); ++x) {
            // B's smoothed edge mixes with whatever lies beneath, white in this picture but A in
            // the joint one. Such pixels can't be predicted from the single pictures and are
            // passed over; pure red or black ones hide what is below and must match.
            const QRgb b = pixel(bAlone, x, y);
            if (!bBox.contains(x, y)) {
                ASSERT_EQ(pixel(orbit(), x, y), pixel(aAlone, x, y)) << "at " << x << ", " << y;
            } else if (b == kRed || isBlack(b)) { // wholly covered by B
                ++covered;
                ASSERT_EQ(pixel(orbit(), x, y), b) << "at " << x << ", " << y;
            }
        }
    // Guards against a hollow pass: without it the test would succeed even if hardly any pixel had
    // reached the comparison.
    EXPECT_GT(covered, 150); // of the about 250 device pixels of its disc
}

TEST_F(HighDensitySkyViewsTest, AFrameIsTheChartCopiedWithItsMarkersOnTop) {
    // Made at device size, so that neighbouring device pixels differ. Enlarging a logical pattern
    // would give equal 2 x 2 blocks, and a copy shifted by one device pixel could partly escape
    // notice.
    const QImage chart = patternChart(kRatio * kTrackViewWidth, kRatio * kTrackViewHeight);
    QImage tagged = chart;
    // Only the copy carries the ratio and is drawn; the untagged chart serves for looking up
    // pixels.
    tagged.setDevicePixelRatio(kRatio);
    const uchar* const bits = track().constBits();

    views.drawTrackSingle(tagged, kFarAway, kFarAway);
    EXPECT_EQ(track(), tagged); // every device pixel, unscaled
    views.drawTrackSingle(tagged, 200, 300);
    // Device pixels 392 ... 409 by 592 ... 609, the only region where the frame may differ from
    // the chart.
    const QRect marker = deviceBox(200, 300, 4);
    for (int y = 0; y < track().height(); ++y)
        for (int x = 0; x < track().width(); ++x)
            if (!marker.contains(x, y))
                ASSERT_EQ(pixel(track(), x, y), pixel(chart, x, y)) << "at " << x << ", " << y;
    EXPECT_EQ(track().constBits(), bits) << "composed in place";
}

TEST_F(HighDensitySkyViewsTest, AChartOfOneDevicePixelPerPixelIsDrawnAtItsLogicalSize) {
    const QImage chart = patternChart(kTrackViewWidth, kTrackViewHeight);
    views.drawTrackSingle(chart, kFarAway, kFarAway);
    // Integer division finds the chart pixel behind a device pixel: (7, 3) comes from (3, 1).
    // Requiring exact equality means each chart pixel becomes a plain 2 x 2 block, with no
    // smoothing between neighbours.
    for (int y = 0; y < track().height(); ++y)
        for (int x = 0; x < track().width(); ++x)
            ASSERT_EQ(pixel(track(), x, y), pixel(chart, x / kRatio, y / kRatio))
                << "at " << x << ", " << y;
}

TEST_F(HighDensitySkyViewsTest, RowsAtTheEdgesKeepTheirLogicalClipping) {
    const EphemerisTable& table = computedTable();
    // Row 1, proper-motion mode: logical 26 ... 34 by 0 ... 6 of the marker show.
    views.drawRowFrame(table[1], FrameMode::ProperMotion, trackWhite, nullptr);
    // The full device box is 52 ... 69 by -4 ... 13; the four rows above the view are lost.
    EXPECT_EQ(toPixelBox(imageInkBox(track())), (PixelBox{52, 0, 69, 13}));
    EXPECT_EQ(pixel(track(), 60, 4), kBlue);
    // Row 1503, Sirius A + B: A's rows 697 ... 699 show, B (centre row 704) not.
    views.drawRowFrame(table[1503], FrameMode::CoupledSiriusAB, trackWhite, nullptr);
    // A at (339, 701) has the device box 670 ... 687 by 1394 ... 1411, cut at the last row, 1399.
    // The six remaining rows already reach the disc's full width.
    EXPECT_EQ(toPixelBox(imageInkBox(track())), (PixelBox{670, 1394, 687, 1399}));
    EXPECT_TRUE(boxOf(track(), track().rect(), [](QRgb c) { return c == kRed; }).isEmpty());
    // Row 1 in the ellipse mode: both discs whole, at twice their logical places.
    views.drawRowFrame(table[1], FrameMode::Ellipse, trackWhite, &orbitWhite);
    EXPECT_EQ(toPixelBox(imageInkBox(orbit())),
              toPixelBox(deviceBox(391, 224, 9) | deviceBox(510, 272, 4)));
    EXPECT_EQ(pixel(orbit(), 2 * 391, 2 * 224), kBlue);
    // The lower right pixel of the centre's block, where the check before it took the upper left
    // one of A's.
    EXPECT_EQ(pixel(orbit(), 2 * 510 + 1, 2 * 272 + 1), kRed);
}

// --- Fractional device pixel ratios -------------------------------------------
//
// At 1.25 or 1.5 device pixels per logical pixel a marker keeps its logical
// size and place: a round disc of whole device pixels, centred within half a
// device pixel of where its logical pixel's centre lands.

struct FractionalMarkerCase {
    double ratio;
    std::size_t marker; // index into markerCases()
};

class FractionalMarkerTest : public ::testing::TestWithParam<FractionalMarkerCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so ratio() can already be
    // used here.
    FractionalMarkerTest() : views(orbitSurface, trackSurface) {
        views.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, ratio());
        views.createTrackBuffer(kTrackViewWidth, kTrackViewHeight, ratio());
    }
    double ratio() const { return GetParam().ratio; }
    const MarkerCase& Case() const { return markerCases()[GetParam().marker]; }
    const QImage& buffer() const {
        return Case().orbitView ? *views.orbitBuffer() : *views.trackBuffer();
    }
    void draw(int x, int y) {
        // A new blank chart at the buffer's own ratio for each call. Dividing the buffer's size by
        // the ratio gives the logical size back, such as 500 / 1.25 = 400.
        QImage chart = blankPicture(buffer().deviceIndependentSize().toSize(), ratio());
        Case().draw(views, chart, x, y);
    }

    RecordingSurface orbitSurface;
    RecordingSurface trackSurface;
    SkyViews views;
};

TEST_P(FractionalMarkerTest, IsARoundDiscOnItsLogicalPlace) {
    // Here r is the ratio and not the marker's radius as in the tests above.
    const double r = ratio();
    const int radius = Case().radius;
    // Several places, since the centre falls at a different fraction of a
    // device pixel at each.
    for (const auto& [x, y] : {std::pair{150, 170}, {151, 171}, {152, 172}, {153, 173}}) {
        SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
        // At ratio 1.25 the four centres land at 188.125, 189.375, 190.625 and 191.875 across, a
        // different fraction each time.
        draw(x, y);
        const QImage& frame = buffer();
        const QRect ink = imageInkBox(frame);
        const double side = (2 * radius + 1) * r;
        // The side is rounded to whole device pixels. Radius 4 at 1.25 gives 11.25, so 11 pixels;
        // at 1.5 it gives 13.5, exactly halfway, where the small extra term keeps rounding errors
        // from failing the test.
        EXPECT_NEAR(ink.width(), side, 0.5 + 1e-9);
        EXPECT_EQ(ink.width(), ink.height());
        // Device coordinates of the disc's middle and of the logical centre.
        const double middleX = ink.left() + ink.width() / 2.0;
        // Coordinates here are continuous, with pixel n reaching from n to n + 1. That is why the
        // logical centre is taken at x + 0.5 and an odd width puts the middle at a half.
        const double middleY = ink.top() + ink.height() / 2.0;
        EXPECT_LE(std::abs(middleX - (x + 0.5) * r), 0.5);
        EXPECT_LE(std::abs(middleY - (y + 0.5) * r), 0.5);
        // Filled in the middle, black rim, symmetric.
        EXPECT_EQ(pixel(frame, static_cast<int>(middleX), static_cast<int>(middleY)), Case().fill);
        // The top of the rim at the middle column, where a smoothed disc is darkest along its
        // upper edge; a trace of white is allowed.
        const QRgb rim = pixel(frame, ink.left() + ink.width() / 2, ink.top());
        EXPECT_LE(std::max({qRed(rim), qGreen(rim), qBlue(rim)}), 16) << "nearly black";
        // Compares each pixel with its partner after a half turn about the middle of the ink box.
        for (int py = ink.top(); py <= ink.bottom(); ++py)
            for (int px = ink.left(); px <= ink.right(); ++px)
                ASSERT_EQ(pixel(frame, px, py), pixel(frame, ink.left() + ink.right() - px,
                                                      ink.top() + ink.bottom() - py))
                    << "at " << px << ", " << py;
    }
}

TEST_P(FractionalMarkerTest, IsClippedAtTheEdgesOfTheBuffer) {
    // The centre lies one logical pixel outside both edges, so just the lower right part of the
    // disc is in view. Its ink must begin at the very first column and row.
    draw(-1, -1);
    const QRect ink = imageInkBox(buffer());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.topLeft(), QPoint(0, 0));
    const QSize logical = buffer().deviceIndependentSize().toSize();
    // The logical size is itself one past the last column and row, which mirrors the first case at
    // the opposite corner.
    draw(logical.width(), logical.height());
    EXPECT_EQ(imageInkBox(buffer()).bottomRight(), buffer().rect().bottomRight());
}

// Combines three ratios with all markers, 15 cases for a table of five. It reads the table's size,
// so a new marker is included here without further change.
std::vector<FractionalMarkerCase> fractionalmarkerCases() {
    std::vector<FractionalMarkerCase> cases;
    for (const double ratio : {1.25, 1.5, 2.5})
        for (std::size_t marker = 0; marker < markerCases().size(); ++marker)
            cases.push_back({ratio, marker});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Routines, FractionalMarkerTest,
                         ::testing::ValuesIn(fractionalmarkerCases()), [](const auto& info) {
                             // A dot isn't allowed in a test name, so the ratio is written in
                             // percent: TrackSingle at 1.25 becomes TrackSingle_125. Rounding
                             // comes before the cast because the cast alone would cut a product
                             // just below a whole number down to the next lower one.
                             const int percent =
                                 static_cast<int>(std::nearbyint(100 * info.param.ratio));
                             return std::string(markerCases()[info.param.marker].name) + "_" +
                                    std::to_string(percent);
                         });

} // namespace
} // namespace sirius
