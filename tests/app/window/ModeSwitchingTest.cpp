/*
 * Clicks the form's mode, star and chart buttons and checks which controls are up, which chart is
 * current and which rows are drawn, both at rest and during an animation. A table with one column
 * per state holds the expected visibility, and enter() reaches a state by clicks alone. For a
 * click during a run, a WhenDuringRun object with a condition and an action is set up before the
 * run starts. Drawn rows and frame counts add up over a test, so where earlier clicks have already
 * drawn, the list is cleared or the count noted before the step being measured.
 */
#include "FormFixture.h"
#include "controls/ImageControl.h"
#include "controls/Panel.h"

#include <QLabel>
#include <numeric>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

// The value of each enumerator is its column in kStateTable, so a new or moved state needs the
// same change in every row there.
enum class State { ProperMotion, CoupledA, CoupledAB, Ellipse };

// Which controls each state shows; a control missing from a row keeps
// whatever state it had (it lies on a hidden panel).
struct Visibility {
    // Qt object name, looked up with findChild; it has to match a widget of the form, since
    // shown() uses the result directly.
    const char* control;
    // A row with fewer than four entries still compiles: the rest stay empty, and those states go
    // unchecked.
    std::optional<bool> shown[4]; // proper-motion, coupled A, coupled A + B, ellipse
};

// Not the same as false: false demands a hidden control, while an empty cell is skipped.
const std::optional<bool> kAsBefore = std::nullopt;

// clang-format off
const Visibility kStateTable[] = {
    {"Panel1", {true, true, true, false}},
    {"Panel2", {false, false, false, true}},
    {"Panel5", {true, true, true, false}},
    {"Panel6", {true, true, true, kAsBefore}},
    {"Label7", {false, true, true, kAsBefore}},
    {"RadioButton1", {false, true, true, kAsBefore}},
    {"RadioButton2", {false, true, true, kAsBefore}},
    {"RadioButton3", {false, false, true, kAsBefore}},
    {"RadioButton9", {false, true, true, kAsBefore}},
    {"RadioButton10", {false, true, true, kAsBefore}},
    {"Panel3", {false, false, false, true}},
    {"RadioButton4", {kAsBefore, kAsBefore, kAsBefore, true}},
    {"RadioButton5", {kAsBefore, kAsBefore, kAsBefore, true}},
    {"RadioButton6", {kAsBefore, kAsBefore, kAsBefore, true}},
    {"Panel7", {false, false, true, true}},
    {"Button5", {true, true, true, false}},
    {"Button3", {false, false, false, true}},
};
// clang-format on

class ModeSwitchingTest : public FormTest {
protected:
    // The coupled states take two clicks, the mode first and then the stars, and each click that
    // changes something may draw a frame. Whoever counts frames after enter() has to allow for
    // both.
    void enter(State state) {
        switch (state) {
        case State::ProperMotion:
            clickRadio(form->properMotionMode);
            break;
        case State::CoupledA:
            clickRadio(form->coupledMode);
            clickRadio(form->siriusAOnly);
            break;
        case State::CoupledAB:
            clickRadio(form->coupledMode);
            clickRadio(form->siriusAAndB);
            break;
        case State::Ellipse:
            clickRadio(form->ellipseMode);
            break;
        }
    }
    // isHidden() looks at the control's own flag. isVisible() would also be false for a control
    // that is merely on a hidden panel, and could not tell the two cases apart.
    bool shown(const char* name) {
        return !form->findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
    }
};

