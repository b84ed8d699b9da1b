#pragma once

#include "EphemerisTable.h"
#include "PlaybackState.h"
#include "PlaybackWindow.h"
#include "RowObserver.h"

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
    // Year, apparent and true separation of one row; then tells the row
    // observer, if there is one.
    void showReadouts(int row);
    // The one observer told of each row shown, or none (nullptr): without
    // one, showing a row costs nothing more.
    void setRowObserver(RowObserver* observer) { rowObserver_ = observer; }
    RowObserver* rowObserver() const { return rowObserver_; }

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
    RowObserver* rowObserver_ = nullptr;
};

} // namespace sirius
