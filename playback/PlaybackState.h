#pragma once

#include <cstdint>

namespace sirius {

// The first and last row an animation pass draws, and the time bar's range.
constexpr std::int32_t kFirstShownRow = 1;
constexpr std::int32_t kLastAnimatedRow = 1503;
constexpr std::int32_t kLastShownRow = 1504;

// Calendar years of T = 0 in the two time windows: the periastron of 1994.5715
// minus two, or minus five, periods of 50.1284 years.
constexpr double kYearOffsetLaterWindow = 1894.3147;   // "1894 bis 2044"
constexpr double kYearOffsetEarlierWindow = 1743.9295; // "1744 bis 1894"

// The speed bar's range and its position at start.
constexpr int kSlowestSpeed = 10;
constexpr int kFastestSpeed = 10000;
constexpr int kInitialSpeed = 7000;

// delayCount for a position of the speed bar: from 1,000,000 iterations at the
// slowest speed down to 1,000 at the fastest.
constexpr std::int32_t delayCountForSpeed(int speedPosition) {
    return (kFastestSpeed + 10 - speedPosition) * 100;
}

// The few values through which the window's handlers cooperate with a running
// animation. The window owns one and hands it to its time navigation and its
// animation; everything runs on the one user-interface thread, and handlers
// that run nested in a pass's message processing see and change the same
// values (docs/ARCHITECTURE.md).
struct PlaybackState {
    // The row with which the next animation pass begins; while stopped, the
    // row on show.
    std::int32_t currentRow = kFirstShownRow;
    // True while no animation is to go on; a running pass ends after its
    // current frame step.
    bool stopRequested = false;
    // Iterations of busyDelay after each frame: delayCountForSpeed(speed bar).
    std::int32_t delayCount = 0;
    // Calendar year of T = 0 in the chosen time window.
    double yearOffset = kYearOffsetLaterWindow;
};

} // namespace sirius
