/*
 * Pins down how numbers become read-out text. One table drives formatFixed through rounding,
 * padding, sign and exponent form, always with a point passed in, so its cases do not depend on
 * the locale. The last test goes through formatYear and formatSeparation instead, which take their
 * separator from the process-wide default QLocale, so it has to change that default and put it
 * back.
 */
#include "ReadoutFormat.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace sirius {
namespace {

struct FormatCase {
    const char* name;
    long double value;
    int decimals;
    // Significant digits the fixed form may use: 123456789.5 has nine integer digits, so a
    // precision of 8 turns it into 1.2345679E+08, while 123456.25 with six stays in fixed form.
    int precision;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, WritesTheRoundedDecimalExpansion) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatFixed(c.value, c.decimals, c.precision, QStringLiteral(".")).toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(
        // Read-outs of row 1: T = 0.0001 in the later window, and the two separations.
        FormatCase{"YearOfRowOne", 0.0001L + 1894.3147L, 1, 8, "1894.3"},
        FormatCase{"YearOfRowTwoEarlierWindow", 0.1L + 1743.9295L, 1, 8, "1744.0"},
        FormatCase{"ApparentSeparation", 2.864396L, 4, 9, "2.8644"},
        FormatCase{"TrailingZerosKept", 3.06L, 4, 9, "3.0600"},
        // Half up on the 18-digit decimal expansion, not on the binary value:
        // 2.86445 is stored a little below the half, yet shows as ...45 rounded up.
        FormatCase{"HalfGoesUp", 2.86445L, 4, 9, "2.8645"},
        FormatCase{"CarryIntoTheUnits", 0.99995L, 4, 9, "1.0000"},
        FormatCase{"CarryIntoANewDigit", 9.99996L, 4, 9, "10.0000"},
        FormatCase{"NegativeValue", -2.5L, 4, 9, "-2.5000"},
        FormatCase{"NegativeRoundingToZeroHasNoSign", -0.00004L, 4, 9, "0.0000"},
        FormatCase{"Zero", 0.0L, 1, 8, "0.0"},
        FormatCase{"TinyValueRoundsUp", 0.00005L, 4, 9, "0.0001"},
        FormatCase{"NoGrouping", 123456.25L, 1, 8, "123456.3"},
        FormatCase{"TooManyIntegerDigitsForThePrecision", 123456789.5L, 1, 8, "1.2345679E+08"}));

TEST(FormatFixed, UsesTheSeparatorItIsGiven) {
    EXPECT_EQ(formatFixed(0.0001L + 1894.3147L, 1, 8, QStringLiteral(",")),
              QStringLiteral("1894,3"));
    EXPECT_EQ(formatFixed(2.864396L, 4, 9, QStringLiteral(",")), QStringLiteral("2,8644"));
}

TEST(ReadoutTexts, FollowTheLocalesDecimalSeparator) {
    // A default-constructed QLocale takes on the current default, so this has to stand before the
    // first setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatYear(0.0001L + 1894.3147L), QStringLiteral("1894,3"));
    EXPECT_EQ(formatSeparation(3.062593L), QStringLiteral("3,0626"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatYear(0.0001L + 1894.3147L), QStringLiteral("1894.3"));
    EXPECT_EQ(formatSeparation(3.062593L), QStringLiteral("3.0626"));
    // Reached even when a check above fails, because EXPECT_EQ records the failure and carries on;
    // ASSERT_EQ would return early and leave the changed locale to later tests.
    QLocale::setDefault(saved);
}

} // namespace
} // namespace sirius
