#pragma once

#include <array>
#include <cstddef>

namespace sirius {

// One tabulated instant: offsets on the sky in arcseconds (x toward west,
// y toward north), the proper-motion drift of the centre of mass since T = 0,
// and the projected and true separation of the two stars.
struct EphemerisRow {
    double t;                  // years since the periastron passage at T = 0
    double ax, ay;             // Sirius A relative to the centre of mass [arcsec]
    double bx, by;             // Sirius B relative to the centre of mass [arcsec]
    double driftX;             // drift of the centre of mass in x since T = 0 [arcsec]
    double driftY;             // drift of the centre of mass in y since T = 0 [arcsec]
    double apparentSeparation; // distance A-B on the sky [arcsec]
    double trueSeparation;     // distance A-B in the orbital plane [arcsec]

    friend bool operator==(const EphemerisRow&, const EphemerisRow&) = default;
};

// The table of rows 1 to 1550. Rows 1 to 1531 are filled by the orbit
// integration, the rest stay zero. Indexing is 1-based and always checked: a
// row outside 1 ... 1550 is a fault of the program, which then prints the row
// and aborts rather than read or write beside the table.
//
// About 110 kB: whoever computes the table owns it (on the heap) and hands it
// to its readers by const reference.
class EphemerisTable {
public:
    static constexpr int kFirstRow = 1;
    static constexpr int kLastRow = 1550;
    static constexpr int kLastFilledRow = 1531;

    const EphemerisRow& operator[](int row) const { return rows_[checkedIndex(row)]; }
    EphemerisRow& operator[](int row) { return rows_[checkedIndex(row)]; }

private:
    static std::size_t checkedIndex(int row);

    std::array<EphemerisRow, kLastRow> rows_{};
};

} // namespace sirius
