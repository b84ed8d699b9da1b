#pragma once

#include "InformationText.h"

class QPainter;

namespace sirius {

// Paints the table of orbital elements in three columns, names, symbols and
// values, between rules, with its top left corner at (left, top) and
// `width` wide. Values that start with a number are aligned on their decimal
// signs, the others start at the value column; further lines of a cell go
// below. Returns the table's height; nothing is painted for a table without
// rows.
double paintElementTable(QPainter& painter, const ElementTable& table, double left, double top,
                         double width);

} // namespace sirius