TEST_F(ModeSwitchingTest, EachStateShowsItsPanelsAndButtons) {
    // Each state comes up twice. The ellipse state is entered once from CoupledAB and once from
    // ProperMotion, so a control left over from either would show.
    const State order[] = {State::CoupledAB,    State::Ellipse,     State::CoupledA,
                           State::ProperMotion, State::Ellipse,     State::CoupledA,
                           State::CoupledAB,    State::ProperMotion};
    for (const State state : order) {
        enter(state);
        const int column = static_cast<int>(state);
        for (const Visibility& v : kStateTable) {
            // Asks whether the cell holds an expectation, not whether it is true; a cell with
            // false is still compared.
            if (v.shown[column]) {
                EXPECT_EQ(shown(v.control), *v.shown[column])
                    << v.control << " in state " << column;
            }
        }
        // Exactly one of each pair that shares a place.
        EXPECT_NE(shown("Panel1"), shown("Panel2"));
        EXPECT_NE(shown("Panel3"), shown("Panel5"));
        EXPECT_NE(shown("Button3"), shown("Button5"));
    }
}

TEST_F(ModeSwitchingTest, FramesAreDrawnInTheViewOfTheMode) {
    enter(State::Ellipse);
    EXPECT_EQ(form->orbitPaintBox->framesShown(), 1);
    EXPECT_EQ(form->currentOrbitChart, form->compassOnlyChart);
    // Noted rather than assumed to be zero, because the track view can have shown frames before
    // this point.
    const int trackFrames = form->trackPaintBox->framesShown();
    enter(State::CoupledAB);
    EXPECT_EQ(form->trackPaintBox->framesShown(), trackFrames + 2); // mode, then star choice
    EXPECT_EQ(form->chosenFrameMode(), FrameMode::CoupledSiriusAB);
}

TEST_F(ModeSwitchingTest, ModeButtonDuringARunStopsItAndShowsTheNextRow) {
    WhenDuringRun change([this] { return state().currentRow == 30; },
                         [this] { clickRadio(form->ellipseMode); });
    // Returns only when the run is over, as the animation runs inside the button's handler. The
    // watcher therefore has to exist before this click, and the checks below see the stopped form.
    click(form->trackStartButton);
    EXPECT_TRUE(state().stopRequested);
    // The run ends on the row at which the mode was clicked: counter, last drawn row and time bar
    // all agree on 30, with no further step.
    EXPECT_EQ(state().currentRow, 30);
    EXPECT_EQ(form->drawnRows.back(), 30);
    EXPECT_EQ(form->timeBar->value(), 30);
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_FALSE(form->earlierWindow->isEnabled()); // until "Stopp"
    EXPECT_TRUE(form->orbitView->isVisible());
}

TEST_F(ModeSwitchingTest, StarButtonDuringARunStopsIt) {
    enter(State::CoupledA);
    // Entering the state has drawn frames of its own, which are dropped here.
    form->drawnRows.clear();
    WhenDuringRun change([this] { return state().currentRow == 25; },
                         [this] { clickRadio(form->siriusAAndB); });
    click(form->trackStartButton);
    EXPECT_EQ(state().currentRow, 25);
    EXPECT_EQ(form->drawnRows.back(), 25);
    EXPECT_EQ(form->timeBar->value(), 25);
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_TRUE(form->separationsPanel->isVisible());
}

TEST_F(ModeSwitchingTest, ChartOptionsSpareARunAndRedrawWhileStopped) {
    enter(State::CoupledAB);
    form->drawnRows.clear();
    WhenDuringRun option([this] { return state().currentRow == 10; },
                         [this] { clickRadio(form->trackWithPaths); });
    runUntilRow(40);
    // Rows 1 to 40, once each. A redraw caused by the option at row 10 would put a second 10 into
    // the list, and a stop would cut it short.
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(form->drawnRows, expected); // no extra frame, no stop
    EXPECT_EQ(form->currentTrackChart, form->bothPathsChart);

    form->drawnRows.clear();
    clickRadio(form->trackWithCentreOfMass);
    // At rest the same kind of click draws the current row once more, which is still 40 from the
    // run.
    EXPECT_EQ(form->drawnRows, std::vector<int>{40});
    EXPECT_EQ(form->currentTrackChart, form->bothPathsAndCentreChart);
}

