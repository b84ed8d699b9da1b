#include "EphemerisTable.h"

#include "OrbitConstants.h"
#include "OrbitIntegrator.h"
#include "ReferenceIntegrator.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sirius {
namespace {

class EphemerisTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table_ = std::make_unique<EphemerisTable>();
        computeEphemeris(*table_, [](int row) { progress_.push_back(row); });
    }
    static const EphemerisRow& row(int n) { return (*table_)[n]; }

    static inline std::unique_ptr<EphemerisTable> table_;
    static inline std::vector<int> progress_;
};

// Reference rows of the orbit model, values to six decimals (t, driftX and
// driftY to the digits shown): what the model's elements (OrbitConstants.h,
// Bond et al. 2017) give in Euler steps of 0.0001 year, as the step-by-step
// integration in tests/support/ReferenceIntegrator.cpp computes them. None
// lies within 2e-8 of a rounding boundary, so a double-precision integration
// gives the same digits. To print them again from the program:
//   sirius-system --export-csv - | awk -F, 'NR > 1 && ($1 == 1 || $1 == 2 ||
//     $1 == 11 || $1 == 501 || $1 == 1001 || $1 == 1503 || $1 == 1504 ||
//     $1 == 1531) { printf "%d %.4f %.6f %.6f %.6f %.6f %.7f %.7f %.6f %.6f\n",
//     $1, $4, $5, $6, $7, $8, $9, $10, $11, $12 }'
// (columns: row, T, ax, ay, bx, by, driftX, driftY, apparent and true
// separation; in a locale with a decimal comma add LC_ALL=C).
struct ReferenceRow {
    int n;
    double t, ax, ay, bx, by, driftX, driftY, apparentSeparation, trueSeparation;
};

constexpr ReferenceRow kReferenceRows[] = {
    {1, 0.0001, -0.877046, 0.355121, 1.777965, -0.719908, 0.0000546, -0.0001223, 2.864396,
     3.062593},
    {2, 0.1, -0.871001, 0.403714, 1.765712, -0.818418, 0.0546, -0.1223, 2.906177, 3.064678},
    {11, 1.0, -0.732393, 0.789307, 1.484721, -1.600099, 0.546, -1.223, 3.259579, 3.260950},
    {501, 50.0, -0.881856, 0.291432, 1.787717, -0.590796, 27.3, -61.15, 2.811574, 3.066029},
    {1001, 100.0, -0.883327, 0.226689, 1.790699, -0.459549, 54.6, -122.3, 2.760677, 3.076301},
    {1503, 150.2, -0.882917, 0.262913, 1.789868, -0.532982, 82.0092, -183.6946, 2.788769, 3.069735},
    {1504, 150.3, -0.880612, 0.312979, 1.785195, -0.634476, 82.0638, -183.8169, 2.829169, 3.064107},
    {1531, 153.0, -0.242227, 1.191503, 0.491047, -2.415439, 83.538, -187.119, 3.680723, 4.150880},
};

TEST_F(EphemerisTableTest, ReproducesTheReferenceRows) {
    constexpr double kSixDecimals = 5e-7;
    constexpr double kExact = 1e-9; // T and the drift are sums of exact-looking decimals
    for (const ReferenceRow& ref : kReferenceRows) {
        SCOPED_TRACE(::testing::Message() << "row " << ref.n);
        const EphemerisRow& r = row(ref.n);
        EXPECT_NEAR(r.t, ref.t, kExact);
        EXPECT_NEAR(r.driftX, ref.driftX, kExact);
        EXPECT_NEAR(r.driftY, ref.driftY, kExact);
        EXPECT_NEAR(r.ax, ref.ax, kSixDecimals);
        EXPECT_NEAR(r.ay, ref.ay, kSixDecimals);
        EXPECT_NEAR(r.bx, ref.bx, kSixDecimals);
        EXPECT_NEAR(r.by, ref.by, kSixDecimals);
        EXPECT_NEAR(r.apparentSeparation, ref.apparentSeparation, kSixDecimals);
        EXPECT_NEAR(r.trueSeparation, ref.trueSeparation, kSixDecimals);
    }
}

