#include "EphemerisTable.h"

#include <stdexcept>
#include <string>

namespace sirius {

EphemerisTable ephemeris;

std::size_t EphemerisTable::checkedIndex(int row) {
    if (row < kFirstRow || row > kLastRow)
        throw std::out_of_range("ephemeris row " + std::to_string(row) + " outside 1.." +
                                std::to_string(kLastRow));
    return static_cast<std::size_t>(row - kFirstRow);
}

} // namespace sirius
