#pragma once

#include "EphemerisTable.h"

namespace sirius {

// The position angle of Sirius B seen from Sirius A, in degrees from north
// through east, 0 <= angle < 360. The table's x grows toward west, so east
// is -x: angle = atan2(-(bx - ax), by - ay).
double positionAngleDegrees(const EphemerisRow& row);

// The position angle of a direction on the sky given by its steps toward east
// and toward north (any common unit), 0 <= angle < 360; 0 for no direction.
double positionAngleDegrees(double east, double north);

} // namespace sirius
