#pragma once

#include "EphemerisTable.h"

namespace sirius::testing {

// The orbit integration written out step by step, with the library's sine and
// cosine evaluated at every step. Slow (about half a second), and the oracle
// that the production integration must match bit for bit.
void computeEphemerisReference(EphemerisTable& table);

} // namespace sirius::testing
