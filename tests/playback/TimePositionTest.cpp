#include "TimePosition.h"

#include "CalendarYear.h"
#include "ComputedTable.h"
#include "PlaybackState.h"

#include <gtest/gtest.h>
#include <optional>

namespace sirius {

std::ostream& operator<<(std::ostream& out, const TimePosition& p) {
    return out << (p.window == TimeWindow::Earlier ? "earlier" : "later") << " window, row "
               << p.row;
}

namespace {

using testing::computedTable;

// What a user types into "Gehe zu Jahr" or after --year.
TEST(TimePositionTest, ReadsYearsWithACommaOrAPoint) {
    const std::pair<const char*, std::optional<long double>> cases[] = {
        {"1862,1", 1862.1L},
        {"1862.1", 1862.1L},
        {"  1862,1 ", 1862.1L},
        {"1862", 1862.0L},
        {"1862,", 1862.0L},
        {"2044,74", 2044.74L},
        {"-12", -12.0L}, // a number, refused for its range
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1862a", std::nullopt},
        {"1862,1,2", std::nullopt},
        {"1.862,1", std::nullopt}, // thousands separators
        {"1,862.1", std::nullopt},
        {"1 862", std::nullopt},
        {",5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x7C0", std::nullopt},
        {"+1862", std::nullopt},
        {"--1862", std::nullopt},
        {"1862-", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"\u0661\u0668\u0666\u0662", std::nullopt}, // Arabic-Indic digits
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<long double> year = readYear(QString::fromUtf8(text));
        ASSERT_EQ(year.has_value(), expected.has_value()) << '"' << text << '"';
        if (year)
            EXPECT_EQ(*year, *expected) << '"' << text << '"';
    }
}

// The read-out shows 1743.9 to 2044.7 and rounds half up: a typed year is
// taken when the read-out would show it within that range.
TEST(TimePositionTest, TakesTheYearsTheReadoutShows) {
    const std::pair<const char*, bool> cases[] = {
        {"1743,9", true},    {"1743,85", true},  {"1743,8499", false}, {"1743,8", false},
        {"1743", false},     {"1894,25", true},  {"2044,7", true},     {"2044,74", true},
        {"2044,7499", true}, {"2044,75", false}, {"2045", false},      {"-12", false},
    };
    for (const auto& [text, within] : cases) {
        const std::optional<long double> year = readYear(QString::fromLatin1(text));
        ASSERT_TRUE(year.has_value()) << text;
        EXPECT_EQ(yearWithinTable(*year), within) << text;
    }
}

// Rows are 0.1 year apart from T = 0 (row 1 at T = 0.0001); the windows start
// at 1743.9295 and 1894.3147. The earlier one ends at 1894.2295 (row 1504),
// the later one begins at 1894.3148 (row 1).
TEST(TimePositionTest, NearestRowInTheWindowThatHoldsTheYear) {
    const std::pair<long double, TimePosition> cases[] = {
        {1743.85L, {TimeWindow::Earlier, 1}},
        {1743.9L, {TimeWindow::Earlier, 1}},
        {1744.0L, {TimeWindow::Earlier, 2}},
        {1844.0L, {TimeWindow::Earlier, 1002}},  // 1843.9295 and 1844.0295
        {1862.1L, {TimeWindow::Earlier, 1183}},  // 1862.1295
        {1894.2L, {TimeWindow::Earlier, 1504}},  // 1894.2295
        {1894.25L, {TimeWindow::Earlier, 1504}}, // in the gap, 0.0205 from its end
        {1894.27L, {TimeWindow::Earlier, 1504}}, // 0.0405 against 0.0448
        {1894.28L, {TimeWindow::Later, 1}},      // 0.0495 against 0.0348
        {1894.3L, {TimeWindow::Later, 1}},       // 1894.3148
        // Midway between rows 1 and 2 counted from T = 0, but row 1 stands a
        // step later: it is the nearer one.
        {1894.36473L, {TimeWindow::Later, 1}},
        {1944.4L, {TimeWindow::Later, 502}},  // 1944.4147
        {1994.6L, {TimeWindow::Later, 1004}}, // 1994.6147
        {2044.6L, {TimeWindow::Later, 1504}}, // 2044.6147, the last row
        {2044.74L, {TimeWindow::Later, 1504}},
    };
    for (const auto& [year, expected] : cases)
        EXPECT_EQ(timePositionOfYear(year, computedTable()), expected) << static_cast<double>(year);
}

// Every row of both windows, at its own year, is found again.
TEST(TimePositionTest, EveryRowIsFoundAtItsYear) {
    const EphemerisTable& table = computedTable();
    for (const TimeWindow window : {TimeWindow::Earlier, TimeWindow::Later})
        for (int row = kFirstShownRow; row <= kLastShownRow; ++row) {
            const TimePosition expected{window, row};
            ASSERT_EQ(timePositionOfYear(calendarYear(table[row].t, yearOffsetOf(window)), table),
                      expected);
        }
}

} // namespace
} // namespace sirius
