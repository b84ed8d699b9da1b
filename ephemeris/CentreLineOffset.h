#pragma once

#include "EphemerisTable.h"

namespace sirius {

// Sirius A's offset from the straight line on which the centre of mass moves,
// at right angles to the proper motion [arcsec]: the wobble from which Bessel
// inferred the unseen companion. Positive on the west side of the line (the
// right in a picture with north up), negative on the east side. The line runs
// from north-north-east to south-south-west, so its sides are west and east.
double centreLineOffset(const EphemerisRow& row);

} // namespace sirius
