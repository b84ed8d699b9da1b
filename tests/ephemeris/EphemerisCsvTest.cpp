/*
 * Checks the CSV text of the ephemeris and the position angle by working back from the results.
 * The output of formatEphemerisCsv is cut apart with split, its fields are read with parseNumber,
 * and the numbers are compared with the rows of computedTable they came from, once for each
 * separator form. Quoting is compared with literal text instead, because a quoted field may hold
 * the very separators and line ends that split cuts at. Position angles are compared with chosen
 * directions and, over the filled rows, with a second formula.
 */
#include "EphemerisCsv.h"

#include "ComputedTable.h"
#include "PositionAngle.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace sirius {
namespace {

using testing::computedTable;

// Keeps empty parts, so n separators give n + 1 parts: "a\r\n" cut at "\r\n" gives "a" and "", and
// an empty text gives one empty part. The separator must not be empty, or the search would never
// move on.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
         start = at + separator.size())
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// A number field read back with the decimal separator it was written with;
// NaN for anything that is not entirely a plain decimal number.
double parseNumber(std::string field, char decimal) {
    // Without this filter from_chars would also take exponents such as 1e-5, and a point would
    // pass in a file written with decimal commas.
    if (field.find_first_not_of("-0123456789" + std::string(1, decimal)) != std::string::npos)
        return std::nan("");
    // from_chars knows only the point as decimal separator, whatever the locale.
    std::replace(field.begin(), field.end(), decimal, '.');
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Reading must reach the end of the field: in "1.2.3" from_chars stops after 1.2 without an
    // error.
    return error == std::errc{} && end == field.data() + field.size() ? value : std::nan("");
}

// Comparing bit patterns tells 0.0 from -0.0, which == takes as equal.
std::uint64_t bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The headers c0, c1 and so on hold no separator, quote or line end, so they stay unquoted and a
// plain split finds the columns.
EphemerisCsvLayout layoutWith(CsvSeparators separators) {
    EphemerisCsvLayout layout;
    layout.separators = separators;
    layout.yearOffsets = {1743.9295, 1894.3147};
    for (std::size_t i = 0; i < kEphemerisCsvColumns; ++i)
        layout.header[i] = "c" + std::to_string(i);
    return layout;
}

class EphemerisCsvTest : public ::testing::TestWithParam<CsvSeparators> {};

TEST_P(EphemerisCsvTest, OneLinePerComputedRowBelowTheHeaderEachEndedByCrLf) {
    const CsvSeparators separators = GetParam();
    const EphemerisCsvLayout layout = layoutWith(separators);
    const std::string csv = formatEphemerisCsv(computedTable(), layout);
    std::vector<std::string> lines = split(csv, "\r\n");
    // One part for the header, 1531 for the rows and an empty one after the final line end: 1533.
    ASSERT_EQ(lines.size(), EphemerisTable::kLastFilledRow + 2u);
    EXPECT_EQ(lines.back(), ""); // the last line is ended too
    lines.pop_back();
    std::string header = layout.header[0];
    for (std::size_t i = 1; i < kEphemerisCsvColumns; ++i)
        header += separators.field + layout.header[i];
    EXPECT_EQ(lines.front(), header);
    for (const std::string& line : lines) {
        // With no quotes in a line, each field separator in it really ends a field, so the count
        // below holds.
        ASSERT_EQ(line.find_first_of("\r\n\""), std::string::npos) << line;
        ASSERT_EQ(split(line, std::string(1, separators.field)).size(), kEphemerisCsvColumns)
            << line;
    }
}

// Every field of every row reads back as the table's value at its precision,
// written as a plain decimal with the chosen separator: the years and T to
// four decimals (1894.3148, not 1894.3147999999999), every other column as the
// very double of the table.
TEST_P(EphemerisCsvTest, EveryFieldReadsBackAtItsPrecision) {
    const CsvSeparators separators = GetParam();
    const EphemerisCsvLayout layout = layoutWith(separators);
    const std::vector<std::string> lines =
        split(formatEphemerisCsv(computedTable(), layout), "\r\n");
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        SCOPED_TRACE(::testing::Message() << "row " << n);
        const EphemerisRow& r = computedTable()[n];
        // The header is lines[0] and the rows count from 1, so row n is at index n.
        const std::vector<std::string> fields = split(lines[n], std::string(1, separators.field));
        ASSERT_EQ(fields.size(), kEphemerisCsvColumns);
        EXPECT_EQ(fields[0], std::to_string(n));
        // Field 0 is the row number, so field i is compared with entry i - 1. The two year offsets
        // repeat those in layoutWith and must change together with them.
        const double expected[] = {
            static_cast<double>(static_cast<long double>(r.t) +
                                static_cast<long double>(1743.9295)),
            static_cast<double>(static_cast<long double>(r.t) +
                                static_cast<long double>(1894.3147)),
            r.t,
            r.ax,
            r.ay,
            r.bx,
            r.by,
            r.driftX,
            r.driftY,
            r.apparentSeparation,
            r.trueSeparation,
            positionAngleDegrees(r),
        };
        constexpr std::size_t kLastTimeColumn = 3;
        for (std::size_t column = 1; column <= kLastTimeColumn; ++column) {
            const std::string& field = fields[column];
            // Counts the digits after the separator: in 1894.3148 it is at index 4 of 9
            // characters, leaving 9 - 4 - 1 = 4.
            ASSERT_EQ(field.size() - field.find(separators.decimal) - 1,
                      static_cast<std::size_t>(kEphemerisCsvTimeDecimals))
                << "column " << column << ": " << field;
            // Within half of the last decimal, and the nearest such decimal.
            const double read = parseNumber(field, separators.decimal);
            EXPECT_LE(std::fabs(read - expected[column - 1]), 0.5e-4 + 1e-9)
                << "column " << column << ": " << field;
            // Both sides become whole ten-thousandths, 1894.3148 giving 18943148, so that rounding
            // noise in the doubles does not matter.
            EXPECT_EQ(std::nearbyint(read * 1e4), std::nearbyint(expected[column - 1] * 1e4))
                << "column " << column << ": " << field;
        }
        for (std::size_t column = kLastTimeColumn + 1; column < kEphemerisCsvColumns; ++column)
            ASSERT_EQ(bits(parseNumber(fields[column], separators.decimal)),
                      bits(expected[column - 1]))
                << "column " << column << ": " << fields[column];
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, EphemerisCsvTest,
                         ::testing::Values(kRfc4180Separators, kDecimalCommaSeparators),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where GoogleTest allows
                             // no punctuation such as the separators themselves.
                             return info.param.field == ',' ? "Rfc4180" : "DecimalComma";
                         });

