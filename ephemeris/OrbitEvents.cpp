#include "OrbitEvents.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sirius {

namespace {

enum class Turn { Minimum, Maximum };

// A range the program asks for lies within the computed rows; one that does
// not is a fault of the program.
void checkRange(RowRange rows) {
    if (rows.first < EphemerisTable::kFirstRow || rows.last > EphemerisTable::kLastFilledRow ||
        rows.first > rows.last) {
        std::fprintf(stderr, "sirius: row range %d..%d outside the computed rows %d..%d\n",
                     rows.first, rows.last, EphemerisTable::kFirstRow,
                     EphemerisTable::kLastFilledRow);
        std::abort();
    }
}

// Rows where the true separation turns: beyond the row before and at least
// as far as the row after, so that a flat turn of two equal rows is found
// once, at its first row. The table's first row has no row before it and is
// judged by the row after; at its last row a turn cannot be told from a
// slope, and none is found there.
std::vector<int> findTurns(const EphemerisTable& table, RowRange rows, Turn turn) {
    checkRange(rows);
    const auto beyond = [turn](double value, double neighbour) {
        return turn == Turn::Minimum ? value < neighbour : value > neighbour;
    };
    std::vector<int> found;
    const int last = std::min(rows.last, EphemerisTable::kLastFilledRow - 1);
    for (int n = rows.first; n <= last; ++n) {
        const double value = table[n].trueSeparation;
        const double next = table[n + 1].trueSeparation;
        const bool turnsFromBefore =
            n == EphemerisTable::kFirstRow || beyond(value, table[n - 1].trueSeparation);
        if (turnsFromBefore && (beyond(value, next) || value == next))
            found.push_back(n);
    }
    return found;
}

} // namespace

std::vector<int> findPeriastra(const EphemerisTable& table, RowRange rows) {
    return findTurns(table, rows, Turn::Minimum);
}

std::vector<int> findApastra(const EphemerisTable& table, RowRange rows) {
    return findTurns(table, rows, Turn::Maximum);
}

int findSmallestApparentSeparation(const EphemerisTable& table, RowRange rows) {
    checkRange(rows);
    int best = rows.first;
    for (int n = rows.first + 1; n <= rows.last; ++n)
        if (table[n].apparentSeparation < table[best].apparentSeparation)
            best = n;
    return best;
}

int findLargestApparentSeparation(const EphemerisTable& table, RowRange rows) {
    checkRange(rows);
    int best = rows.first;
    for (int n = rows.first + 1; n <= rows.last; ++n)
        if (table[n].apparentSeparation > table[best].apparentSeparation)
            best = n;
    return best;
}

} // namespace sirius
