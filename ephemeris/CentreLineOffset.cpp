#include "CentreLineOffset.h"

#include "OrbitConstants.h"

#include <cmath>

namespace sirius {

namespace {

// The drift per step points toward west (+x) and south (-y); turned a quarter
// to the west side it gives the unit normal (1.223, 0.546) / |drift|: its x,
// toward west, is positive.
struct UnitNormal {
    double west;
    double north;
};

UnitNormal westNormal() {
    const long double length = std::hypot(orbit::kDriftStepX, orbit::kDriftStepY);
    return {static_cast<double>(orbit::kDriftStepY / length),
            static_cast<double>(orbit::kDriftStepX / length)};
}

} // namespace

double centreLineOffset(const EphemerisRow& row) {
    // The centre of mass lies on the line at every instant, so A's distance
    // from the line is the normal component of A's offset from it.
    static const UnitNormal normal = westNormal();
    return row.ax * normal.west + row.ay * normal.north;
}

} // namespace sirius
