#include "ViewMeasurement.h"

#include <gtest/gtest.h>
#include <string>

namespace sirius {
namespace {

struct MeasureCase {
    const char* name;
    SkyView view;
    QSizeF shownSize;
    QPointF from;
    QPointF to;
    double arcseconds;
    double positionAngle; // degrees from north through east
};

class ViewMeasurementTest : public ::testing::TestWithParam<MeasureCase> {};

// The views' scales: 45 px per arcsecond in the orbit view, 3.81 in the track
// view, at their designed sizes (700 x 400, 400 x 700). North is up and west
// to the right on both, so east is to the left.
TEST_P(ViewMeasurementTest, LengthAndDirectionOnTheSky) {
    const MeasureCase& c = GetParam();
    const SkyMeasurement m = measureOnView(c.view, c.shownSize, c.from, c.to);
    EXPECT_NEAR(m.arcseconds, c.arcseconds, 1e-9);
    EXPECT_NEAR(m.positionAngleDegrees, c.positionAngle, 1e-9);
    EXPECT_NEAR(m.astronomicalUnits, c.arcseconds / 0.37921, 1e-9); // parallax 0.37921"
}

const QSizeF kOrbit(700, 400);
const QSizeF kTrack(400, 700);

INSTANTIATE_TEST_SUITE_P(
    KnownPairs, ViewMeasurementTest,
    ::testing::Values(
        MeasureCase{"OrbitUpIsNorth", SkyView::Orbit, kOrbit, {430, 240}, {430, 195}, 1, 0},
        MeasureCase{"OrbitLeftIsEast", SkyView::Orbit, kOrbit, {430, 240}, {385, 240}, 1, 90},
        MeasureCase{"OrbitDownIsSouth", SkyView::Orbit, kOrbit, {430, 240}, {430, 285}, 1, 180},
        MeasureCase{"OrbitRightIsWest", SkyView::Orbit, kOrbit, {430, 240}, {475, 240}, 1, 270},
        MeasureCase{
            "OrbitNorthEast", SkyView::Orbit, kOrbit, {100, 100}, {55, 55}, 1.4142135623730951, 45},
        // The semi-major axis of Sirius B's apparent orbit, 5.0196", across the view.
        MeasureCase{
            "OrbitSemiMajorAxisB", SkyView::Orbit, kOrbit, {100, 50}, {325.882, 50}, 5.0196, 270},
        MeasureCase{"TrackOneArcsecond", SkyView::Track, kTrack, {30, 2}, {30, 5.81}, 1, 180},
        MeasureCase{
            "TrackTenArcsecondsEast", SkyView::Track, kTrack, {300, 400}, {261.9, 400}, 10, 90},
        // The view shown 1.5 times its size (the program's zoom): 67.5 px are 1".
        MeasureCase{"OrbitZoomed", SkyView::Orbit, {1050, 600}, {0, 0}, {0, -67.5}, 1, 0},
        MeasureCase{
            "TrackZoomed", SkyView::Track, {600, 1050}, {10, 10}, {10 + 3 * 5.715, 10}, 3, 270},
        // Stretched unevenly, each axis goes back to its own designed length.
        MeasureCase{"OrbitTallerThanDesigned", SkyView::Orbit, {700, 800}, {0, 0}, {0, 90}, 1, 180},
        MeasureCase{"NoLength", SkyView::Orbit, kOrbit, {10, 10}, {10, 10}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewMeasurementTest, DesignedSizesAndScales) {
    EXPECT_EQ(designedViewSize(SkyView::Track), QSize(400, 700));
    EXPECT_EQ(designedViewSize(SkyView::Orbit), QSize(700, 400));
    EXPECT_EQ(viewPixelsPerArcsecond(SkyView::Track), 3.81L);
    EXPECT_EQ(viewPixelsPerArcsecond(SkyView::Orbit), 45.0L);
}

} // namespace
} // namespace sirius
