#pragma once

#include "EphemerisTable.h"

#include <array>
#include <cstddef>
#include <string>

namespace sirius {

// The computed rows of the table as comma-separated values, one line per row
// (rows 1 to kLastFilledRow) below a header line. The columns, in order:
//   row number;
//   the calendar year of the row in each of the two time windows;
//   T [years];
//   ax, ay, bx, by: Sirius A and Sirius B from the centre of mass, west and
//   north [arcsec];
//   driftX, driftY: the drift of the centre of mass since T = 0, west and
//   north [arcsec];
//   the apparent and the true separation [arcsec];
//   the position angle of B seen from A [degrees, 0 <= angle < 360].
// The years and T carry four decimals, the precision of the years of T = 0
// (1894.3148): more would only show the binary rounding of their sum. Every
// other number is the shortest decimal that reads back as the same double.
// All are in plain notation (no exponent), whatever the C library's locale.
inline constexpr int kEphemerisCsvTimeDecimals = 4;
inline constexpr std::size_t kEphemerisCsvColumns = 13;

// Between fields and inside numbers. A field that contains the field
// separator, a quote or a line break is quoted (RFC 4180), numbers included.
struct CsvSeparators {
    char field = ',';
    char decimal = '.';
};
// RFC 4180, and the form that a spreadsheet set to a decimal-comma locale
// reads as numbers.
inline constexpr CsvSeparators kRfc4180Separators{',', '.'};
inline constexpr CsvSeparators kDecimalCommaSeparators{';', ','};

struct EphemerisCsvLayout {
    CsvSeparators separators = kRfc4180Separators;
    // The calendar year of T = 0 in the two time windows, the earlier first.
    std::array<double, 2> yearOffsets{};
    // The header line: each column's name with its unit, UTF-8.
    std::array<std::string, kEphemerisCsvColumns> header;
};

// The text, UTF-8, every line ended by CR LF.
std::string formatEphemerisCsv(const EphemerisTable& table, const EphemerisCsvLayout& layout);

} // namespace sirius
