#include "OrbitEvents.h"

#include "ComputedTable.h"
#include "OrbitConstants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sirius {
namespace {

using testing::computedTable;

// The rows the time bar shows, in either time window.
constexpr RowRange kShownRows{1, 1504};
constexpr long double kHalfRow = 0.05L; // [years]

// Periastra of the model: T = 0 and every period after it; apastra half a
// period later. The table has each at its nearest row, within half a row
// (0.1 year apart): in the later window 1894.3, 1944.4 and 1994.6
// (1894.3147 + k 50.1284 = 1894.3147, 1944.4431, 1994.5715).
TEST(OrbitEventsTest, ApsidesAreTheTablesRowsNearestToEachPeriod) {
    const EphemerisTable& table = computedTable();
    const std::vector<int> periastra = periastronRows(table, kShownRows);
    const std::vector<int> apastra = apastronRows(table, kShownRows);
    EXPECT_EQ(periastra, (std::vector<int>{1, 502, 1004}));
    EXPECT_EQ(apastra, (std::vector<int>{252, 753, 1254}));
    for (std::size_t k = 0; k < periastra.size(); ++k) {
        EXPECT_NEAR(table[periastra[k]].t, k * orbit::kPeriodYears, kHalfRow) << "periastron " << k;
        EXPECT_NEAR(table[apastra[k]].t, (k + 0.5L) * orbit::kPeriodYears, kHalfRow)
            << "apastron " << k;
        // a (1 - e) and a (1 + e) of the relative orbit, 7.4957"
        EXPECT_NEAR(table[periastra[k]].trueSeparation, 3.0626, 5e-4);
        EXPECT_NEAR(table[apastra[k]].trueSeparation, 11.9288, 5e-4);
    }
}

// Row 1504 (2044.6) lies a tenth of a year before the periastron of 2044.7:
// the row after it, outside the range, decides that it is none.
TEST(OrbitEventsTest, TheLastRowBeforeAPeriastronIsNone) {
    const EphemerisTable& table = computedTable();
    ASSERT_LT(table[1505].trueSeparation, table[1504].trueSeparation);
    EXPECT_EQ(periastronRows(table, {1400, 1504}), std::vector<int>{});
    EXPECT_EQ(periastronRows(table, {1400, 1505}), std::vector<int>{1505});
}

TEST(OrbitEventsTest, SmallestAndLargestApparentSeparationOverTheShownRows) {
    const EphemerisTable& table = computedTable();
    const int closest = smallestApparentSeparationRow(table, kShownRows);
    const int widest = largestApparentSeparationRow(table, kShownRows);
    EXPECT_EQ(closest, 490); // 1943.2 in the later window
    EXPECT_EQ(widest, 1287); // 2022.9
    EXPECT_NEAR(table[closest].apparentSeparation, 2.5427, 5e-5);
    EXPECT_NEAR(table[widest].apparentSeparation, 11.3335, 5e-5);
    for (int row = kShownRows.first; row <= kShownRows.last; ++row) {
        EXPECT_GE(table[row].apparentSeparation, table[closest].apparentSeparation) << row;
        EXPECT_LE(table[row].apparentSeparation, table[widest].apparentSeparation) << row;
    }
}

// A made-up separation shows the edges of the rule: the table's first row,
// which has no row before it, and a flat bottom or top, counted once.
TEST(OrbitEventsTest, FirstRowAndFlatStretches) {
    auto table = std::make_unique<EphemerisTable>();
    const double separations[] = {3, 4, 5, 4, 3, 3, 4, 6, 6, 5, 4};
    for (int row = 1; row <= EphemerisTable::kLastFilledRow; ++row) {
        EphemerisRow& r = (*table)[row];
        r.trueSeparation = row <= 11 ? separations[row - 1] : 2; // falls on after row 11
        r.apparentSeparation = r.trueSeparation;
    }
    EXPECT_EQ(periastronRows(*table, {1, 11}), (std::vector<int>{1, 5}));
    EXPECT_EQ(apastronRows(*table, {1, 11}), (std::vector<int>{3, 8}));
    EXPECT_EQ(smallestApparentSeparationRow(*table, {1, 11}), 1);
    EXPECT_EQ(largestApparentSeparationRow(*table, {1, 11}), 8);
    EXPECT_EQ(smallestApparentSeparationRow(*table, {2, 11}), 5);
}

} // namespace
} // namespace sirius
