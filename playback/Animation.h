#pragma once

#include "PlaybackWindow.h"

namespace sirius {

class TimeNavigation;

// The animation: START runs passes over the table inside its click handler,
// drawing a frame per row, letting the window handle pending input after each
// frame and pausing for DelayCount iterations, until something sets
// StopRequested. No timers and no threads: other controls work because their
// handlers run nested inside the frame step's message processing.
class Animation {
public:
    Animation(PlaybackWindow& window, const PlaybackControls& controls, TimeNavigation& navigation);

    // The pause after a frame: DelayCount iterations of fixed floating-point work.
    void BusyDelay();

    // One pass from startRow up to row 1503 (or just startRow when it lies beyond).
    void PlayTrackFrames(int startRow);
    void PlayOrbitFrames(int startRow);
    // Passes from CurrentRow until StopRequested.
    void RunTrackPlayback();
    void RunOrbitPlayback();

    void Button5Click();     // START in the proper-motion and coupled modes
    void Button3Click();     // START in the ellipse mode
    void Button1Click();     // "Stopp"
    void ScrollBar2Change(); // speed

    // How many runs are active at once (0 or 1), and the most there ever were.
    int ActiveRuns() const { return activeRuns_; }
    int MostActiveRuns() const { return mostActiveRuns_; }

private:
    void PlayFrames(int startRow);
    void RunPlayback();
    void Start();

    PlaybackWindow& window_;
    PlaybackControls controls_;
    TimeNavigation& navigation_;
    int activeRuns_ = 0;
    int mostActiveRuns_ = 0;
    bool restartRequested_ = false;
};

} // namespace sirius
