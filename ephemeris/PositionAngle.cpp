#include "PositionAngle.h"

#include <cmath>
#include <numbers>

namespace sirius {

double positionAngleDegrees(const EphemerisRow& row) {
    return positionAngleDegrees(-(row.bx - row.ax), row.by - row.ay);
}

double positionAngleDegrees(double east, double north) {
    if (east == 0.0 && north == 0.0)
        return 0.0; // no direction at all (atan2 of signed zeros could give 180)
    double degrees = std::atan2(east, north) * (180.0 / std::numbers::pi);
    if (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative angle becomes exactly 360 when added to it, and atan2
    // gives -0 for a direction due north: both are 0.
    if (degrees >= 360.0 || degrees == 0.0)
        degrees = 0.0;
    return degrees;
}

} // namespace sirius
