#include "OrbitEvents.h"

#include "CalendarYear.h"
#include "ComputedTable.h"
#include "OrbitConstants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sirius {
namespace {

using testing::computedTable;

// The rows the time bar reaches.
constexpr RowRange kShownRows{1, 1504};
constexpr double kLaterWindow = 1894.3147; // calendar year of T = 0

std::string yearText(int row, double yearOffset) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f",
                  static_cast<double>(calendarYear(computedTable()[row].t, yearOffset)));
    return text;
}

// Each turn is the row nearest to its instant k P (periastron) or (k + 1/2) P
// (apastron), P = 50.1284 years, the table's rows lying 0.1 year apart.
void expectNearestRows(const std::vector<int>& rows, double firstPhase) {
    const double period = static_cast<double>(orbit::kPeriodYears);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double instant = (firstPhase + static_cast<double>(k)) * period;
        EXPECT_LE(std::abs(computedTable()[rows[k]].t - instant), 0.05)
            << "turn " << k << " at row " << rows[k];
    }
}

TEST(OrbitEventsTest, PeriastraEvery50Point1284YearsFrom1894Point3) {
    const std::vector<int> periastra = findPeriastra(computedTable(), kShownRows);
    ASSERT_EQ(periastra.size(), 3u);
    expectNearestRows(periastra, 0.0);
    EXPECT_EQ(yearText(periastra[0], kLaterWindow), "1894.3");
    EXPECT_EQ(yearText(periastra[1], kLaterWindow), "1944.4");
    EXPECT_EQ(yearText(periastra[2], kLaterWindow), "1994.6");
}

TEST(OrbitEventsTest, ApastraHalfAPeriodLater) {
    const std::vector<int> apastra = findApastra(computedTable(), kShownRows);
    ASSERT_EQ(apastra.size(), 3u);
    expectNearestRows(apastra, 0.5);
    EXPECT_EQ(yearText(apastra[0], kLaterWindow), "1919.4");
    EXPECT_EQ(yearText(apastra[2], kLaterWindow), "2019.6");
}

// The rows of the turns and the separations there: a (1 - e) and a (1 + e)
// of the relative orbit (7.4957″, e = 0.5914).
TEST(OrbitEventsTest, TurnsAtTheirRowsAndSeparations) {
    const EphemerisTable& table = computedTable();
    const std::vector<int> periastra = findPeriastra(table, kShownRows);
    const std::vector<int> apastra = findApastra(table, kShownRows);
    EXPECT_EQ(periastra, (std::vector<int>{1, 502, 1004}));
    EXPECT_EQ(apastra, (std::vector<int>{252, 753, 1254}));
    for (const int row : periastra)
        EXPECT_NEAR(table[row].trueSeparation, 3.0626, 5e-4) << row;
    for (const int row : apastra)
        EXPECT_NEAR(table[row].trueSeparation, 11.9288, 5e-4) << row;
}

// A range's ends are judged with the rows beyond them: a slope cut off by
// the range is no turn; the last computed row, with nothing after it, never is.
TEST(OrbitEventsTest, TheEndsOfARangeCountOnlyWhereTheSeparationTurns) {
    struct Case {
        const char* name;
        RowRange rows;
        std::vector<int> periastra;
        std::vector<int> apastra;
    } const cases[] = {
        {"ending on the periastron's row", {900, 1004}, {1004}, {}},
        {"ending just before it, still falling", {900, 1003}, {}, {}},
        {"starting just after one, rising", {503, 700}, {}, {}},
        {"one row, an apastron", {753, 753}, {}, {753}},
        {"up to the last computed row", {1400, 1531}, {1505}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findPeriastra(computedTable(), c.rows), c.periastra) << c.name;
        EXPECT_EQ(findApastra(computedTable(), c.rows), c.apastra) << c.name;
    }
}

// A made-up table: where two rows share the extreme value, the turn is found
// once, at the first of them; the first row, rising after it, is a minimum.
TEST(OrbitEventsTest, AFlatTurnIsFoundOnceAtItsFirstRow) {
    auto table = std::make_unique<EphemerisTable>();
    const double separations[] = {2, 3, 4, 4, 3, 2, 2, 3};
    for (int n = 1; n <= EphemerisTable::kLastFilledRow; ++n)
        (*table)[n].trueSeparation = n <= 8 ? separations[n - 1] : n - 5; // rising on
    EXPECT_EQ(findPeriastra(*table, {1, 20}), (std::vector<int>{1, 6}));
    EXPECT_EQ(findApastra(*table, {1, 20}), std::vector<int>{3});
}

// The widest and the closest apparent separation of the pair as the table
// has them: about 11.33″ and 2.54″; in the later window the closest falls in
// 1943.2.
TEST(OrbitEventsTest, SmallestAndLargestApparentSeparation) {
    const EphemerisTable& table = computedTable();
    const int smallest = findSmallestApparentSeparation(table, kShownRows);
    const int largest = findLargestApparentSeparation(table, kShownRows);
    EXPECT_NEAR(table[smallest].apparentSeparation, 2.5427, 5e-4);
    EXPECT_NEAR(table[largest].apparentSeparation, 11.3335, 5e-4);
    EXPECT_EQ(smallest, 490);
    EXPECT_EQ(largest, 1287);
    EXPECT_EQ(yearText(smallest, kLaterWindow), "1943.2");
    EXPECT_EQ(yearText(largest, kLaterWindow), "2022.9");
    for (int n = kShownRows.first; n <= kShownRows.last; ++n) {
        ASSERT_GE(table[n].apparentSeparation, table[smallest].apparentSeparation) << n;
        ASSERT_LE(table[n].apparentSeparation, table[largest].apparentSeparation) << n;
    }
    // Within one revolution, that revolution's own.
    const int laterSmallest = findSmallestApparentSeparation(table, {900, 1100});
    EXPECT_EQ(yearText(laterSmallest, kLaterWindow), "1993.3");
}

} // namespace
} // namespace sirius
