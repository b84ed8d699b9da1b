/*
 * Clicks the form's radio buttons and run button and checks what follows: which controls are
 * hidden, which rows are drawn and which image each chart pointer refers to. Enter brings the form
 * into one of four states, and a table lists what must show in each. For a click in the middle of
 * a run, a WhenDuringRun object pairs a condition on CurrentRow with an action and has to exist
 * before the run starts. Results are read from the form and from CurrentRow and StopRequested,
 * which the tests share with the program.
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

// The numeric value picks the column of Visibility::shown, so both orders must stay the same:
// CoupledAB is 2 and reads the third entry.
enum class State { ProperMotion, CoupledA, CoupledAB, Ellipse };

// Which controls each state shows; a control missing from a row keeps
// whatever state it had (it lies on a hidden panel).
struct Visibility {
    // Object name for findChild; it must match a child widget of the form, because the result is
    // used without a check.
    const char* control;
    std::optional<bool> shown[4]; // proper-motion, coupled A, coupled A + B, ellipse
};

// An empty optional differs from false: the check skips an empty entry, while false demands that
// the control is hidden.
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
    // The coupled states take two clicks, first the mode and then the star choice, whose buttons
    // the proper-motion mode hides.
    void Enter(State state) {
        switch (state) {
        case State::ProperMotion:
            ClickRadio(form->RadioButton11);
            break;
        case State::CoupledA:
            ClickRadio(form->RadioButton7);
            ClickRadio(form->RadioButton9);
            break;
        case State::CoupledAB:
            ClickRadio(form->RadioButton7);
            ClickRadio(form->RadioButton10);
            break;
        case State::Ellipse:
            ClickRadio(form->RadioButton8);
            break;
        }
    }
    // isHidden looks at the control's own flag. isVisible would also be false for a control that
    // is switched on but lies on a hidden panel.
    bool Shown(const char* name) {
        return !form->findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
    }
};

TEST_F(ModeSwitchingTest, EachStateShowsItsPanelsAndButtons) {
    // Each state comes up twice. The ellipse is entered from coupled A + B and from proper motion,
    // and proper motion from both coupled states, so a control left over from the previous state
    // shows up.
    const State order[] = {State::CoupledAB,    State::Ellipse,     State::CoupledA,
                           State::ProperMotion, State::Ellipse,     State::CoupledA,
                           State::CoupledAB,    State::ProperMotion};
    for (const State state : order) {
        Enter(state);
        const int column = static_cast<int>(state);
        for (const Visibility& v : kStateTable) {
            if (v.shown[column]) {
                EXPECT_EQ(Shown(v.control), *v.shown[column])
                    << v.control << " in state " << column;
            }
        }
        // Exactly one of each pair that shares a place.
        EXPECT_NE(Shown("Panel1"), Shown("Panel2"));
        EXPECT_NE(Shown("Panel3"), Shown("Panel5"));
        EXPECT_NE(Shown("Button3"), Shown("Button5"));
    }
}

TEST_F(ModeSwitchingTest, FramesAreDrawnInTheViewOfTheMode) {
    Enter(State::Ellipse);
    EXPECT_EQ(form->PaintBox1->FramesShown(), 1);
    EXPECT_EQ(form->Image5, form->Image8);
    const int trackFrames = form->PaintBox2->FramesShown();
    Enter(State::CoupledAB);
    EXPECT_EQ(form->PaintBox2->FramesShown(), trackFrames + 2); // mode, then star choice
    EXPECT_EQ(form->ChosenFrameMode(), FrameMode::CoupledSiriusAB);
}

TEST_F(ModeSwitchingTest, ModeButtonDuringARunStopsItAndShowsTheNextRow) {
    // The checks follow the click on Button5 directly, with the run already over, so the mode
    // change has to be arranged beforehand.
    WhenDuringRun change([] { return CurrentRow == 30; },
                         [this] { ClickRadio(form->RadioButton8); });
    Click(form->Button5);
    EXPECT_TRUE(StopRequested);
    EXPECT_EQ(CurrentRow, 30);
    EXPECT_EQ(form->drawnRows.back(), 30);
    EXPECT_EQ(form->ScrollBar1->value(), 30);
    EXPECT_TRUE(form->ScrollBar1->isEnabled());
    EXPECT_FALSE(form->RadioButton12->isEnabled()); // until "Stopp"
    EXPECT_TRUE(form->Panel2->isVisible());
}

TEST_F(ModeSwitchingTest, StarButtonDuringARunStopsIt) {
    Enter(State::CoupledA);
    form->drawnRows.clear();
    WhenDuringRun change([] { return CurrentRow == 25; },
                         [this] { ClickRadio(form->RadioButton10); });
    Click(form->Button5);
    EXPECT_EQ(CurrentRow, 25);
    EXPECT_EQ(form->drawnRows.back(), 25);
    EXPECT_EQ(form->ScrollBar1->value(), 25);
    EXPECT_TRUE(form->ScrollBar1->isEnabled());
    EXPECT_TRUE(form->Panel7->isVisible());
}

TEST_F(ModeSwitchingTest, ChartOptionsSpareARunAndRedrawWhileStopped) {
    Enter(State::CoupledAB);
    form->drawnRows.clear();
    WhenDuringRun option([] { return CurrentRow == 10; },
                         [this] { ClickRadio(form->RadioButton2); });
    RunUntilRow(40);
    // Rows 1 to 40, each drawn once and in order: a stop would cut the list short, and a redraw at
    // row 10 would repeat that row.
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(form->drawnRows, expected); // no extra frame, no stop
    EXPECT_EQ(form->Image9, form->Image1);

    form->drawnRows.clear();
    ClickRadio(form->RadioButton3);
    EXPECT_EQ(form->drawnRows, std::vector<int>{40});
    EXPECT_EQ(form->Image9, form->Image2);
}

TEST_F(ModeSwitchingTest, ProperMotionModeResetsTheCurveOption) {
    Enter(State::CoupledAB);
    ClickRadio(form->RadioButton2);
    EXPECT_EQ(form->Image9, form->Image1);
    Enter(State::ProperMotion);
    EXPECT_TRUE(form->RadioButton1->isChecked());
    Enter(State::CoupledAB);
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_EQ(form->Image9, form->Image6);
    // Coupled, ellipse, coupled: the curve option stays.
    ClickRadio(form->RadioButton3);
    Enter(State::Ellipse);
    // Only the mode button is clicked, so the star choice and the curve option must have survived
    // the ellipse mode on their own.
    ClickRadio(form->RadioButton7);
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->Image9, form->Image2);
}

TEST_F(ModeSwitchingTest, SiriusAAfterCentreOfMassKeepsTheHiddenOption) {
    Enter(State::CoupledAB);
    ClickRadio(form->RadioButton3);
    EXPECT_EQ(form->Image9, form->Image2);
    ClickRadio(form->RadioButton9);
    EXPECT_TRUE(form->RadioButton3->isHidden());
    EXPECT_TRUE(form->RadioButton3->isChecked());
    // The star choice outranks the option here: RadioButton3 stays checked, yet the chart is
    // Image7 and not Image2.
    EXPECT_EQ(form->Image9, form->Image7);
}

TEST_F(ModeSwitchingTest, ClickOnTheCheckedButtonChangesNothing) {
    WhenDuringRun again([] { return CurrentRow == 10; },
                        [this] {
                            // Neither click may stop the run or add a frame; either would break
                            // the list of rows 1 to 20.
                            ClickRadio(form->RadioButton11);
                            ClickRadio(form->RadioButton13);
                        });
    RunUntilRow(20);
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(form->drawnRows, expected);
}

// A star button clicked while the ellipse mode's handler lets pending input
// run (its panel is still up then) must not leave the ellipse mode without
// its separation read-outs.
TEST_F(ModeSwitchingTest, StarClickQueuedBehindTheEllipseModeKeepsTheSeparations) {
    Enter(State::CoupledAB);
    // Posted before the ellipse click, so the call waits in the queue until that click's handler
    // processes events. A direct call would change the star before the mode switch and miss the
    // overlap.
    QMetaObject::invokeMethod(
        form.get(), [this] { ClickRadio(form->RadioButton9); }, Qt::QueuedConnection);
    ClickRadio(form->RadioButton8);
    EXPECT_TRUE(form->RadioButton8->isChecked());
    EXPECT_TRUE(form->RadioButton9->isChecked()); // the star click did take effect
    EXPECT_TRUE(form->Panel7->isVisible());
    EXPECT_TRUE(form->Panel2->isVisible());
}

TEST_F(ModeSwitchingTest, OrbitChartFollowsTheChartOptions) {
    Enter(State::Ellipse);
    // RadioButton4 comes last because Image8 is already the chart on entering the ellipse mode;
    // placed first, its click would have no change to show.
    const std::pair<QAbstractButton*, ImageControl*> cases[] = {
        {form->RadioButton5, form->Image3},
        {form->RadioButton6, form->Image4},
        {form->RadioButton4, form->Image8},
    };
    for (const auto& [button, chart] : cases) {
        const int frames = form->PaintBox1->FramesShown();
        ClickRadio(button);
        EXPECT_EQ(form->Image5, chart);
        EXPECT_EQ(form->PaintBox1->FramesShown(), frames + 1);
    }
}

} // namespace
} // namespace sirius
