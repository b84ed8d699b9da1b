#pragma once

#include "EphemerisTable.h"

#include <vector>

namespace sirius {

// A stretch of table rows, both ends included.
struct RowRange {
    int first = EphemerisTable::kFirstRow;
    int last = EphemerisTable::kLastFilledRow;
};

// The events of the orbit as the table has them, each as the row nearest to
// it among `rows` (within the computed rows 1 ... 1531).
//
// Periastra and apastra are the rows where the true separation has a local
// minimum or maximum: smaller (larger) than the row before and not larger
// (smaller) than the row after, so that a flat bottom counts once. A row next
// to the range is still compared with its neighbour outside it, where the
// table has one: the last row of a range that ends just before a periastron is
// no periastron. The table itself begins at the periastron passage (T = 0, row
// 1 a ten-thousandth of a year later), so its first row, which has no row
// before it, is a periastron when the separation grows from it.
std::vector<int> periastronRows(const EphemerisTable& table, RowRange rows);
std::vector<int> apastronRows(const EphemerisTable& table, RowRange rows);

// The rows of the smallest and the largest apparent separation among `rows`;
// the first of equal ones.
int smallestApparentSeparationRow(const EphemerisTable& table, RowRange rows);
int largestApparentSeparationRow(const EphemerisTable& table, RowRange rows);

} // namespace sirius
