#include "CentreLineOffset.h"

#include "ComputedTable.h"
#include "OrbitConstants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sirius {
namespace {

using testing::computedTable;

// Sirius A's signed distance from the straight line through the centre of
// mass's places in rows 1 and 1531 (the table's drift columns), positive on
// the west side (x grows toward west): an independent way to the same value.
double distanceFromDriftLine(int n) {
    const EphemerisTable& table = computedTable();
    const EphemerisRow& first = table[1];
    const EphemerisRow& last = table[EphemerisTable::kLastFilledRow];
    const double lineX = last.driftX - first.driftX;
    const double lineY = last.driftY - first.driftY;
    const double starX = table[n].driftX + table[n].ax - first.driftX;
    const double starY = table[n].driftY + table[n].ay - first.driftY;
    // The line points south-west; west of it the cross product is positive.
    return (lineX * starY - lineY * starX) / std::hypot(lineX, lineY);
}

TEST(CentreLineOffsetTest, IsSiriusAsDistanceFromTheCentreOfMassLine) {
    for (const int n : {1, 200, 500, 800, 1004, 1504}) {
        EXPECT_NEAR(centreLineOffset(computedTable()[n]), distanceFromDriftLine(n), 1e-9)
            << "row " << n;
    }
}

// Row 200 (T = 19.9): A stands 3.30″ west and 0.67″ south of the centre of
// mass, 2.74″ west of the line; row 1 (periastron): 0.66″ east of it.
TEST(CentreLineOffsetTest, WestOfTheLineIsPositive) {
    EXPECT_NEAR(centreLineOffset(computedTable()[200]), 2.7423, 1e-4);
    EXPECT_NEAR(centreLineOffset(computedTable()[1]), -0.6561, 1e-4);
}

// 1″ at the distance of Sirius (parallax 0.37921″) spans 2.637 AU.
TEST(ParallaxTest, AnArcsecondSpans2Point637AstronomicalUnits) {
    EXPECT_NEAR(static_cast<double>(orbit::kAstronomicalUnitsPerArcsecond), 2.637, 5e-4);
    EXPECT_NEAR(static_cast<double>(orbit::kParallaxArcsec * orbit::kAstronomicalUnitsPerArcsecond),
                1.0, 1e-15);
}

} // namespace
} // namespace sirius
