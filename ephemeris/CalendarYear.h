#pragma once

namespace sirius {

// The calendar year of an instant T (years since the periastron at T = 0) in a
// time window whose T = 0 falls on `yearOffset`. Added in extended precision,
// so that the tenth of a year of every row comes out as the table means it.
inline long double calendarYear(double t, double yearOffset) {
    return static_cast<long double>(t) + static_cast<long double>(yearOffset);
}

} // namespace sirius