TEST_F(ModeSwitchingTest, ProperMotionModeResetsTheCurveOption) {
    enter(State::CoupledAB);
    clickRadio(form->trackWithPaths);
    EXPECT_EQ(form->currentTrackChart, form->bothPathsChart);
    enter(State::ProperMotion);
    EXPECT_TRUE(form->trackWithoutPaths->isChecked());
    enter(State::CoupledAB);
    EXPECT_TRUE(form->trackWithoutPaths->isChecked());
    EXPECT_EQ(form->currentTrackChart, form->centreLineChart);
    // Coupled, ellipse, coupled: the curve option stays.
    clickRadio(form->trackWithCentreOfMass);
    enter(State::Ellipse);
    // Only the mode is clicked, not the stars, so the chart with both paths also shows that the
    // choice of Sirius A + B outlasted the ellipse mode.
    clickRadio(form->coupledMode);
    EXPECT_TRUE(form->trackWithCentreOfMass->isChecked());
    EXPECT_EQ(form->currentTrackChart, form->bothPathsAndCentreChart);
}

TEST_F(ModeSwitchingTest, SiriusAAfterCentreOfMassKeepsTheHiddenOption) {
    enter(State::CoupledAB);
    clickRadio(form->trackWithCentreOfMass);
    EXPECT_EQ(form->currentTrackChart, form->bothPathsAndCentreChart);
    clickRadio(form->siriusAOnly);
    EXPECT_TRUE(form->trackWithCentreOfMass->isHidden());
    // Hidden but still checked, so the option alone does not determine the chart: with Sirius A
    // only, the same option leads to the chart of that star's path.
    EXPECT_TRUE(form->trackWithCentreOfMass->isChecked());
    EXPECT_EQ(form->currentTrackChart, form->siriusAPathChart);
}

TEST_F(ModeSwitchingTest, ClickOnTheCheckedButtonChangesNothing) {
    // Both buttons are already checked when the form starts. A handler that acted anyway would
    // stop the run or draw row 10 twice, and the list of rows 1 to 20 would not match.
    WhenDuringRun again([this] { return state().currentRow == 10; },
                        [this] {
                            clickRadio(form->properMotionMode);
                            clickRadio(form->laterWindow);
                        });
    runUntilRow(20);
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(form->drawnRows, expected);
}

// A star button clicked while the ellipse mode's handler lets pending input
// run (its panel is still up then) must not leave the ellipse mode without
// its separation read-outs.
TEST_F(ModeSwitchingTest, StarClickQueuedBehindTheEllipseModeKeepsTheSeparations) {
    enter(State::CoupledAB);
    // Posted, not called: the star click waits until events are next processed, which happens
    // within the ellipse click below. A direct call would finish before the mode changes and miss
    // the case.
    QMetaObject::invokeMethod(
        form.get(), [this] { clickRadio(form->siriusAOnly); }, Qt::QueuedConnection);
    clickRadio(form->ellipseMode);
    EXPECT_TRUE(form->ellipseMode->isChecked());
    EXPECT_TRUE(form->siriusAOnly->isChecked()); // the star click did take effect
    EXPECT_TRUE(form->separationsPanel->isVisible());
    EXPECT_TRUE(form->orbitView->isVisible());
}

TEST_F(ModeSwitchingTest, OrbitChartFollowsTheChartOptions) {
    enter(State::Ellipse);
    // The chart without paths comes last because the ellipse mode starts with it. As the first
    // case its button would already be checked, and the click would add no frame.
    const std::pair<QAbstractButton*, ImageControl*> cases[] = {
        {form->orbitWithPaths, form->ellipsesChart},
        {form->orbitWithAxes, form->ellipsesWithAxesChart},
        {form->orbitWithoutPaths, form->compassOnlyChart},
    };
    for (const auto& [button, chart] : cases) {
        // Taken anew for each button, so every click has to show exactly one frame by itself.
        const int frames = form->orbitPaintBox->framesShown();
        clickRadio(button);
        EXPECT_EQ(form->currentOrbitChart, chart);
        EXPECT_EQ(form->orbitPaintBox->framesShown(), frames + 1);
    }
}

} // namespace
} // namespace sirius
