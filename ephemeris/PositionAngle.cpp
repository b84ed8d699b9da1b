#include "PositionAngle.h"

#include <cmath>
#include <numbers>

namespace sirius {

double positionAngleDegrees(const EphemerisRow& row) {
    const double east = -(row.bx - row.ax);
    const double north = row.by - row.ay;
    double degrees = std::atan2(east, north) * (180.0 / std::numbers::pi);
    if (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative angle becomes exactly 360 when added to it, and atan2
    // gives -0 for B due north (or on A itself): both are north, 0.
    if (degrees >= 360.0 || degrees == 0.0)
        degrees = 0.0;
    return degrees;
}

} // namespace sirius
