#include "ViewMapping.h"

#include "ComputedTable.h"
#include "PixelProbes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace sirius {

std::ostream& operator<<(std::ostream& out, const PixelPoint& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

namespace {

using testing::computedTable;

enum class Star { CentreOfMass, A, B };
enum class View { Track, Orbit };

PixelPoint map(const EphemerisRow& row, View view, Star star) {
    const double x = star == Star::A ? row.ax : star == Star::B ? row.bx : 0.0;
    const double y = star == Star::A ? row.ay : star == Star::B ? row.by : 0.0;
    return view == View::Track ? trackPoint(x, y, row.driftX, row.driftY) : orbitPoint(x, y);
}

struct ReferencePixel {
    const char* name;
    int row;
    View view;
    Star star;
    PixelPoint expected;
};

// The pixels of the first row and of row 1503, where a playback pass ends:
// the mappings' formulas (ViewMapping.h) worked by hand from the rows'
// offsets in the table, to be printed again with
//   sirius-system --export-csv - | sed -n '2p;1504p'
// (ax, ay, bx, by, driftX, driftY in columns 5 to 10). Row 1, track view,
// Sirius A: x = 30 + R(3.81 (-0.877046 + 0.0000546)) = 27,
// y = 2 - R(3.81 (0.355121 - 0.0001223)) = 1.
constexpr ReferencePixel kReferencePixels[] = {
    {"row1_track_A", 1, View::Track, Star::A, {27, 1}},
    {"row1_track_B", 1, View::Track, Star::B, {37, 5}},
    {"row1_track_centre", 1, View::Track, Star::CentreOfMass, {30, 2}},
    {"row1_orbit_A", 1, View::Orbit, Star::A, {391, 224}},
    {"row1_orbit_B", 1, View::Orbit, Star::B, {510, 272}},
    {"row1503_track_centre", 1503, View::Track, Star::CentreOfMass, {342, 702}},
    {"row1503_track_A", 1503, View::Track, Star::A, {339, 701}},
    {"row1503_track_B", 1503, View::Track, Star::B, {349, 704}},
};

void PrintTo(const ReferencePixel& p, std::ostream* out) {
    *out << p.name;
}

class ReferencePixelTest : public ::testing::TestWithParam<ReferencePixel> {
protected:
    static void SetUpTestSuite() { computedTable(); }
};

TEST_P(ReferencePixelTest, MapsTheRowToTheStatedPixel) {
    const ReferencePixel& ref = GetParam();
    EXPECT_EQ(map(computedTable()[ref.row], ref.view, ref.star), ref.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReferencePixelTest, ::testing::ValuesIn(kReferencePixels),
                         [](const auto& info) { return std::string(info.param.name); });

// Two doubles whose sum, formed in extended precision, times 3.81 is exactly
// `target` (a half-integer): the offset carries the bulk, the drift the bits
// beyond a double's reach.
struct TrackInput {
    double offset;
    double drift;
};

TrackInput exactTrackInput(long double target) {
    const long double start = target / 3.81L;
    for (int step = 0; step < 200; ++step) {
        // Try start, one step up, one step down, two steps up, ...
        long double s = start;
        const long double towards = step % 2 == 0 ? std::numeric_limits<long double>::infinity()
                                                  : -std::numeric_limits<long double>::infinity();
        for (int i = 0; i < (step + 1) / 2; ++i)
            s = std::nextafter(s, towards);
        const double offset = static_cast<double>(s);
        const double drift = static_cast<double>(s - offset);
        const long double sum = static_cast<long double>(offset) + drift;
        if (sum == s && sum * 3.81L == target)
            return {offset, drift};
    }
    ADD_FAILURE() << "no exact input found for " << static_cast<double>(target);
    return {0.0, 0.0};
}

struct HalfwayCase {
    double pixels; // exactly between two pixels
    int rounded;   // the even neighbour
};

constexpr HalfwayCase kHalfwayCases[] = {
    {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {-3.5, -4}, {100.5, 100},
};

TEST(TrackPointTest, RoundsHalvesToEven) {
    for (const HalfwayCase& c : kHalfwayCases) {
        SCOPED_TRACE(::testing::Message() << "3.81 (X + Drift) = " << c.pixels);
        const TrackInput in = exactTrackInput(c.pixels);
        // x adds the rounded value to 30, y subtracts it from 2.
        EXPECT_EQ(trackPoint(in.offset, 0.0, in.drift, 0.0), (PixelPoint{30 + c.rounded, 2}));
        EXPECT_EQ(trackPoint(0.0, in.offset, 0.0, in.drift), (PixelPoint{30, 2 - c.rounded}));
    }
}

TEST(OrbitPointTest, RoundsHalvesToEven) {
    // 45 X is exact in extended precision for any double X; X = (2k + 1) / 2 with
    // 45 (2k + 1) / 2 a half-integer needs X = 0.5, 1.5, ...
    struct Case {
        double arcsec;
        int rounded; // R(45 arcsec)
    };
    constexpr Case kCases[] = {{0.5, 22}, {1.5, 68}, {2.5, 112}, {-0.5, -22}, {-1.5, -68}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "X = Y = " << c.arcsec);
        EXPECT_EQ(orbitPoint(c.arcsec, c.arcsec), (PixelPoint{430 + c.rounded, 240 - c.rounded}));
    }
}

TEST(ViewMappingTest, ValuesFarOutsideAnyViewStayOutsideIt) {
    const double huge = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const PixelPoint p : {trackPoint(huge, -huge, 0.0, 0.0), trackPoint(nan, nan, 0.0, 0.0),
                               orbitPoint(-huge, huge), orbitPoint(nan, nan)}) {
        SCOPED_TRACE(::testing::Message() << p);
        EXPECT_TRUE(p.x < 0 || p.x >= 1000 || p.y < 0 || p.y >= 1000);
        EXPECT_TRUE(std::abs(p.x) < std::numeric_limits<int>::max() / 2);
        EXPECT_TRUE(std::abs(p.y) < std::numeric_limits<int>::max() / 2);
    }
}

TEST(ViewMappingTest, OrbitMarkersStayWithinTheirEllipsesSpans) {
    const EphemerisTable& table = computedTable();
    QRect spanA, spanB;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const PixelPoint a = map(table[n], View::Orbit, Star::A);
        const PixelPoint b = map(table[n], View::Orbit, Star::B);
        spanA |= QRect(a.x, a.y, 1, 1);
        spanB |= QRect(b.x, b.y, 1, 1);
    }
    using testing::PixelBox;
    using testing::toPixelBox;
    EXPECT_EQ(toPixelBox(spanA), (PixelBox{390, 181, 584, 345}));
    EXPECT_EQ(toPixelBox(spanB), (PixelBox{118, 27, 511, 359}));
}

TEST(ViewMappingTest, TrackMarkersLeaveTheViewFromRow1498On) {
    const EphemerisTable& table = computedTable();
    for (int n = 1498; n <= EphemerisTable::kLastFilledRow; ++n) {
        const int topmost = std::min({map(table[n], View::Track, Star::CentreOfMass).y,
                                      map(table[n], View::Track, Star::A).y,
                                      map(table[n], View::Track, Star::B).y});
        EXPECT_GE(topmost, kTrackViewHeight) << "row " << n;
    }
    EXPECT_LT(map(table[1497], View::Track, Star::CentreOfMass).y, kTrackViewHeight);
}

TEST(PictureRatioTest, IsTheScreensOwnRatioWithinItsLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double screen;
        double picture;
    } cases[] = {
        // clang-format off
        {1.0, 1.0}, {1.25, 1.25}, {1.5, 1.5}, {1.75, 1.75}, {2.0, 2.0}, {2.5, 2.5}, {3.0, 3.0},
        {4.0, 4.0}, {6.0, 4.0}, {1e300, 4.0}, {infinity, 4.0},
        {0.8, 0.8}, {0.5, 0.5}, {0.25, 0.5}, {0.0, 1.0}, {-2.0, 1.0}, {-infinity, 1.0}, {nan, 1.0},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureRatio(c.screen), c.picture) << "screen ratio " << c.screen;
}

