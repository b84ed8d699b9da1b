#pragma once

#include "EphemerisTable.h"

#include <functional>

namespace sirius {

// Called after each stored row from row 2 on, with that row's number
// (2 ... 1531), so a caller can show the progress while the work goes on.
using RowProgress = std::function<void(int row)>;

// Integrates the Kepler orbit of the pair in forward Euler steps of 0.0001
// year and fills rows 1 to 1531 of the table (row 1 after the first step,
// then one row every 1000 steps). Rows 1532 to 1550 are left as they are.
void computeEphemeris(EphemerisTable& table, const RowProgress& progress = {});

} // namespace sirius
