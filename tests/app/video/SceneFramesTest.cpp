// Frames drawn without a window against the window's own: for a few scenes,
// rows and ratios, the picture of SceneFrames is the window's view buffer,
// byte for byte.

#include "SceneFrames.h"

#include "FormFixture.h"
#include "TimePosition.h"
#include "lesson/LessonScene.h"
#include "lesson/LessonTools.h"
#include "video/ExportCommands.h"
#include "window/SkyViewMenu.h"
#include "window/WindowZoom.h"

#include <cstring>
#include <ostream>

namespace sirius {
namespace {

using testing::FormTest;

struct SceneCase {
    const char* name;
    LessonScene scene;
    double zoom; // the window's, on a screen of one device pixel per pixel
};
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

const SceneCase kSceneCases[] = {
    {"ProperMotion1", {.mode = SceneMode::ProperMotion, .year = 1900.0L}, 1.0},
    {"CoupledAPaths125",
     {.mode = SceneMode::Coupled,
      .stars = SceneStars::SiriusA,
      .chart = SceneChart::Paths,
      .year = 1862.1L},
     1.25},
    {"CoupledABCentre2",
     {.mode = SceneMode::Coupled,
      .stars = SceneStars::SiriusAB,
      .chart = SceneChart::Centre,
      .year = 2020.0L},
     2.0},
    {"CoupledABPlain125",
     {.mode = SceneMode::Coupled,
      .stars = SceneStars::SiriusAB,
      .chart = SceneChart::Plain,
      .year = 1790.3L},
     1.25},
    {"EllipseAxes1", {.mode = SceneMode::Ellipse, .chart = SceneChart::Axes, .year = 1994.6L}, 1.0},
    {"EllipsePaths2",
     {.mode = SceneMode::Ellipse, .chart = SceneChart::Paths, .year = 1844.0L},
     2.0},
    {"EllipsePlain125",
     {.mode = SceneMode::Ellipse, .chart = SceneChart::Plain, .year = 1950.5L},
     1.25},
};

class SceneFramesTest : public FormTest, public ::testing::WithParamInterface<SceneCase> {};

bool sameBytes(const QImage& a, const QImage& b) {
    return a.format() == b.format() && a.size() == b.size() &&
           a.devicePixelRatio() == b.devicePixelRatio() && a.sizeInBytes() == b.sizeInBytes() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) ==
               0;
}

TEST_P(SceneFramesTest, DrawTheFrameTheWindowShows) {
    const SceneCase& c = GetParam();
    form->zoom().setFactor(c.zoom);
    form->lessonTools->applyScene(c.scene);
    const FrameOnShow shown = form->shownFrame();
    ASSERT_NE(shown.picture, nullptr);
    // The command line's scene is the window's.
    EXPECT_EQ(frameSceneOf(c.scene), form->chosenScene());
    EXPECT_EQ(shown.row, timePositionOfYear(*c.scene.year, form->ephemeris()).row);

    SceneFrames frames(form->ephemeris(), form->chosenScene(), form->drawingRatio());
    const QImage& drawn = frames.draw(shown.row);
    EXPECT_EQ(frames.deviceSize(), shown.picture->size());
    EXPECT_TRUE(sameBytes(drawn, *shown.picture))
        << "ratio " << form->drawingRatio() << ", row " << shown.row;
    // Another row in between changes nothing of the next one.
    frames.draw(shown.row > 700 ? shown.row - 600 : shown.row + 600);
    EXPECT_TRUE(sameBytes(frames.draw(shown.row), *shown.picture));
    // And the command line's picture is the same.
    EXPECT_TRUE(sameBytes(
        scenePicture(form->ephemeris(), c.scene, c.zoom).convertToFormat(shown.picture->format()),
        *shown.picture));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneFramesTest, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sirius
