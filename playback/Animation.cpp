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
                     TimeNavigation& navigation, PlaybackState& state)
    : window_(window), controls_(controls), navigation_(navigation), state_(state) {}

void busyDelay(std::int32_t iterations) {
    if (iterations <= 0)
        return;
    // Volatile input and output: the compiler may neither fold the sine nor
    // drop the loop, so every iteration does its full work.
    volatile long double angle = 0.12382254572549457L; // [rad]
    volatile double result = 0.0;
    for (std::int32_t n = 0; n < iterations; ++n) {
        const long double root = std::sqrt(std::fabs(std::sin(static_cast<long double>(angle))));
        result = static_cast<double>(root * root);
    }
    (void)result;
}

// One pass from startRow up to the last animated row (or just startRow when it
// lies beyond). Both views share the frame step: the frame is drawn in the view
// of the mode chosen at that moment, and any change of mode stops the run first.
void Animation::playFrames(int startRow) {
    int i = startRow;
    for (;;) {
        window_.drawRowFrame(i);
        navigation_.showReadouts(i);
        i = i + 1;
        state_.currentRow = i;
        processMessages();
        busyDelay(state_.delayCount);
        if (i > kLastAnimatedRow || state_.stopRequested || restartRequested_)
            break;
    }
    if (i > kLastAnimatedRow)
        state_.currentRow = kFirstShownRow;
}

// Passes from currentRow until stopRequested; a pass that reaches its end has
// set currentRow back to the first row.
void Animation::runPlayback() {
    running_ = true;
    state_.stopRequested = false;
    do {
        restartRequested_ = false;
        playFrames(state_.currentRow);
        processMessages();
    } while (!state_.stopRequested);
    running_ = false;
}

// START pressed while a run is already going (held space bar: about 30 presses
// a second) must not open a run inside the run, one stack level per press,
// until the stack overflows. It asks the active run to begin a new pass from
// currentRow instead, which is the row the animation would draw next anyway.
void Animation::start() {
    if (running_) {
        restartRequested_ = true;
        return;
    }
    runPlayback();
}

void Animation::onTrackStartClicked() {
    state_.stopRequested = false;
    controls_.timeBar->setEnabled(false);
    controls_.earlierWindow->setEnabled(false);
    controls_.laterWindow->setEnabled(false);
    if (window_.trackModeChosen())
        start();
}

void Animation::onOrbitStartClicked() {
    state_.stopRequested = false;
    controls_.timeBar->setEnabled(false); // the time windows stay usable
    if (window_.ellipseModeChosen())
        start();
}

void Animation::onStopClicked() {
    state_.stopRequested = true;
    processMessages();
    // A START handled in that message processing has asked the run to go on:
    // the time controls stay as START left them, disabled, while it runs.
    if (!state_.stopRequested)
        return;
    controls_.timeBar->setEnabled(true);
    controls_.earlierWindow->setEnabled(true);
    controls_.laterWindow->setEnabled(true);
    processMessages();
    if (!state_.stopRequested)
        return;
    setPosition(*controls_.timeBar, state_.currentRow);
    controls_.timeBar->setFocus();
}

void Animation::onSpeedChanged() {
    state_.delayCount = delayCountForSpeed(controls_.speedBar->value());
}

} // namespace sirius
