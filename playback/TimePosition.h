#pragma once

#include "EphemerisTable.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sirius {

// The two 150-year time windows: "1744 bis 1894" and "1894 bis 2044".
enum class TimeWindow { Earlier, Later };

// The calendar year of T = 0 in a time window.
double yearOffsetOf(TimeWindow window);

// Where a year is shown: its time window and the time bar's row there.
struct TimePosition {
    TimeWindow window = TimeWindow::Later;
    std::int32_t row = 1;
    friend bool operator==(const TimePosition&, const TimePosition&) = default;
};

// The years one can go to are those the year read-out shows over both time
// windows, 1743.9 to 2044.7 as it rounds them (half up): from 1743.85 on, and
// below 2044.75.
inline constexpr long double kFirstYearShown = 1743.9L;
inline constexpr long double kLastYearShown = 2044.7L;
inline constexpr long double kYearsFrom = 1743.85L;  // the first year shown as 1743.9
inline constexpr long double kYearsBelow = 2044.75L; // the first year shown as 2044.8

// A year typed by a user: digits with an optional decimal comma or point and
// more digits ("1862,1", "1862.1", "1862"), an optional minus sign before
// them, spaces around them. No thousands separators, exponents or other
// characters. Nothing for any other text.
std::optional<long double> readYear(const QString& text);

// Whether the read-out shows `year` within 1743.9 ... 2044.7.
bool yearWithinTable(long double year);

// The time window and row nearest in time to `year` (within the table): the
// row of either window whose year (calendarYear of its T) lies nearest. The
// windows do not overlap; a year in the gap between them belongs to the
// window whose end is nearer. Between two equally near rows the one that
// rounding half to even gives.
TimePosition timePositionOfYear(long double year, const EphemerisTable& table);

// The row of `window` nearest in time to `year`, the window's first or last
// row for a year before or after it.
std::int32_t rowOfYearIn(TimeWindow window, long double year, const EphemerisTable& table);

// The time window whose T = 0 falls on `yearOffset` (yearOffsetOf's inverse).
TimeWindow timeWindowOf(double yearOffset);

} // namespace sirius
