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

void TimeNavigation::ShowCurrentRow() {
    StopRequested = true;
    // A running animation advances CurrentRow without moving the bar; catching
    // up runs OnTimeBarMoved once, nested, which finds the bar in place and
    // goes no deeper.
    SetPosition(*controls_.timeBar, CurrentRow);
    const int row = CurrentRow;
    window_.SelectTrackBackground();
    window_.DrawRowFrame(row);
    ShowReadouts(row);
}

void TimeNavigation::ShowReadouts(int row) {
    const TEphemerisRow& r = Ephemeris[row];
    controls_.yearReadout->setText(FormatYear(CalendarYear(r.T, YearOffset)));
    controls_.apparentSeparationReadout->setText(FormatSeparation(r.SepApparent));
    controls_.trueSeparationReadout->setText(FormatSeparation(r.SepTrue));
}

void TimeNavigation::OnTimeBarMoved() {
    CurrentRow = controls_.timeBar->value();
    ShowCurrentRow();
}

void TimeNavigation::OnBackClicked() {
    StopRequested = true;
    window_.DrawRowFrame(kFirstShownRow); // on the chart selected at the moment
    ShowReadouts(kFirstShownRow);
    SetPosition(*controls_.timeBar, kFirstShownRow);
    CurrentRow = kFirstShownRow;
}

void TimeNavigation::OnEarlierWindowChosen() {
    ChooseTimeWindow(kYearOffsetEarlierWindow);
}

void TimeNavigation::OnLaterWindowChosen() {
    ChooseTimeWindow(kYearOffsetLaterWindow);
}

// Both windows show the same rows; only the year differs. The row comes from
// the time bar, which no animation moves.
void TimeNavigation::ChooseTimeWindow(double yearOffset) {
    YearOffset = yearOffset;
    CurrentRow = controls_.timeBar->value();
    ShowCurrentRow();
}

} // namespace sirius
