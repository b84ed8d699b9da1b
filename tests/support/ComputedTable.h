#pragma once

#include "EphemerisTable.h"
#include "OrbitIntegrator.h"

#include <memory>

namespace sirius::testing {

// The program's table, computed once per test program as the program
// computes it at start-up.
inline const EphemerisTable& computedTable() {
    static const std::unique_ptr<EphemerisTable> table = [] {
        auto computed = std::make_unique<EphemerisTable>();
        computeEphemeris(*computed);
        return computed;
    }();
    return *table;
}

} // namespace sirius::testing
