#include "TimeNavigation.h"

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
    // up runs ScrollBar1Change once, nested, which finds the bar in place and
    // goes no deeper.
    SetPosition(*controls_.ScrollBar1, CurrentRow);
    const int row = CurrentRow;
    window_.SelectTrackBackground();
    window_.DrawRowFrame(row);
    ShowReadouts(row);
}

void TimeNavigation::ShowReadouts(int row) {
    const TEphemerisRow& r = Ephemeris[row];
    const long double year = static_cast<long double>(r.T) + static_cast<long double>(YearOffset);
    controls_.Edit1->setText(FormatYear(year));
    controls_.Edit2->setText(FormatSeparation(r.SepApparent));
    controls_.Edit3->setText(FormatSeparation(r.SepTrue));
}

void TimeNavigation::ScrollBar1Change() {
    CurrentRow = controls_.ScrollBar1->value();
    ShowCurrentRow();
}

void TimeNavigation::Button7Click() {
    StopRequested = true;
    window_.DrawRowFrame(kFirstShownRow); // on the chart selected at the moment
    ShowReadouts(kFirstShownRow);
    SetPosition(*controls_.ScrollBar1, kFirstShownRow);
    CurrentRow = kFirstShownRow;
}

void TimeNavigation::RadioButton12Click() {
    ChooseTimeWindow(kYearOffsetEarlierWindow);
}

void TimeNavigation::RadioButton13Click() {
    ChooseTimeWindow(kYearOffsetLaterWindow);
}

// Both windows show the same rows; only the year differs. The row comes from
// the time bar, which no animation moves.
void TimeNavigation::ChooseTimeWindow(double yearOffset) {
    YearOffset = yearOffset;
    CurrentRow = controls_.ScrollBar1->value();
    ShowCurrentRow();
}

} // namespace sirius
