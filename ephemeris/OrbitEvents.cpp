#include "OrbitEvents.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace sirius {

namespace {

// Rows outside the computed table would be read as zeros: asking for them is
// a fault of the program.
void checkRange(RowRange rows) {
    if (rows.first < EphemerisTable::kFirstRow || rows.last > EphemerisTable::kLastFilledRow ||
        rows.first > rows.last) {
        std::fprintf(stderr, "sirius: event rows %d..%d outside the computed rows %d..%d\n",
                     rows.first, rows.last, EphemerisTable::kFirstRow,
                     EphemerisTable::kLastFilledRow);
        std::abort();
    }
}

// The rows whose true separation stands out from both neighbours by `beyond`
// (less for a minimum, greater for a maximum).
std::vector<int> extremaOfTrueSeparation(const EphemerisTable& table, RowRange rows,
                                         const std::function<bool(double, double)>& beyond) {
    checkRange(rows);
    std::vector<int> found;
    for (int row = rows.first; row <= rows.last; ++row) {
        const double here = table[row].trueSeparation;
        const bool hasBefore = row > EphemerisTable::kFirstRow;
        const bool hasAfter = row < EphemerisTable::kLastFilledRow;
        const bool beyondBefore = !hasBefore || beyond(here, table[row - 1].trueSeparation);
        const bool notBehindAfter = !hasAfter || !beyond(table[row + 1].trueSeparation, here);
        if (beyondBefore && notBehindAfter)
            found.push_back(row);
    }
    return found;
}

int firstRowWhere(const EphemerisTable& table, RowRange rows,
                  const std::function<bool(double, double)>& better) {
    checkRange(rows);
    int chosen = rows.first;
    for (int row = rows.first + 1; row <= rows.last; ++row)
        if (better(table[row].apparentSeparation, table[chosen].apparentSeparation))
            chosen = row;
    return chosen;
}

} // namespace

std::vector<int> periastronRows(const EphemerisTable& table, RowRange rows) {
    return extremaOfTrueSeparation(table, rows, std::less<double>());
}

std::vector<int> apastronRows(const EphemerisTable& table, RowRange rows) {
    return extremaOfTrueSeparation(table, rows, std::greater<double>());
}

int smallestApparentSeparationRow(const EphemerisTable& table, RowRange rows) {
    return firstRowWhere(table, rows, std::less<double>());
}

int largestApparentSeparationRow(const EphemerisTable& table, RowRange rows) {
    return firstRowWhere(table, rows, std::greater<double>());
}

} // namespace sirius
