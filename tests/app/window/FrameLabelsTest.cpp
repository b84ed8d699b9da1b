// Labels over the sky view's frame: where they stand for every mode and chart,
// zoom step and pixel ratio, and what they draw.

#include "FrameLabels.h"

#include "CalendarYear.h"
#include "ComputedTable.h"
#include "PixelProbes.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"
#include "TimePosition.h"
#include "ViewMapping.h"
#include "window/ZoomSteps.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sirius {
namespace {

using testing::computedTable;

// One mode with one of its charts; the name appears only in failure messages. The legend test
// picks its scenes from kScenes by index, so moving or inserting an entry there means changing
// those indices too.
struct Scene {
    const char* name;
    FrameMode mode;
    // Has a track half and an orbit half. A scene fills in the half its mode uses and leaves the
    // other as {}.
    FrameCharts chart;
};

// Every mode over every chart its options give.
const std::vector<Scene> kScenes = {
    {"properMotion", FrameMode::ProperMotion, {TrackChart::CentreLine, {}}},
    {"coupledAPlain", FrameMode::CoupledSiriusA, {TrackChart::CentreLine, {}}},
    {"coupledAPath", FrameMode::CoupledSiriusA, {TrackChart::SiriusAPath, {}}},
    {"coupledABPlain", FrameMode::CoupledSiriusAB, {TrackChart::CentreLine, {}}},
    {"coupledABPaths", FrameMode::CoupledSiriusAB, {TrackChart::BothPaths, {}}},
    {"coupledABCentre", FrameMode::CoupledSiriusAB, {TrackChart::BothPathsAndCentre, {}}},
    {"ellipseCompass", FrameMode::Ellipse, {{}, OrbitChart::CompassOnly}},
    {"ellipsePaths", FrameMode::Ellipse, {{}, OrbitChart::Ellipses}},
    {"ellipseAxes", FrameMode::Ellipse, {{}, OrbitChart::EllipsesWithAxes}},
};

// Logical size of the view a mode is drawn in: the ellipse mode has the orbit view, and the other
// modes share the track view.
QSizeF viewSizeOf(FrameMode mode) {
    return mode == FrameMode::Ellipse ? QSizeF(kOrbitViewWidth, kOrbitViewHeight)
                                      : QSizeF(kTrackViewWidth, kTrackViewHeight);
}

// Gives place and size, not two corners: a 9 x 9 box at (8, 8) reads "(8.000000, 8.000000,
// 9.000000 x 9.000000)", so its right edge is at 17.
std::string describe(const QRectF& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
           std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
}

// With labels on, no label stands where a marker of the time window passes, at
// any zoom step and device pixel ratio, in either time window; the labels lie
// inside the view and apart from each other.
TEST(FrameLabelsTest, LabelsStandWhereNoMarkerOfTheTimeWindowPasses) {
    const EphemerisTable& table = computedTable();
    for (const Scene& scene : kScenes)
        for (const TimeWindow window : {TimeWindow::Earlier, TimeWindow::Later})
            for (const double zoom : kZoomSteps)
                for (const double deviceRatio : {1.0, 1.25, 2.0}) {
                    // Zoom and screen scaling multiply into one ratio: a zoom of 1.5 on a 1.25
                    // screen would give 1.875 device pixels per designed pixel.
                    const double ratio = zoom * deviceRatio;
                    LabelContent content = frameLabelContent(scene.mode, scene.chart, ratio);
                    // Set before labelSizes gets the content, so that the sizes are taken with the
                    // year text in place. The time window enters the test through this text alone,
                    // as a shift of the last row's year.
                    content.year =
                        formatYear(calendarYear(table[kLastShownRow].t, yearOffsetOf(window)), ",");
                    const QSizeF view = viewSizeOf(scene.mode);
                    // Takes the whole range of shown rows, not one row: a single placement has to
                    // hold for the entire animation, or the labels would have to move while it
                    // runs.
                    const LabelPlacement placement =
                        placeLabels(table, scene.mode, kFirstShownRow, kLastShownRow, view,
                                    labelSizes(content));
                    const std::string where = std::string(scene.name) + " window " +
                                              std::to_string(static_cast<int>(window)) + " zoom " +
                                              std::to_string(zoom) + " ratio " +
                                              std::to_string(deviceRatio);
                    // The boxes are dereferenced below, so a missing one has to end the test here.
                    ASSERT_TRUE(placement.legend) << where;
                    ASSERT_TRUE(placement.year) << where;
                    // Of the nine scenes only ellipseCompass and ellipsePaths expect a scale bar;
                    // the six track scenes and ellipseAxes must have none. Comparing has_value()
                    // catches a bar too many as well as a missing one.
                    ASSERT_EQ(placement.scaleBar.has_value(),
                              scene.chart.orbit != OrbitChart::EllipsesWithAxes &&
                                  scene.mode == FrameMode::Ellipse)
                        << where;
                    std::vector<QRectF> boxes = {*placement.legend, *placement.year};
                    if (placement.scaleBar)
                        boxes.push_back(*placement.scaleBar);
                    // Starting j at i + 1 compares each pair once: three boxes give 0-1, 0-2 and
                    // 1-2. Boxes may touch the view's edge or each other, since QRectF counts a
                    // shared edge as contained but not as an intersection.
                    for (std::size_t i = 0; i < boxes.size(); ++i) {
                        EXPECT_TRUE(QRectF(QPointF(0, 0), view).contains(boxes[i]))
                            << where << " box " << describe(boxes[i]);
                        for (std::size_t j = i + 1; j < boxes.size(); ++j)
                            EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                                << where << " boxes " << describe(boxes[i]) << " and "
                                << describe(boxes[j]);
                    }
                    // Both end rows are included. The first covered marker ends the test, leaving
                    // later scenes unchecked, while the box checks above report and go on.
                    for (int row = kFirstShownRow; row <= kLastShownRow; ++row)
                        for (const QRectF& marker : markerBoxes(table[row], scene.mode))
                            for (const QRectF& box : boxes)
                                ASSERT_FALSE(box.intersects(marker))
                                    << where << " row " << row << " marker " << describe(marker)
                                    << " under " << describe(box);
                }
}

// Each mode's legend has the entries it shows: the stars it draws and the
// centre of mass where the chart shows it.
TEST(FrameLabelsTest, LegendListsWhatTheSceneShows) {
    struct Case {
        Scene scene;
        // Compared as a whole vector, so order and number of entries count as well as the wording.
        std::vector<QString> texts;
        // 0 stands for no scale bar, in line with the scenes for which the placement test expects
        // none.
        int scaleBarArcsec;
    };
    // The plain coupled scenes, 1 and 3, are not listed. Scene 7 names the centre of mass and
    // scene 8 does not, although both are drawn with ellipses.
    const std::vector<Case> cases = {
        {kScenes[0], {"Sirius A + B (Schwerpunkt)", "Schwerpunkt"}, 0},
        {kScenes[2], {"Sirius A", "Schwerpunkt"}, 0},
        {kScenes[4], {"Sirius A", "Sirius B"}, 0},
        {kScenes[5], {"Sirius A", "Sirius B", "Schwerpunkt"}, 0},
        {kScenes[6], {"Sirius A", "Sirius B"}, 2},
        {kScenes[7], {"Sirius A", "Sirius B", "Schwerpunkt"}, 2},
        {kScenes[8], {"Sirius A", "Sirius B"}, 0},
    };
    for (const Case& c : cases) {
        const LabelContent content = frameLabelContent(c.scene.mode, c.scene.chart, 1.0);
        std::vector<QString> texts;
        for (const LegendEntry& entry : content.legend)
            texts.push_back(entry.text);
        EXPECT_EQ(texts, c.texts) << c.scene.name;
        EXPECT_EQ(content.scaleBarArcsec, c.scaleBarArcsec) << c.scene.name;
    }
}

// Drawn onto a frame, the labels change only the pixels of their boxes, and
// the legend's markers carry the view's colours.
TEST(FrameLabelsTest, DrawingStaysInsideTheBoxes) {
    const EphemerisTable& table = computedTable();
    for (const double ratio : {1.0, 1.25, 2.0}) {
        // This chart is one for which the placement test demands a scale bar, so the loop below
        // reads all three boxes without asking whether they exist. A chart with axes would need
        // that check.
        LabelContent content =
            frameLabelContent(FrameMode::Ellipse, {{}, OrbitChart::Ellipses}, ratio);
        content.year = QStringLiteral("1862,1");
        const LabelPlacement placement =
            placeLabels(table, FrameMode::Ellipse, kFirstShownRow, kLastShownRow,
                        viewSizeOf(FrameMode::Ellipse), labelSizes(content));
        QImage frame = blankPicture(QSize(kOrbitViewWidth, kOrbitViewHeight), ratio);
        drawFrameLabels(frame, placement, content);
        int blue = 0, red = 0, ink = 0;
        // Runs over device pixels: the frame's width and height are those of the image, larger
        // than the logical view at ratios above 1.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                // Opaque white is the blank ground; whatever differs from it counts as drawn by
                // the labels.
                if (p == 0xffffffff)
                    continue;
                // The pixel's centre in logical units, the units of the boxes: at a ratio of 1.25,
                // x = 10 gives 10.5 / 1.25 = 8.4. A pixel that a box covers only in part therefore
                // counts as inside only if its centre is.
                const QPointF logical((x + 0.5) / ratio, (y + 0.5) / ratio);
                const bool inside = placement.legend->contains(logical) ||
                                    placement.year->contains(logical) ||
                                    placement.scaleBar->contains(logical);
                ASSERT_TRUE(inside) << "ratio " << ratio << " pixel " << x << ", " << y;
                // Only the exact opaque colours count, not the blended pixels of a smoothed edge,
                // so each colour needs at least one fully covered pixel.
                blue += p == 0xff0000ff;
                red += p == 0xffff0000;
                ink += p == 0xff000000;
            }
        EXPECT_GT(blue, 0) << ratio;
        EXPECT_GT(red, 0) << ratio;
        EXPECT_GT(ink, 0) << ratio;
    }
}

} // namespace
} // namespace sirius
