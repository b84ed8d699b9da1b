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
    void ShowCurrentRow();
    // Year, apparent and true separation of one row.
    void ShowReadouts(int row);

    void OnTimeBarMoved();
    void OnBackClicked(); // "Zurück"
    void OnEarlierWindowChosen();
    void OnLaterWindowChosen();

private:
    void ChooseTimeWindow(double yearOffset);

    PlaybackWindow& window_;
    PlaybackControls controls_;
};

} // namespace sirius
