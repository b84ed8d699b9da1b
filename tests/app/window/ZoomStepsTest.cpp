// The zoom's arithmetic: the steps of "Größer" and "Kleiner", the factor that
// fits a window's client area, where the layout stands, and the one rounding
// of designed lengths.

#include "window/ZoomSteps.h"

#include "controls/ZoomedLength.h"

#include <gtest/gtest.h>

namespace sirius {
namespace {

TEST(ZoomStepsTest, LargerAndSmallerGoToTheNeighbouringStep) {
    const struct {
        double from, larger, smaller;
    } cases[] = {
        {1.0, 1.1, 0.9},         {0.5, 0.67, 0.5}, // the smallest stays
        {4.0, 4.0, 3.0},                           // the largest stays
        {0.67, 0.75, 0.5},       {2.0, 2.5, 1.75},
        {1.1 * 1.0, 1.25, 1.0},  // a step computed, not typed
        {0.9 + 1e-12, 1.0, 0.8}, // a step a rounding away
        {0.79, 0.8, 0.75},       // a fitted zoom between steps
        {1.46, 1.5, 1.25},       {3.3, 4.0, 3.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(largerZoom(c.from), c.larger) << c.from;
        EXPECT_DOUBLE_EQ(smallerZoom(c.from), c.smaller) << c.from;
    }
}

// The client areas a window manager gives a maximised window: the screen less
// its panels, less the window's title bar (24 px under openbox's default theme)
// and its 1-px borders. The layout's content is 1016 x 720 logical pixels.
struct FitCase {
    const char* name;
    QSize client;
    double zoom;
};

class FitZoomTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitZoomTest, LargestHundredthAtWhichTheLayoutFits) {
    const FitCase& c = GetParam();
    const double zoom = fitZoom(c.client);
    EXPECT_DOUBLE_EQ(zoom, c.zoom);
    EXPECT_LE(zoomedLength(kLayoutContentSize.width(), zoom), c.client.width());
    EXPECT_LE(zoomedLength(kLayoutContentSize.height(), zoom), c.client.height());
    // A hundredth more would not fit.
    if (zoom < kLargestZoom)
        EXPECT_TRUE(kLayoutContentSize.width() * (zoom + 0.01) > c.client.width() ||
                    kLayoutContentSize.height() * (zoom + 0.01) > c.client.height());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitZoomTest,
    ::testing::Values(
        FitCase{"Netbook1024x600WithTitleBar", {1022, 575}, 0.79},            // 575 / 720 = 0.799
        FitCase{"Projector1280x720LessTaskbarAndTitleBar", {1278, 655}, 0.9}, // 655 / 720 = 0.91
        FitCase{"Projector1920x1080WithTitleBar", {1918, 1055}, 1.46},        // 1055 / 720 = 1.465
        FitCase{"Monitor3840x2160", {3840, 2160}, 3.0},                       // exactly 2160 / 720
        FitCase{"Monitor3840x2160WithTitleBar", {3838, 2135}, 2.96},
        FitCase{"FullScreen1920x1080", {1920, 1080}, 1.5}, // exactly, not a hundredth below
        FitCase{"PortraitScreen", {1080, 1920}, 1.06},     // 1080 / 1016: the width decides
        FitCase{"Tablet1024x768", {1022, 743}, 1.0}),      // 1022 / 1016 = 1.006
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitZoomTest, StaysWithinTheZoomsTheProgramTakes) {
    EXPECT_DOUBLE_EQ(fitZoom({7680 * 2, 4320 * 2}), kLargestZoom);
    EXPECT_DOUBLE_EQ(fitZoom({320, 200}), kSmallestZoom);
    EXPECT_DOUBLE_EQ(fitZoom({}), 1.0); // no client area yet
}

TEST(LayoutOriginTest, CentredExceptAtTheDesignedSize) {
    EXPECT_EQ(layoutOrigin({1920, 1080}, 1.0), QPoint(0, 0));
    // 1016 x 720 at 1.5 is 1524 x 1080.
    EXPECT_EQ(layoutOrigin({1920, 1080}, 1.5), QPoint(198, 0));
    // 508 x 360 at 0.5.
    EXPECT_EQ(layoutOrigin({1000, 700}, 0.5), QPoint(246, 170));
    // Larger than the client area: at the top left, never at a negative place.
    EXPECT_EQ(layoutOrigin({800, 600}, 2.0), QPoint(0, 0));
}

// Edges rounded, not sizes: neighbours that meet as designed still meet.
TEST(ZoomedLengthTest, RoundsEdgesHalvesToEven) {
    EXPECT_EQ(zoomedLength(5, 0.5), 2); // 2.5 to the even 2
    EXPECT_EQ(zoomedLength(7, 0.5), 4); // 3.5 to the even 4
    EXPECT_EQ(zoomedLength(11, 1.25), 14);
    const QRect left(7, 7, 13, 20);
    const QRect right(20, 7, 13, 20); // meets `left` at x = 20
    for (double zoom : {0.5, 0.67, 0.8, 1.1, 1.25, 1.75, 2.5}) {
        const QRect a = zoomedRect(left, zoom);
        const QRect b = zoomedRect(right, zoom);
        EXPECT_EQ(a.x() + a.width(), b.x()) << zoom;
        EXPECT_EQ(a.x(), zoomedLength(7, zoom)) << zoom;
        EXPECT_EQ(a.x() + a.width(), zoomedLength(20, zoom)) << zoom;
    }
}

// A frame one designed pixel outside what it frames keeps at least a pixel
// beside it: its edges round outward, the framed control's to the nearest.
TEST(ZoomedLengthTest, FramesRoundOutward) {
    const QRect frame(7, 7, 705, 701);
    const QRect framed(8, 8, 400, 699);
    for (double zoom : {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 2.5, 4.0}) {
        const QRect outer = zoomedFrameRect(frame, zoom);
        const QRect inner = zoomedRect(framed, zoom);
        EXPECT_LT(outer.left(), inner.left()) << zoom;
        EXPECT_LT(outer.top(), inner.top()) << zoom;
        EXPECT_LE(outer.left(), 7 * zoom) << zoom;
        EXPECT_GE(outer.left() + outer.width(), 712 * zoom) << zoom;
    }
    EXPECT_EQ(zoomedFrameRect(frame, 1.0), frame);
    EXPECT_EQ(zoomedFrameRect(frame, 2.0), QRect(14, 14, 1410, 1402));
}

} // namespace
} // namespace sirius
