#include "EphemerisTable.h"

#include <cstdio>
#include <cstdlib>

namespace sirius {

std::size_t EphemerisTable::checkedIndex(int row) {
    if (row < kFirstRow || row > kLastRow) {
        // No row the program asks for lies outside the table; one that does
        // is a fault to be found, not an input to recover from.
        std::fprintf(stderr, "sirius: ephemeris row %d outside %d..%d\n", row, kFirstRow, kLastRow);
        std::abort();
    }
    return static_cast<std::size_t>(row - kFirstRow);
}

} // namespace sirius
