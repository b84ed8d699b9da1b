#pragma once

#include <QString>

namespace sirius {

// Fixed-point text of a value with exactly `decimals` decimals, as the
// read-outs show it: rounded half up (with carry) on the value's decimal
// expansion to 18 significant digits, no grouping, at least one integer digit,
// no minus sign on a value that rounds to zero. A value with more integer
// digits than `precision` is written in exponent notation instead.
// The separator is passed in, so the C library's numeric locale never matters.
QString formatFixed(long double value, int decimals, int precision,
                    const QString& decimalSeparator);

// The three read-out texts, with the decimal separator of the user's locale.
QString formatYear(long double year);             // one decimal, e.g. "1894.3"
QString formatSeparation(long double arcseconds); // four decimals, e.g. "2.8644"

// The year as the read-out rounds it, with the given separator.
QString formatYear(long double year, const QString& decimalSeparator);

} // namespace sirius
