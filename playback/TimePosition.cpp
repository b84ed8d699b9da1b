/*
 * Converts between calendar years and table rows in the two time windows. Typed text passes
 * through readYear, and yearWithinTable tells whether the result can be shown. timePositionOfYear
 * then searches both windows with nearestRowIn and takes the closer hit, while rowOfYearIn
 * searches a single given window.
 */
#include "TimePosition.h"

#include "CalendarYear.h"
#include "OrbitConstants.h"
#include "PlaybackState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace sirius {

namespace {

// Years between two stored rows.
constexpr long double kRowInterval = orbit::kTimeStepYears * orbit::kStepsPerRow; // [years]

long double distanceInTime(long double year, const EphemerisTable& table, TimeWindow window,
                           int row) {
    return std::fabs(calendarYear(table[row].t, yearOffsetOf(window)) - year);
}

// The row of one window nearest to `year`, with its distance in years.
struct NearestRow {
    int row;
    long double distance;
};

NearestRow nearestRowIn(TimeWindow window, long double year, const EphemerisTable& table) {
    // The rows stand 0.1 year apart from T = 0 on (row 1 a step after it):
    // the row counted from there, then its neighbours compared by the table's
    // own T, which decides where the first row differs.
    const long double rowsFromStart = (year - yearOffsetOf(window)) / kRowInterval;
    // In the later window 1899.2147 lies 4.9 years after the start, which is 49 intervals and so
    // row 50.
    const long double guess = std::nearbyint(rowsFromStart) + kFirstShownRow;
    // Clamped while still floating-point, because converting a value outside int's range is
    // undefined.
    const int row = static_cast<int>(std::clamp(guess, static_cast<long double>(kFirstShownRow),
                                                static_cast<long double>(kLastShownRow)));
    NearestRow nearest{row, distanceInTime(year, table, window, row)};
    for (const int neighbour : {row - 1, row + 1}) {
        // Keeps the lookup inside the shown rows when the guess is the first or last one.
        if (neighbour < kFirstShownRow || neighbour > kLastShownRow)
            continue;
        const long double distance = distanceInTime(year, table, window, neighbour);
        // Strictly less, so on a tie the guessed row stays.
        if (distance < nearest.distance)
            nearest = {neighbour, distance};
    }
    return nearest;
}

} // namespace

double yearOffsetOf(TimeWindow window) {
    return window == TimeWindow::Earlier ? kYearOffsetEarlierWindow : kYearOffsetLaterWindow;
}

std::optional<long double> readYear(const QString& text) {
    const QString trimmed = text.trimmed();
    std::string number;
    bool digitsBefore = false;
    bool separatorSeen = false;
    // Builds a plain number for from_chars: "1862,1" becomes "1862.1". A separator needs a digit
    // before it and may occur once, so ",5" and "1.862,1" are refused, and a minus counts only as
    // the first character.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= u'0' && c <= u'9') {
            number.push_back(static_cast<char>(c.unicode()));
            digitsBefore = digitsBefore || !separatorSeen;
        } else if ((c == u',' || c == u'.') && !separatorSeen && digitsBefore) {
            number.push_back('.');
            separatorSeen = true;
        } else if (c == u'-' && i == 0) {
            number.push_back('-');
        } else {
            return std::nullopt;
        }
    }
    // Catches empty text and a lone minus sign, which pass the loop.
    if (!digitsBefore)
        return std::nullopt;
    // from_chars reads a full stop whatever the C library's locale says.
    long double year = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), year);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(year))
        return std::nullopt;
    return year;
}

bool yearWithinTable(long double year) {
    return year >= kYearsFrom && year < kYearsBelow;
}

TimePosition timePositionOfYear(long double year, const EphemerisTable& table) {
    const NearestRow earlier = nearestRowIn(TimeWindow::Earlier, year, table);
    const NearestRow later = nearestRowIn(TimeWindow::Later, year, table);
    // A window that does not contain the year offers its end row, whose distance is large: for
    // 1899.2 the earlier window is about five years off and the later one wins. Equal distances go
    // to the earlier window.
    if (earlier.distance <= later.distance)
        return {TimeWindow::Earlier, earlier.row};
    return {TimeWindow::Later, later.row};
}

std::int32_t rowOfYearIn(TimeWindow window, long double year, const EphemerisTable& table) {
    return nearestRowIn(window, year, table).row;
}

TimeWindow timeWindowOf(double yearOffset) {
    // Exact comparison works because the offset is expected to be the constant itself, not a
    // computed value. Any other number gives Later.
    return yearOffset == kYearOffsetEarlierWindow ? TimeWindow::Earlier : TimeWindow::Later;
}

} // namespace sirius
