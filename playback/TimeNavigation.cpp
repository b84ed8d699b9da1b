#include "TimeNavigation.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "ScrollPosition.h"

#include <QLineEdit>
#include <QScrollBar>

namespace sirius {

TimeNavigation::TimeNavigation(PlaybackWindow& window, const PlaybackControls& controls,
                               PlaybackState& state, const EphemerisTable& table)
    : window_(window), controls_(controls), state_(state), table_(table) {}

void TimeNavigation::showCurrentRow() {
    state_.stopRequested = true;
    // A running animation advances currentRow without moving the bar; catching
    // up runs onTimeBarMoved once, nested, which finds the bar in place and
    // goes no deeper.
    setPosition(*controls_.timeBar, state_.currentRow);
    const int row = state_.currentRow;
    window_.selectTrackBackground();
    window_.drawRowFrame(row);
    showReadouts(row);
}

void TimeNavigation::showReadouts(int row) {
    const EphemerisRow& r = table_[row];
    controls_.yearReadout->setText(formatYear(calendarYear(r.t, state_.yearOffset)));
    controls_.apparentSeparationReadout->setText(formatSeparation(r.apparentSeparation));
    controls_.trueSeparationReadout->setText(formatSeparation(r.trueSeparation));
    if (rowObserver_ != nullptr)
        rowObserver_->rowShown(row, state_.yearOffset);
}

void TimeNavigation::onTimeBarMoved() {
    state_.currentRow = controls_.timeBar->value();
    showCurrentRow();
}

void TimeNavigation::onBackClicked() {
    state_.stopRequested = true;
    window_.drawRowFrame(kFirstShownRow); // on the chart selected at the moment
    showReadouts(kFirstShownRow);
    setPosition(*controls_.timeBar, kFirstShownRow);
    state_.currentRow = kFirstShownRow;
}

void TimeNavigation::onEarlierWindowChosen() {
    chooseTimeWindow(kYearOffsetEarlierWindow);
}

void TimeNavigation::onLaterWindowChosen() {
    chooseTimeWindow(kYearOffsetLaterWindow);
}

// Both windows show the same rows; only the year differs. The row comes from
// the time bar, which no animation moves.
void TimeNavigation::chooseTimeWindow(double yearOffset) {
    state_.yearOffset = yearOffset;
    state_.currentRow = controls_.timeBar->value();
    showCurrentRow();
}

} // namespace sirius
