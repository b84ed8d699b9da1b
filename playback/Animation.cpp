#include "Animation.h"

#include "MessagePump.h"
#include "PlaybackState.h"
#include "ScrollPosition.h"
#include "TimeNavigation.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <cmath>

namespace sirius {

Animation::Animation(PlaybackWindow& window, const PlaybackControls& controls,
                     TimeNavigation& navigation)
    : window_(window), controls_(controls), navigation_(navigation) {}

void Animation::BusyDelay() {
    if (DelayCount <= 0)
        return;
    // Volatile input and output: the compiler may neither fold the sine nor
    // drop the loop, so every iteration does its full work.
    volatile long double angle = 0.12382254572549457L; // [rad]
    volatile double result = 0.0;
    for (std::int32_t n = 0; n < DelayCount; ++n) {
        const long double root = std::sqrt(std::fabs(std::sin(static_cast<long double>(angle))));
        result = static_cast<double>(root * root);
    }
    (void)result;
}

void Animation::PlayTrackFrames(int startRow) {
    PlayFrames(startRow);
}

void Animation::PlayOrbitFrames(int startRow) {
    PlayFrames(startRow);
}

// Both views share the frame step: the frame is drawn in the view of the mode
// chosen at that moment, and any change of mode stops the run first.
void Animation::PlayFrames(int startRow) {
    int i = startRow;
    for (;;) {
        window_.DrawRowFrame(i);
        navigation_.ShowReadouts(i);
        i = i + 1;
        CurrentRow = i;
        ProcessMessages();
        BusyDelay();
        if (i > kLastAnimatedRow || StopRequested || restartRequested_)
            break;
    }
    if (i > kLastAnimatedRow)
        CurrentRow = kFirstShownRow;
}

void Animation::RunTrackPlayback() {
    RunPlayback();
}

void Animation::RunOrbitPlayback() {
    RunPlayback();
}

void Animation::RunPlayback() {
    ++activeRuns_;
    mostActiveRuns_ = std::max(mostActiveRuns_, activeRuns_);
    StopRequested = false;
    do {
        restartRequested_ = false;
        PlayFrames(CurrentRow);
        ProcessMessages();
    } while (!StopRequested);
    --activeRuns_;
}

// START pressed while a run is already going (held space bar: about 30 presses
// a second) must not open a run inside the run, one stack level per press,
// until the stack overflows. It asks the active run to begin a new pass from
// CurrentRow instead, which is the row the animation would draw next anyway.
void Animation::Start() {
    if (activeRuns_ > 0) {
        restartRequested_ = true;
        return;
    }
    RunPlayback();
}

void Animation::Button5Click() {
    StopRequested = false;
    controls_.ScrollBar1->setEnabled(false);
    controls_.RadioButton12->setEnabled(false);
    controls_.RadioButton13->setEnabled(false);
    if (window_.TrackModeChosen())
        Start();
}

void Animation::Button3Click() {
    StopRequested = false;
    controls_.ScrollBar1->setEnabled(false); // the time windows stay usable
    if (window_.EllipseModeChosen())
        Start();
}

void Animation::Button1Click() {
    StopRequested = true;
    ProcessMessages();
    controls_.ScrollBar1->setEnabled(true);
    controls_.RadioButton12->setEnabled(true);
    controls_.RadioButton13->setEnabled(true);
    ProcessMessages();
    SetPosition(*controls_.ScrollBar1, CurrentRow);
    controls_.ScrollBar1->setFocus();
}

void Animation::ScrollBar2Change() {
    DelayCount = DelayCountForSpeed(controls_.ScrollBar2->value());
}

} // namespace sirius
