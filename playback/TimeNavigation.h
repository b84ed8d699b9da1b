#pragma once

#include "PlaybackWindow.h"

namespace sirius {

// Showing one instant: the current row in the chosen view with its three
// read-outs, the time scroll bar, "Zurück" and the two 150-year time windows.
class TimeNavigation {
public:
    TimeNavigation(PlaybackWindow& window, const PlaybackControls& controls);

    // Stops any animation, moves the time bar to CurrentRow, re-chooses the
    // track chart and draws CurrentRow with its read-outs.
    void showCurrentRow();
    // Year, apparent and true separation of one row.
    void showReadouts(int row);

    void onTimeBarMoved();
    void onBackClicked(); // "Zurück"
    void onEarlierWindowChosen();
    void onLaterWindowChosen();

private:
    void chooseTimeWindow(double yearOffset);

    PlaybackWindow& window_;
    PlaybackControls controls_;
};

} // namespace sirius