TEST(PictureRatioTest, APictureCoversEveryDevicePixelOfItsLogicalArea) {
    const struct {
        QSize logical;
        double ratio;
        QSize device;
    } cases[] = {
        {{400, 700}, 1.0, {400, 700}},  {{400, 700}, 1.25, {500, 875}},
        {{700, 400}, 1.5, {1050, 600}}, {{971, 656}, 1.25, {1214, 820}}, // 1213.75 rounded up
        {{971, 656}, 1.5, {1457, 984}}, {{971, 656}, 1.75, {1700, 1148}},
        {{100, 10}, 1.1, {110, 11}}, // 110.00000000000001 is still 110
        {{400, 700}, 0.5, {200, 350}},  {{971, 656}, 0.8, {777, 525}}, // 776.8, 524.8
        {{400, 700}, 0.25, {200, 350}}, {{0, 700}, 1.5, {0, 1050}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.logical.width() << " x " << c.logical.height() << " at " << c.ratio);
        EXPECT_EQ(pictureDeviceSize(c.logical, c.ratio), c.device);
        const QImage picture = blankPicture(c.logical, c.ratio);
        if (c.logical.isEmpty()) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        EXPECT_EQ(picture.size(), c.device);
        EXPECT_EQ(picture.devicePixelRatio(), pictureRatio(c.ratio));
        EXPECT_EQ(picture.format(), kViewImageFormat);
        EXPECT_EQ(picture.pixel(c.device.width() - 1, c.device.height() - 1), 0xffffffffu);
    }
}

