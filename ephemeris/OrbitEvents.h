#pragma once

#include "EphemerisTable.h"

#include <vector>

namespace sirius {

// The rows first ... last of the table, both included.
struct RowRange {
    int first = EphemerisTable::kFirstRow;
    int last = EphemerisTable::kLastFilledRow;
};

// The rows of the range nearest to each periastron: where the true separation
// is smaller than in the rows on either side. Rows just outside the range are
// consulted, so that an end of the range counts only where the separation
// really turns there. The table begins at T = 0, a periastron by the model's
// definition: its first row, which has no row before it, counts as one when
// the separation grows after it. The last computed row, with no row after it,
// never counts. In ascending order.
std::vector<int> findPeriastra(const EphemerisTable& table, RowRange rows);

// The same for the apastra: where the true separation is larger than on
// either side.
std::vector<int> findApastra(const EphemerisTable& table, RowRange rows);

// The row of the range with the smallest (largest) apparent separation; the
// first such row where several share the value.
int findSmallestApparentSeparation(const EphemerisTable& table, RowRange rows);
int findLargestApparentSeparation(const EphemerisTable& table, RowRange rows);

} // namespace sirius
