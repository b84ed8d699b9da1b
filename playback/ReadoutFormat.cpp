/*
 * Turns a long double into the text of a read-out without using the C library's number formatting.
 * formatFixed sorts out non-finite values, has expand split the rest into decimal digits and an
 * exponent, and then rounds on those digits, so binary rounding plays no further part. Numbers too
 * long for the precision go to exponentNotation instead. The year and separation functions supply
 * their own decimals, precision and separator.
 */
#include "ReadoutFormat.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace sirius {

namespace {

constexpr int kSignificantDigits = 18;

// The value's first 18 significant digits and the decimal exponent of the first.
struct DecimalExpansion {
    bool negative = false;
    std::array<int, kSignificantDigits> digits{};
    int exponent = 0; // value = d0.d1d2... * 10^exponent
};

// The value must be finite: "inf" holds no 'e', and the substr below would throw. formatFixed
// filters such values out first.
DecimalExpansion expand(long double value) {
    DecimalExpansion e;
    e.negative = std::signbit(value);
    std::array<char, 64> text{};
    // to_chars is locale-independent: "d.ddd...e+XX".
    const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string s(text.data(), result.ptr);
    int d = 0;
    std::size_t pos = 0;
    for (; pos < s.size() && s[pos] != 'e'; ++pos)
        if (s[pos] >= '0' && s[pos] <= '9' && d < kSignificantDigits)
            e.digits[d++] = s[pos] - '0';
    e.exponent = std::stoi(s.substr(pos + 1));
    return e;
}

QString exponentNotation(const DecimalExpansion& e, int precision, const QString& separator) {
    // Round to `precision` significant digits, half up.
    std::array<int, kSignificantDigits + 1> d{};
    for (int i = 0; i < precision; ++i)
        d[i + 1] = e.digits[i];
    int exponent = e.exponent;
    if (e.digits[precision] >= 5) {
        int i = precision;
        while (++d[i] == 10) {
            d[i] = 0;
            --i;
        }
    }
    int first = 1;
    if (d[0] != 0) {
        first = 0;
        ++exponent;
    }
    QString text = e.negative ? QStringLiteral("-") : QString();
    text += QChar(u'0' + d[first]);
    int last = first + precision - 1;
    while (last > first && d[last] == 0)
        --last;
    if (last > first) {
        text += separator;
        for (int i = first + 1; i <= last; ++i)
            text += QChar(u'0' + d[i]);
    }
    text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    return text;
}

} // namespace

QString formatFixed(long double value, int decimals, int precision,
                    const QString& decimalSeparator) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
    // Zero takes the default expansion, whose sign is positive, so negative zero gets no minus.
    const DecimalExpansion e = value == 0 ? DecimalExpansion{} : expand(value);
    const int integerDigits = e.exponent + 1;
    if (value != 0 && integerDigits > precision)
        return exponentNotation(e, precision, decimalSeparator);

    // Digits from 10^top down to 10^-decimals, then the first dropped digit.
    const int top = std::max(e.exponent, 0);
    // Powers above the leading digit and those beyond the 18 stored digits read as 0. For 0.05 the
    // exponent is -2, so power 0 gives index -2 and the digit 0.
    const auto digitAt = [&](int power) {
        const int index = e.exponent - power;
        return index >= 0 && index < kSignificantDigits ? e.digits[index] : 0;
    };
    std::string kept;
    kept.push_back('0'); // room for a carry into a new leading digit
    for (int power = top; power >= -decimals; --power)
        kept.push_back(static_cast<char>('0' + digitAt(power)));
    // With one decimal, 1999.96 is kept as "019999" and the dropped digit is 6; the carry turns it
    // into "020000", shown as 2000.0. The spare leading zero stops the loop.
    if (value != 0 && digitAt(-decimals - 1) >= 5) {
        std::size_t i = kept.size() - 1;
        while (kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        ++kept[i];
    }

    const std::size_t integerEnd = kept.size() - static_cast<std::size_t>(decimals);
    std::size_t integerStart = 0;
    // Stops one short of integerEnd so that a zero remains before the separator.
    while (integerStart + 1 < integerEnd && kept[integerStart] == '0')
        ++integerStart;
    // Tested after rounding: -0.04 with one decimal leaves only zeros and is shown without its
    // sign.
    const bool allZero = kept.find_first_not_of('0') == std::string::npos;

    QString text;
    if (e.negative && !allZero)
        text += u'-';
    text += QString::fromLatin1(kept.data() + integerStart,
                                static_cast<qsizetype>(integerEnd - integerStart));
    if (decimals > 0) {
        text += decimalSeparator;
        text += QString::fromLatin1(kept.data() + integerEnd, decimals);
    }
    return text;
}

QString formatYear(long double year) {
    return formatYear(year, QLocale().decimalPoint());
}

QString formatYear(long double year, const QString& decimalSeparator) {
    return formatFixed(year, 1, 8, decimalSeparator);
}

QString formatSeparation(long double arcseconds) {
    return formatFixed(arcseconds, 4, 9, QLocale().decimalPoint());
}

} // namespace sirius
