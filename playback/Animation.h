#pragma once

#include "PlaybackWindow.h"

namespace sirius {

class TimeNavigation;

// The pause after a frame: DelayCount iterations of fixed floating-point work.
void busyDelay();

// The animation: START runs passes over the table inside its click handler,
// drawing a frame per row, letting the window handle pending input after each
// frame and pausing for DelayCount iterations, until something sets
// StopRequested. No timers and no threads: other controls work because their
// handlers run nested inside the frame step's message processing.
class Animation {
public:
    Animation(PlaybackWindow& window, const PlaybackControls& controls, TimeNavigation& navigation);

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
    bool running_ = false;
    bool restartRequested_ = false;
};

} // namespace sirius