TEST_F(EphemerisTableTest, SeparationExtremesFallOnTheirRows) {
    int minApparent = 1, maxApparent = 1, minTrue = 1, maxTrue = 1;
    for (int n = 2; n <= EphemerisTable::kLastFilledRow; ++n) {
        if (row(n).apparentSeparation < row(minApparent).apparentSeparation)
            minApparent = n;
        if (row(n).apparentSeparation > row(maxApparent).apparentSeparation)
            maxApparent = n;
        if (row(n).trueSeparation < row(minTrue).trueSeparation)
            minTrue = n;
        if (row(n).trueSeparation > row(maxTrue).trueSeparation)
            maxTrue = n;
    }
    EXPECT_EQ(minApparent, 490);
    EXPECT_NEAR(row(490).apparentSeparation, 2.542733, 5e-7);
    EXPECT_NEAR(row(490).t, 48.9, 1e-9);
    EXPECT_EQ(maxApparent, 1287);
    EXPECT_NEAR(row(1287).apparentSeparation, 11.333541, 5e-7);
    EXPECT_NEAR(row(1287).t, 128.6, 1e-9);
    EXPECT_EQ(minTrue, 1);
    EXPECT_NEAR(row(1).trueSeparation, 3.062593, 5e-7);
    EXPECT_EQ(maxTrue, 753);
    EXPECT_NEAR(row(753).trueSeparation, 11.928806, 5e-7);
    EXPECT_NEAR(row(753).t, 75.2, 1e-9);
}

TEST_F(EphemerisTableTest, SiriusBStandsOppositeSiriusAInEveryRow) {
    const double ratio = 5.0196 / 2.4761;
    for (int n = 1; n <= EphemerisTable::kLastFilledRow; ++n) {
        SCOPED_TRACE(::testing::Message() << "row " << n);
        EXPECT_NEAR(row(n).bx, -ratio * row(n).ax, 1e-14);
        EXPECT_NEAR(row(n).by, -ratio * row(n).ay, 1e-14);
    }
}

TEST_F(EphemerisTableTest, RowsAfterTheLastFilledOneStayZero) {
    for (int n = EphemerisTable::kLastFilledRow + 1; n <= EphemerisTable::kLastRow; ++n)
        EXPECT_EQ(row(n), EphemerisRow{}) << "row " << n;
}

// A row outside the table is a fault of the program: it says which row and
// ends at once, before anything beside the table is read or written.
TEST(EphemerisTableDeathTest, ARowOutsideTheTableEndsTheProgramNamingIt) {
    EphemerisTable table;
    const EphemerisTable& readOnly = table;
    EXPECT_DEATH((void)readOnly[0], "ephemeris row 0 outside 1\\.\\.1550");
    EXPECT_DEATH((void)table[EphemerisTable::kLastRow + 1], "ephemeris row 1551 outside");
    EXPECT_DEATH((void)table[-2147483647 - 1], "ephemeris row -2147483648 outside");
}

TEST_F(EphemerisTableTest, ReportsProgressAfterEachRowFromRowTwoOn) {
    ASSERT_EQ(progress_.size(), 1530u);
    for (std::size_t i = 0; i < progress_.size(); ++i)
        ASSERT_EQ(progress_[i], static_cast<int>(i) + 2) << "report " << i;
}

TEST_F(EphemerisTableTest, StarsStartEastAndWestAndTheSystemDriftsSouthWest) {
    EXPECT_LT(row(1).ax, 0.0); // Sirius A east and north of the centre of mass
    EXPECT_GT(row(1).ay, 0.0);
    EXPECT_GT(row(1).bx, 0.0); // Sirius B west and south of it
    EXPECT_LT(row(1).by, 0.0);
    for (int n = 2; n <= EphemerisTable::kLastFilledRow; ++n) {
        ASSERT_GT(row(n).driftX, row(n - 1).driftX) << "row " << n;
        ASSERT_LT(row(n).driftY, row(n - 1).driftY) << "row " << n;
    }
}

TEST(AngleRate, FirstIncrementAtPeriastronAndIncrementAtApastron) {
    using namespace orbit;
    const long double s = std::sqrt(kOneMinusESquared);
    const long double s3 = s * s * s;
    const long double atPeriastron =
        kAngleRateFactor * (1 + kEccentricity) * (1 + kEccentricity) / s3;
    const long double atApastron =
        kAngleRateFactor * (1 - kEccentricity) * (1 - kEccentricity) / s3;
    EXPECT_NEAR(static_cast<double>(atPeriastron), 6.0544e-05, 5e-9);
    EXPECT_NEAR(static_cast<double>(atApastron), 3.9908e-06, 5e-10);
}

// The production integration follows the angles without a library sine and
// cosine per step; every stored double must still be the one that the
// straightforward computation gives.
TEST_F(EphemerisTableTest, MatchesTheStraightforwardIntegrationBitForBit) {
    auto reference = std::make_unique<EphemerisTable>();
    testing::computeEphemerisReference(*reference);
    int differing = 0;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastRow; ++n) {
        if (std::memcmp(&row(n), &(*reference)[n], sizeof(EphemerisRow)) != 0) {
            ++differing;
            ADD_FAILURE() << "row " << n << " differs from the reference";
            if (differing > 5)
                break;
        }
    }
}

} // namespace
} // namespace sirius
