#include "FormFixture.h"

#include <QLineEdit>
#include <numeric>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

// Rows drawn consecutively from `first`, each once.
std::vector<int> rows(int first, int last) {
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

class AnimationTest : public FormTest {};

TEST_F(AnimationTest, StoppShowsTheRowAfterTheLastFrameAndMovesTheBarThere) {
    runUntilRow(50);
    // Frames 1 ... 49 animated; "Stopp" moves the bar, whose change event shows row 50.
    std::vector<int> expected = rows(1, 50);
    EXPECT_EQ(form->drawnRows, expected);
    EXPECT_EQ(state().currentRow, 50);
    EXPECT_EQ(form->timeBar->value(), 50);
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_TRUE(form->earlierWindow->isEnabled());
    EXPECT_TRUE(form->laterWindow->isEnabled());
    EXPECT_TRUE(form->timeBar->hasFocus());
    EXPECT_TRUE(state().stopRequested);
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1899.2")); // T = 4.9
}

TEST_F(AnimationTest, StartDisablesTheTimeControlsWhileItRuns) {
    bool disabledDuringRun = false;
    WhenDuringRun check([this] { return state().currentRow == 5; },
                        [&] {
                            disabledDuringRun =
                                !form->timeBar->isEnabled() && !form->earlierWindow->isEnabled() &&
                                !form->laterWindow->isEnabled() && form->stopButton->isEnabled() &&
                                form->backButton->isEnabled() && form->speedBar->isEnabled();
                        });
    runUntilRow(10);
    EXPECT_TRUE(disabledDuringRun);
}

// "Stopp" and START handled in the same frame step's message processing, the
// START inside the pause of "Stopp", while the time bar already stands at
// currentRow (the last frame step of a pass begun at the bar's row 1504): the
// run goes on, and so the time controls stay disabled and without the focus.
TEST_F(AnimationTest, StoppAndStartInOneFrameStepKeepTheControlsOfTheGoingRun) {
    form->timeBar->setValue(kLastShownRow);
    WhenDuringRun both([this] { return state().currentRow == kLastShownRow; },
                       [this] {
                           QMetaObject::invokeMethod(form->trackStartButton,
                                                     &QAbstractButton::click, Qt::QueuedConnection);
                           click(form->stopButton);
                       });
    bool running = false, controlsDisabled = false, barWithoutFocus = false;
    WhenDuringRun check([&] { return both.fired() && state().currentRow == 20; },
                        [&] {
                            running = !state().stopRequested;
                            controlsDisabled = !form->timeBar->isEnabled() &&
                                               !form->earlierWindow->isEnabled() &&
                                               !form->laterWindow->isEnabled();
                            barWithoutFocus = !form->timeBar->hasFocus();
                            click(form->stopButton);
                        });
    click(form->trackStartButton);
    ASSERT_TRUE(check.fired());
    EXPECT_TRUE(running);
    EXPECT_TRUE(controlsDisabled);
    EXPECT_TRUE(barWithoutFocus);
    EXPECT_TRUE(form->timeBar->isEnabled()); // the last "Stopp" gives them back
    EXPECT_TRUE(form->timeBar->hasFocus());
}

TEST_F(AnimationTest, StartAtTheLastRowDrawsItOnceThenGoesOnFromRowOne) {
    form->timeBar->setValue(1504);
    form->drawnRows.clear();
    runUntilRow(4);
    const std::vector<int> animated(form->drawnRows.begin(), form->drawnRows.begin() + 4);
    EXPECT_EQ(animated, (std::vector<int>{1504, 1, 2, 3}));
}

TEST_F(AnimationTest, PassesEndAtRow1503AndWrapToRowOne) {
    form->timeBar->setValue(1495);
    form->drawnRows.clear();
    int passes = 0;
    WhenDuringRun stop([&] { return state().currentRow == 1 && ++passes == 2; },
                       [this] { click(form->stopButton); });
    // Stops when the second wrap has set currentRow to 1.
    click(form->trackStartButton);
    std::vector<int> expected = rows(1495, 1503);
    const std::vector<int> fullPass = rows(1, 1503);
    expected.insert(expected.end(), fullPass.begin(), fullPass.end());
    ASSERT_GE(form->drawnRows.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), form->drawnRows.begin()));
    EXPECT_EQ(std::count(form->drawnRows.begin(), form->drawnRows.end(), 1504), 0);
}

// A stop during the last frame step of a pass: the bar shows row 1504, yet the
// pass wraps as it ends, and the next START begins at row 1.
TEST_F(AnimationTest, StopInTheLastFrameStepOfAPassIsFollowedByTheWrap) {
    form->timeBar->setValue(1500);
    runUntilRow(1504);
    EXPECT_EQ(form->timeBar->value(), 1504);
    EXPECT_EQ(form->drawnRows.back(), 1504);
    EXPECT_EQ(state().currentRow, 1);
    form->drawnRows.clear();
    runUntilRow(3);
    EXPECT_EQ(form->drawnRows.front(), 1);
}

