#pragma once

#include "EphemerisTable.h"
#include "PlaybackState.h"
#include "PlaybackWindow.h"

namespace sirius {

// Showing one instant: the current row in the chosen view with its three
// read-outs, the time scroll bar, "Zurück" and the two 150-year time windows.
class TimeNavigation {
public:
    // `state` is the window's, shared with its animation; the read-outs come
    // from `table`.
    TimeNavigation(PlaybackWindow& window, const PlaybackControls& controls, PlaybackState& state,
                   const EphemerisTable& table);

    // Stops any animation, moves the time bar to currentRow, re-chooses the
    // track chart and draws currentRow with its read-outs.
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
    PlaybackState& state_;
    const EphemerisTable& table_;
};

} // namespace sirius
