// The scene the command line asks for, applied after the start-up through the
// handlers clicks run.

#include "lesson/LessonScene.h"

#include "FormFixture.h"
#include "lesson/GoToYearDialog.h"
#include "lesson/LessonTools.h"
#include "lesson/YearNavigation.h"
#include "window/SkyViewMenu.h"

#include <QLineEdit>
#include <QLocale>

namespace sirius {
namespace {

using testing::RecordingForm;
using testing::waitForStartUp;

// A window made, given `scene` to apply after its start-up, shown and started.
std::unique_ptr<RecordingForm> windowWith(const LessonScene& scene) {
    auto window = std::make_unique<RecordingForm>();
    window->lessonTools->applySceneAfterStartUp(scene);
    window->show();
    EXPECT_TRUE(waitForStartUp(*window));
    QApplication::processEvents(); // the scene comes right after the start-up
    return window;
}

void clickRadio(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// What the user sees and what the next frame depends on.
struct WindowState {
    QStringList checkedButtons;
    int currentRow = 0;
    int timeBarPosition = 0;
    QString year;
    QString trackChart;
    QString orbitChart;
    bool preparationShown = true;
    bool separationsShown = false;
    QImage trackFrame;
    QImage orbitFrame;
    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(const MainWindow& window) {
    WindowState state;
    for (const QRadioButton* button : window.findChildren<QRadioButton*>())
        if (button->isChecked())
            state.checkedButtons << button->objectName();
    state.checkedButtons.sort();
    state.currentRow = window.playbackState().currentRow;
    state.timeBarPosition = window.timeBar->value();
    state.year = window.yearReadout->text();
    state.trackChart = window.currentTrackChart->objectName();
    state.orbitChart = window.currentOrbitChart->objectName();
    state.preparationShown = window.preparationScreen->isVisible();
    state.separationsShown = window.separationsPanel->isVisible();
    state.trackFrame = window.skyViews().trackBuffer()->copy();
    state.orbitFrame = window.skyViews().orbitBuffer()->copy();
    return state;
}

class LessonSceneTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// sirius-system --mode coupled --stars ab --chart centre --year 1862.1 --skip-info
// leaves the window as the clicks do.
TEST_F(LessonSceneTest, TheSceneIsWhatTheClicksGive) {
    const LessonScene scene{.mode = SceneMode::Coupled,
                            .stars = SceneStars::SiriusAB,
                            .chart = SceneChart::Centre,
                            .year = 1862.1L,
                            .skipInfo = true};
    const std::unique_ptr<RecordingForm> fromScene = windowWith(scene);

    const std::unique_ptr<RecordingForm> clicked = windowWith({});
    clickRadio(clicked->coupledMode);
    clickRadio(clicked->siriusAAndB);
    clickRadio(clicked->trackWithCentreOfMass);
    QTest::keyClick(clicked.get(), Qt::Key_G, Qt::ControlModifier);
    GoToYearDialog* dialog = clicked->lessonTools->yearNavigation->dialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->yearEdit(), QStringLiteral("1862.1"));
    QTest::keyClick(dialog->yearEdit(), Qt::Key_Return);
    QTest::mouseClick(clicked->simulationButton, Qt::LeftButton);
    QApplication::processEvents();

    const WindowState expected = stateOf(*clicked);
    EXPECT_EQ(stateOf(*fromScene), expected);
    EXPECT_EQ(fromScene->drawnRows, clicked->drawnRows);
    // And it is the scene asked for.
    EXPECT_EQ(expected.year, QStringLiteral("1862.1"));
    EXPECT_EQ(expected.trackChart, QStringLiteral("Image2")); // both paths and the centre
    EXPECT_FALSE(expected.preparationShown);
    EXPECT_TRUE(expected.separationsShown);
    EXPECT_TRUE(expected.checkedButtons.contains(QStringLiteral("RadioButton12"))); // 1744 bis 1894
}

struct SceneCase {
    const char* name;
    LessonScene scene;
    std::vector<const char*> checked; // besides the buttons checked at start
    const char* trackChart;
    const char* orbitChart;
    const char* year;
    bool preparationShown;
};

// Each option checks its button, whose handler chooses the chart.
TEST_F(LessonSceneTest, EachOptionChecksItsButton) {
    const SceneCase cases[] = {
        {"proper motion in 2000",
         {.mode = SceneMode::ProperMotion, .year = 2000.0L},
         {"RadioButton11", "RadioButton13"},
         "Image6",
         "Image5", // the empty image until the ellipse mode is chosen
         "2000.0",
         true},
        {"Sirius A with its path",
         {.mode = SceneMode::Coupled, .stars = SceneStars::SiriusA, .chart = SceneChart::Paths},
         {"RadioButton7", "RadioButton9", "RadioButton2"},
         "Image7",
         "Image5",
         "1894.3",
         true},
        {"both stars without paths, shown at once",
         {.mode = SceneMode::Coupled,
          .stars = SceneStars::SiriusAB,
          .chart = SceneChart::Plain,
          .skipInfo = true},
         {"RadioButton7", "RadioButton10", "RadioButton1"},
         "Image6",
         "Image5", // the empty image until the ellipse mode is chosen
         "1894.3",
         false},
        {"ellipses with axes in 1750",
         {.mode = SceneMode::Ellipse, .chart = SceneChart::Axes, .year = 1750.0L},
         {"RadioButton8", "RadioButton6", "RadioButton12"},
         "Image6",
         "Image4",
         "1750.0",
         true},
        {"ellipses with paths",
         {.mode = SceneMode::Ellipse, .chart = SceneChart::Paths},
         {"RadioButton8", "RadioButton5"},
         "Image6",
         "Image3",
         "1894.3",
         true},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<RecordingForm> window = windowWith(c.scene);
        const WindowState state = stateOf(*window);
        for (const char* button : c.checked)
            EXPECT_TRUE(state.checkedButtons.contains(QLatin1String(button))) << button;
        EXPECT_EQ(state.trackChart, QLatin1String(c.trackChart));
        EXPECT_EQ(state.orbitChart, QLatin1String(c.orbitChart));
        EXPECT_EQ(state.year, QLatin1String(c.year));
        EXPECT_EQ(state.preparationShown, c.preparationShown);
    }
}

// The page --export-pdf writes shows the scene the window would show after
// the same options: mode, the chart of the mode's view, row, time window and
// labels ("Beschriftung", which --labels checks).
TEST_F(LessonSceneTest, ThePrintedSceneIsTheWindowsScene) {
    const LessonScene scenes[] = {
        {},
        {.mode = SceneMode::ProperMotion, .year = 2000.0L, .labels = true},
        {.mode = SceneMode::Coupled, .stars = SceneStars::SiriusA, .chart = SceneChart::Paths},
        {.mode = SceneMode::Coupled, .stars = SceneStars::SiriusAB, .chart = SceneChart::Plain},
        {.mode = SceneMode::Coupled,
         .stars = SceneStars::SiriusAB,
         .chart = SceneChart::Centre,
         .year = 1862.1L,
         .labels = true},
        {.mode = SceneMode::Ellipse, .chart = SceneChart::Axes, .year = 1750.0L},
        {.mode = SceneMode::Ellipse, .chart = SceneChart::Paths, .labels = true},
        {.mode = SceneMode::Ellipse},
    };
    for (const LessonScene& scene : scenes) {
        const std::unique_ptr<RecordingForm> window = windowWith(scene);
        const FrameOnShow shown = window->shownFrame();
        const SkyScene printed = skySceneOf(scene, window->ephemeris());
        SCOPED_TRACE(window->yearReadout->text().toStdString());
        EXPECT_EQ(printed.mode, shown.mode);
        if (shown.mode == FrameMode::Ellipse)
            EXPECT_EQ(printed.charts.orbit, shown.chart.orbit);
        else
            EXPECT_EQ(printed.charts.track, shown.chart.track);
        EXPECT_EQ(printed.row, shown.row);
        EXPECT_EQ(printed.yearOffset, shown.yearOffset);
        EXPECT_EQ(printed.labels, shown.labels);
        EXPECT_EQ(window->labelsShown(), scene.labels);
    }
}

} // namespace
} // namespace sirius
