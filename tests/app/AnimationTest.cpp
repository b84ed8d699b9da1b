/*
 * Drives the form's animation through its controls and checks which rows are drawn, in what order,
 * and what state remains. Clicking a start button blocks until the run has ended, so whatever must
 * happen in between is set up beforehand as a WhenDuringRun with a condition and an action. Drawn
 * rows collect in form->drawnRows; moving the time bar draws as well, so tests that position it
 * first and compare the list from its beginning clear the list before starting.
 */
#include "FormFixture.h"

#include <QLineEdit>
#include <numeric>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

// Rows drawn consecutively from `first`, each once.
std::vector<int> Rows(int first, int last) {
    // Both ends count, so Rows(1495, 1503) has 9 entries. A `last` below first - 1 would wrap to a
    // huge unsigned size.
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

class AnimationTest : public FormTest {};

TEST_F(AnimationTest, StoppShowsTheRowAfterTheLastFrameAndMovesTheBarThere) {
    RunUntilRow(50);
    // Frames 1 ... 49 animated; "Stopp" moves the bar, whose change event shows row 50.
    std::vector<int> expected = Rows(1, 50);
    EXPECT_EQ(form->drawnRows, expected);
    EXPECT_EQ(CurrentRow, 50);
    EXPECT_EQ(form->ScrollBar1->value(), 50);
    EXPECT_TRUE(form->ScrollBar1->isEnabled());
    EXPECT_TRUE(form->RadioButton12->isEnabled());
    EXPECT_TRUE(form->RadioButton13->isEnabled());
    EXPECT_TRUE(form->ScrollBar1->hasFocus());
    EXPECT_TRUE(StopRequested);
    // 1894.3147 + 4.9 = 1899.2147, shown with one decimal.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1899.2")); // T = 4.9
}

TEST_F(AnimationTest, StartDisablesTheTimeControlsWhileItRuns) {
    // Starts as false so that the test also fails if the check does not run at all. The state has
    // to be sampled during the run, since the stop enables these controls again.
    bool disabledDuringRun = false;
    WhenDuringRun check([] { return CurrentRow == 5; },
                        [&] {
                            disabledDuringRun =
                                !form->ScrollBar1->isEnabled() &&
                                !form->RadioButton12->isEnabled() &&
                                !form->RadioButton13->isEnabled() && form->Button1->isEnabled() &&
                                form->Button7->isEnabled() && form->ScrollBar2->isEnabled();
                        });
    RunUntilRow(10);
    EXPECT_TRUE(disabledDuringRun);
}

TEST_F(AnimationTest, StartAtTheLastRowDrawsItOnceThenGoesOnFromRowOne) {
    form->ScrollBar1->setValue(1504);
    form->drawnRows.clear();
    RunUntilRow(4);
    // Leaves out what follows the four animated frames, because the stop itself draws row 4.
    const std::vector<int> animated(form->drawnRows.begin(), form->drawnRows.begin() + 4);
    EXPECT_EQ(animated, (std::vector<int>{1504, 1, 2, 3}));
}

TEST_F(AnimationTest, PassesEndAtRow1503AndWrapToRowOne) {
    form->ScrollBar1->setValue(1495);
    form->drawnRows.clear();
    int passes = 0;
    // The && short-circuits, so passes grows only when the condition finds row 1. The first time
    // is the wrap after the short pass from 1495, the second the wrap after a full pass.
    WhenDuringRun stop([&] { return CurrentRow == 1 && ++passes == 2; },
                       [this] { Click(form->Button1); });
    // Stops when the second wrap has set CurrentRow to 1.
    Click(form->Button5);
    std::vector<int> expected = Rows(1495, 1503);
    const std::vector<int> fullPass = Rows(1, 1503);
    expected.insert(expected.end(), fullPass.begin(), fullPass.end());
    // Must abort the test on failure: std::equal below would otherwise read past the end of
    // drawnRows.
    ASSERT_GE(form->drawnRows.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), form->drawnRows.begin()));
    // Row 1504 can be reached with the bar, but an animation pass wraps before drawing it.
    EXPECT_EQ(std::count(form->drawnRows.begin(), form->drawnRows.end(), 1504), 0);
}

// A stop during the last frame step of a pass: the bar shows row 1504, yet the
// pass wraps as it ends, and the next START begins at row 1.
TEST_F(AnimationTest, StopInTheLastFrameStepOfAPassIsFollowedByTheWrap) {
    // Leaves four frames, 1500 to 1503, before the row counter stands at 1504 and the stop comes.
    form->ScrollBar1->setValue(1500);
    RunUntilRow(1504);
    EXPECT_EQ(form->ScrollBar1->value(), 1504);
    EXPECT_EQ(form->drawnRows.back(), 1504);
    EXPECT_EQ(CurrentRow, 1);
    form->drawnRows.clear();
    RunUntilRow(3);
    // The bar was left at 1504, so this shows that a start takes its row from CurrentRow and not
    // from the bar.
    EXPECT_EQ(form->drawnRows.front(), 1);
}

TEST_F(AnimationTest, ZurueckDuringARunShowsRowOne) {
    form->ScrollBar1->setValue(100);
    form->drawnRows.clear();
    WhenDuringRun back([] { return CurrentRow == 120; }, [this] { Click(form->Button7); });
    Click(form->Button5);
    EXPECT_EQ(CurrentRow, 1);
    EXPECT_EQ(form->ScrollBar1->value(), 1);
    EXPECT_TRUE(form->ScrollBar1->isEnabled());     // it moved, so it is usable again
    EXPECT_FALSE(form->RadioButton12->isEnabled()); // the time windows keep their state
    EXPECT_EQ(form->drawnRows.back(), 1);
    // "Zurück" draws row 1 itself, and moving the bar from 100 to 1 draws it again through the
    // change handler. The last two entries are therefore both 1, and the animated frame is third
    // from the end.
    EXPECT_EQ(*(form->drawnRows.end() - 3), 119); // the last animated frame
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1894.3"));
}