// Whole device pixels centred where a logical pixel's centre lands: the
// device pixels of a whole ratio's block, and at a fractional ratio the run
// whose middle is nearest to that centre.
TEST(DevicePixelsTest, RunsAreCentredOnTheLogicalPixelsCentre) {
    const struct {
        double ratio;
        int logicalLength, deviceLength;
    } lengths[] = {
        {1.0, 1, 1},   {1.0, 9, 9},   {2.0, 1, 2},  {2.0, 19, 38}, {3.0, 5, 15},
        {1.25, 1, 1},  {1.25, 9, 11}, {1.25, 5, 6}, {1.5, 1, 2},   {1.5, 9, 14}, // halves to even
        {1.5, 19, 28}, {1.75, 1, 2},  {2.5, 1, 2},  {1.25, 0, 0},
    };
    for (const auto& c : lengths)
        EXPECT_EQ(deviceLength(c.logicalLength, c.ratio), c.deviceLength)
            << c.logicalLength << " at " << c.ratio;

    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        for (const int length : {1, 2, 5, 11, 14}) {
            for (const int pixel : {-1000, -7, -1, 0, 1, 2, 3, 30, 429, 430, 431, 699}) {
                const int start = centredDeviceStart(pixel, length, ratio);
                const double middle = start + length / 2.0;
                const double centre = (pixel + 0.5) * ratio;
                ASSERT_LE(std::abs(middle - centre), 0.5)
                    << "pixel " << pixel << ", " << length << " device pixels at " << ratio;
            }
        }
    }
    // A whole ratio's runs are its blocks: logical pixel x is device pixels
    // n x ... n x + n - 1.
    EXPECT_EQ(centredDeviceStart(430, 2, 2.0), 860);
    EXPECT_EQ(centredDeviceStart(430, 3, 3.0), 1290);
    EXPECT_EQ(centredDeviceStart(430, 38, 2.0), 2 * (430 - 9));
    EXPECT_EQ(centredDeviceStart(-3, 1, 1.0), -3);
}

} // namespace
} // namespace sirius
