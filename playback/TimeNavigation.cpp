#include "TimeNavigation.h"

#include "CalendarYear.h"
#include "EphemerisTable.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"
#include "ScrollPosition.h"

#include <QLineEdit>
#include <QScrollBar>

namespace sirius {

TimeNavigation::TimeNavigation(PlaybackWindow& window, const PlaybackControls& controls)
    : window_(window), controls_(controls) {}

void TimeNavigation::showCurrentRow() {
    stopRequested = true;
    // A running animation advances CurrentRow without moving the bar; catching
    // up runs OnTimeBarMoved once, nested, which finds the bar in place and
    // goes no deeper.
    setPosition(*controls_.timeBar, currentRow);
    const int row = currentRow;
    window_.selectTrackBackground();
    window_.drawRowFrame(row);
    showReadouts(row);
}

void TimeNavigation::showReadouts(int row) {
    const EphemerisRow& r = ephemeris[row];
    controls_.yearReadout->setText(formatYear(calendarYear(r.t, yearOffset)));
    controls_.apparentSeparationReadout->setText(formatSeparation(r.apparentSeparation));
    controls_.trueSeparationReadout->setText(formatSeparation(r.trueSeparation));
}

void TimeNavigation::onTimeBarMoved() {
    currentRow = controls_.timeBar->value();
    showCurrentRow();
}

void TimeNavigation::onBackClicked() {
    stopRequested = true;
    window_.drawRowFrame(kFirstShownRow); // on the chart selected at the moment
    showReadouts(kFirstShownRow);
    setPosition(*controls_.timeBar, kFirstShownRow);
    currentRow = kFirstShownRow;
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
    sirius::yearOffset = yearOffset;
    currentRow = controls_.timeBar->value();
    showCurrentRow();
}

} // namespace sirius