TEST_F(AnimationTest, TimeWindowDuringAnEllipseRunJumpsBackToTheBarsRow) {
    ClickRadio(form->RadioButton8);
    form->ScrollBar1->setValue(200);
    form->drawnRows.clear();
    bool windowsEnabledDuringRun = false;
    // The run has moved on to 210 while the bar still stands at 200; the handler takes its row
    // from the bar, hence the jump back.
    WhenDuringRun choose([] { return CurrentRow == 210; },
                         [&] {
                             windowsEnabledDuringRun = form->RadioButton12->isEnabled();
                             ClickRadio(form->RadioButton12);
                         });
    Click(form->Button3);
    EXPECT_TRUE(windowsEnabledDuringRun);
    EXPECT_EQ(CurrentRow, 200);
    EXPECT_EQ(form->drawnRows.back(), 200);
    EXPECT_FALSE(form->ScrollBar1->isEnabled());              // its position did not change
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1763.8")); // 19.9 + 1743.9295
}

TEST_F(AnimationTest, InfoDuringARunLeavesItRunning) {
    WhenDuringRun info([] { return CurrentRow == 20; }, [this] { Click(form->Button4); });
    WhenDuringRun back([] { return CurrentRow == 40; }, [this] { Click(form->Button6); });
    RunUntilRow(60);
    // No gap and no repeat at 20 or 40: opening and closing the panel neither stops the run nor
    // draws a row. Row 60 comes from the stop.
    EXPECT_EQ(form->drawnRows, Rows(1, 60));
    EXPECT_FALSE(form->Panel10->isVisible());
}

TEST_F(AnimationTest, EndeDuringARunEndsItWithoutAnotherFrame) {
    WhenDuringRun ende([] { return CurrentRow == 20; }, [this] { Click(form->Button2); });
    Click(form->Button5);
    // When CurrentRow reaches 20, row 19 is the last one drawn. Unlike "Stopp", ending the program
    // does not show the current row.
    EXPECT_EQ(form->drawnRows, Rows(1, 19));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->animation().ActiveRuns(), 0);
}

TEST_F(AnimationTest, ClosingTheWindowDuringARunEndsItWithoutAnotherFrame) {
    WhenDuringRun close([] { return CurrentRow == 20; }, [this] { form->close(); });
    Click(form->Button5);
    EXPECT_EQ(form->drawnRows, Rows(1, 19));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AnimationTest, SpeedBarSetsThePause) {
    // The delay is (10010 - position) * 100, so 7000 gives 3010 * 100 = 301000. Going to 10 first
    // makes 7000, the bar's initial position, a real change; a QScrollBar does not signal a value
    // it already has.
    const std::pair<int, int> cases[] = {{10, 1000000}, {7000, 301000}, {10000, 1000}};
    for (const auto& [position, delay] : cases) {
        form->ScrollBar2->setValue(position);
        EXPECT_EQ(DelayCount, delay) << "position " << position;
    }
}

// START pressed again and again during a run (a held space bar) neither
// nests runs nor makes the animation jump, and one "Stopp" ends it all.
TEST_F(AnimationTest, ManyStartPressesDuringARunKeepOneRun) {
    constexpr int kPresses = 3000;
    int presses = 0;
    bool controlsStayedDisabled = true;
    QTimer presser;
    // A zero interval lets the timer fire whenever the run processes events, so the presses arrive
    // nested inside the run.
    presser.setInterval(0);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        for (int n = 0; n < 10 && presses < kPresses; ++n, ++presses)
            QTest::keyClick(form->Button5, Qt::Key_Space);
        controlsStayedDisabled = controlsStayedDisabled && !form->ScrollBar1->isEnabled() &&
                                 !form->RadioButton12->isEnabled();
        // The loop above stops exactly at kPresses, so this is met once; stopping the timer first
        // keeps further presses from following the "Stopp".
        if (presses == kPresses) {
            presser.stop();
            Click(form->Button1);
        }
    });
    form->Button5->setFocus();
    // Has to come before the click, which does not return until the run is over.
    presser.start();
    Click(form->Button5);

    EXPECT_EQ(presses, kPresses);
    // The highest number of runs active at once; a nested start would have raised it to 2.
    EXPECT_EQ(form->animation().MostActiveRuns(), 1);
    EXPECT_EQ(form->animation().ActiveRuns(), 0);
    EXPECT_TRUE(controlsStayedDisabled);
    // Consecutive rows throughout (wrapping after 1503), the stop shown last.
    ASSERT_GE(form->drawnRows.size(), 3u);
    // The first entry serves only as a predecessor, and the last two stay outside the check
    // because of the stop. Adding 2 to k avoids subtracting from an unsigned size.
    for (std::size_t k = 1; k + 2 < form->drawnRows.size(); ++k) {
        const int prev = form->drawnRows[k - 1];
        ASSERT_EQ(form->drawnRows[k], prev == 1503 ? 1 : prev + 1) << "frame " << k;
    }
    EXPECT_EQ(form->drawnRows.back(), CurrentRow);
    EXPECT_TRUE(StopRequested);
}

} // namespace
} // namespace sirius
