#pragma once

#include "PlaybackState.h"
#include "PlaybackWindow.h"

#include <cstdint>

namespace sirius {

class TimeNavigation;

// The pause after a frame: `iterations` times a fixed piece of floating-point
// work; nothing for a count of zero or less.
void busyDelay(std::int32_t iterations);

// The animation: START runs passes over the table inside its click handler,
// drawing a frame per row, letting the window handle pending input after each
// frame and pausing for the state's delayCount iterations, until something sets
// stopRequested. No timers and no threads: other controls work because their
// handlers run nested inside the frame step's message processing.
class Animation {
public:
    // `state` is the window's, shared with its time navigation.
    Animation(PlaybackWindow& window, const PlaybackControls& controls, TimeNavigation& navigation,
              PlaybackState& state);

    void onTrackStartClicked(); // START in the proper-motion and coupled modes
    void onOrbitStartClicked(); // START in the ellipse mode
    void onStopClicked();       // "Stopp"
    void onSpeedChanged();

private:
    void start();
    void runPlayback();
    void playFrames(int startRow);

    PlaybackWindow& window_;
    PlaybackControls controls_;
    TimeNavigation& navigation_;
    PlaybackState& state_;
    bool running_ = false;
    bool restartRequested_ = false;
};

} // namespace sirius