TEST(EphemerisCsvQuoting, QuotesExactlyTheFieldsThatNeedIt) {
    const EphemerisTable zeros;
    EphemerisCsvLayout layout;
    // A field separator, a quote or a line end calls for quotes, and inner quotes are doubled;
    // blanks and the degree sign do not. So a,b is quoted only in the comma form and a;b only in
    // the semicolon form. The seven columns without a name come out as empty fields.
    layout.header = {"plain", "a,b", "a;b", "say \"hi\"", "two\r\nlines", "Grad [°]"};
    struct Case {
        CsvSeparators separators;
        std::string_view headerLine;
    } const cases[] = {
        {kRfc4180Separators,
         "plain,\"a,b\",a;b,\"say \"\"hi\"\"\",\"two\r\nlines\",Grad [°],,,,,,,\r\n"},
        {kDecimalCommaSeparators,
         "plain;a,b;\"a;b\";\"say \"\"hi\"\"\";\"two\r\nlines\";Grad [°];;;;;;;\r\n"},
    };
    for (const Case& c : cases) {
        layout.separators = c.separators;
        const std::string csv = formatEphemerisCsv(zeros, layout);
        // Only the start of the text is compared, since the rows of zeros follow the header.
        EXPECT_EQ(csv.substr(0, c.headerLine.size()), c.headerLine);
    }
    // A number that holds the field separator is quoted like any other field.
    layout.separators = {',', ','};
    EphemerisTable halves;
    halves[1].t = 0.5;
    const std::string csv = formatEphemerisCsv(halves, layout);
    // Both years equal T here because this layout sets no year offsets. The nine other zeros are
    // written as a bare 0, which holds no comma and needs no quotes.
    EXPECT_NE(csv.find("\r\n1,\"0,5000\",\"0,5000\",\"0,5000\",0,0,0,0,0,0,0,0,0\r\n2,\"0,0000\","),
              std::string::npos);
}

// The position angle by another route: the angle from north of the direction
// to B, east of north for a westward component below zero.
double angleFromNorth(double east, double north) {
    const double degrees = 180.0 / std::numbers::pi;
    // Due east and due west have no quotient to take; two stars at one place give 0.
    if (north == 0)
        return east > 0 ? 90 : east < 0 ? 270 : 0;
    // atan yields only -90 to 90 degrees, so the signs pick the half: east -1, north -1 gives 45 +
    // 180 = 225, and east -1, north 1 gives -45 + 360 = 315.
    double angle = std::atan(east / north) * degrees;
    if (north < 0)
        angle += 180;
    else if (angle < 0)
        angle += 360;
    return angle;
}

TEST(PositionAngle, QuadrantsAndTheBordersOfTheRange) {
    struct Case {
        const char* what;
        double ax, ay, bx, by; // x toward west
        double angle;
    } const cases[] = {
        {"north", 0.5, 1, 0.5, 3, 0},
        {"east", 1, 1, -1, 1, 90},
        {"south", 0, 0, 0, -2, 180},
        {"west", -1, 0, 1, 0, 270},
        {"north-east", 0, 0, -1, 1, 45},
        {"south-east", 0, 0, -1, -1, 135},
        {"south-west", 0, 0, 1, -1, 225},
        {"north-west", 0, 0, 1, 1, 315},
        {"a hair west of north", 0, 0, 1e-300, 1, 0}, // 360 - 1e-298 is 360 in a double
        {"a hair east of north", 0, 0, -1e-10, 1, 5.729577951308232e-09},
        {"on A", 2, -1, 2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EphemerisRow row{};
        row.ax = c.ax;
        row.ay = c.ay;
        row.bx = c.bx;
        row.by = c.by;
        const double angle = positionAngleDegrees(row);
        EXPECT_NEAR(angle, c.angle, 1e-12);
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
        // -0.0 would pass the check for at least 0, so its sign is tested separately.
        EXPECT_FALSE(std::signbit(angle));
    }
}

TEST(PositionAngle, AgreesWithAnotherRouteOnEveryRow) {
    const EphemerisTable& table = computedTable();
    for (int n = 1; n <= EphemerisTable::kLastFilledRow; ++n) {
        const EphemerisRow& r = table[n];
        // East is A minus B because x grows toward west. In row 1 that is about -2.655 east and
        // -1.075 north, an angle near 248 degrees.
        ASSERT_NEAR(positionAngleDegrees(r), angleFromNorth(r.ax - r.bx, r.by - r.ay), 1e-9)
            << "row " << n;
    }
}

} // namespace
} // namespace sirius