TEST_F(AnimationTest, ZurueckDuringARunShowsRowOne) {
    form->timeBar->setValue(100);
    form->drawnRows.clear();
    WhenDuringRun back([this] { return state().currentRow == 120; },
                       [this] { click(form->backButton); });
    click(form->trackStartButton);
    EXPECT_EQ(state().currentRow, 1);
    EXPECT_EQ(form->timeBar->value(), 1);
    EXPECT_TRUE(form->timeBar->isEnabled());        // it moved, so it is usable again
    EXPECT_FALSE(form->earlierWindow->isEnabled()); // the time windows keep their state
    EXPECT_EQ(form->drawnRows.back(), 1);
    EXPECT_EQ(*(form->drawnRows.end() - 3), 119); // the last animated frame
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1894.3"));
}

TEST_F(AnimationTest, TimeWindowDuringAnEllipseRunJumpsBackToTheBarsRow) {
    clickRadio(form->ellipseMode);
    form->timeBar->setValue(200);
    form->drawnRows.clear();
    bool windowsEnabledDuringRun = false;
    WhenDuringRun choose([this] { return state().currentRow == 210; },
                         [&] {
                             windowsEnabledDuringRun = form->earlierWindow->isEnabled();
                             clickRadio(form->earlierWindow);
                         });
    click(form->orbitStartButton);
    EXPECT_TRUE(windowsEnabledDuringRun);
    EXPECT_EQ(state().currentRow, 200);
    EXPECT_EQ(form->drawnRows.back(), 200);
    EXPECT_FALSE(form->timeBar->isEnabled());                       // its position did not change
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1763.8")); // 19.9 + 1743.9295
}

TEST_F(AnimationTest, InfoDuringARunLeavesItRunning) {
    WhenDuringRun info([this] { return state().currentRow == 20; },
                       [this] { click(form->infoButton); });
    WhenDuringRun back([this] { return state().currentRow == 40; },
                       [this] { click(form->simulationButton); });
    runUntilRow(60);
    EXPECT_EQ(form->drawnRows, rows(1, 60));
    EXPECT_FALSE(form->preparationScreen->isVisible());
}

TEST_F(AnimationTest, EndeDuringARunEndsItWithoutAnotherFrame) {
    WhenDuringRun ende([this] { return state().currentRow == 20; },
                       [this] { click(form->endButton); });
    click(form->trackStartButton);
    EXPECT_EQ(form->drawnRows, rows(1, 19));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AnimationTest, ClosingTheWindowDuringARunEndsItWithoutAnotherFrame) {
    WhenDuringRun close([this] { return state().currentRow == 20; }, [this] { form->close(); });
    click(form->trackStartButton);
    EXPECT_EQ(form->drawnRows, rows(1, 19));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AnimationTest, SpeedBarSetsThePause) {
    const std::pair<int, int> cases[] = {{10, 1000000}, {7000, 301000}, {10000, 1000}};
    for (const auto& [position, delay] : cases) {
        form->speedBar->setValue(position);
        EXPECT_EQ(state().delayCount, delay) << "position " << position;
    }
}

// START pressed again and again during a run (a held space bar) neither
// nests runs nor makes the animation jump, and one "Stopp" ends it all.
TEST_F(AnimationTest, ManyStartPressesDuringARunKeepOneRun) {
    constexpr int kPresses = 3000;
    int presses = 0;
    bool controlsStayedDisabled = true;
    bool pressesReturnedAtOnce = true; // a run opened inside the run would draw here
    QTimer presser;
    presser.setInterval(0);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        for (int n = 0; n < 10 && presses < kPresses; ++n, ++presses) {
            const std::size_t framesBefore = form->drawnRows.size();
            QTest::keyClick(form->trackStartButton, Qt::Key_Space);
            pressesReturnedAtOnce = pressesReturnedAtOnce && form->drawnRows.size() == framesBefore;
        }
        controlsStayedDisabled = controlsStayedDisabled && !form->timeBar->isEnabled() &&
                                 !form->earlierWindow->isEnabled();
        if (presses == kPresses) {
            presser.stop();
            click(form->stopButton);
        }
    });
    form->trackStartButton->setFocus();
    presser.start();
    click(form->trackStartButton);

    EXPECT_EQ(presses, kPresses);
    EXPECT_TRUE(pressesReturnedAtOnce);
    EXPECT_TRUE(controlsStayedDisabled);
    // Consecutive rows throughout (wrapping after 1503), the stop shown last.
    ASSERT_GE(form->drawnRows.size(), 3u);
    for (std::size_t k = 1; k + 2 < form->drawnRows.size(); ++k) {
        const int prev = form->drawnRows[k - 1];
        ASSERT_EQ(form->drawnRows[k], prev == 1503 ? 1 : prev + 1) << "frame " << k;
    }
    EXPECT_EQ(form->drawnRows.back(), state().currentRow);
    EXPECT_TRUE(state().stopRequested);
}

} // namespace
} // namespace sirius
