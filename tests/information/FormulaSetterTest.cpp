// The formula setter's boxes: their sizes, and that what they paint lies
// inside them, where a formula of several boxes expects it.
#include "FormulaSetter.h"

#include "OrbitFormulas.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace sirius {
namespace {

// At this size the fractions of an em in the tests become whole or nearly whole pixels: 0.1 em is
// 2 px, 0.17 em is 3.4 px and 0.4 em is 8 px. The tolerances of one or two pixels below are chosen
// against these, so a much smaller size would let wrong gaps pass.
constexpr int kEm = 20; // the page's formula size [px]

// A white page to set formulas on, one device pixel per logical pixel.
class FormulaSetterTest : public ::testing::Test {
protected:
    FormulaSetterTest() : page_(400, 200, QImage::Format_RGB32), f_(&page_, kEm) {
        page_.fill(Qt::white);
    }

    // Paints `box` with its baseline's left end at `origin`; returns the
    // bounding box of its ink, or of the part of it inside `region`.
    QRect inkOf(const Box& box, QPointF origin = {50, 100}, QRect region = {0, 0, 400, 200}) {
        // Starts from blank paper on each call, so that ink of an earlier box is not measured
        // again. The page then keeps the box painted last, and FractionStacksItsPartsAroundTheBar
        // reads its pixels directly.
        page_.fill(Qt::white);
        QPainter painter(&page_);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        box.paint(painter, origin);
        // Painting has to be finished before the loop below reads the pixels.
        painter.end();
        // Callers may pass a region that runs off the page. With the bar in row 90, the region
        // below it covers rows 92 to 291 and is cut here to 92 to 199, so pixel() is not asked for
        // a row that does not exist.
        region &= page_.rect();
        // Starts as a null rectangle, which the first dark pixel replaces and later ones extend.
        // It stays empty when nothing is dark enough: smoothing paler than grey 160 does not count
        // as ink, so the result can be slightly smaller than what was painted.
        QRect ink;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x)
                if (qGray(page_.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
        }
        return ink;
    }

    // Must be declared before f_: members are initialised in the order of their declaration, and
    // f_ is given the address of this image.
    QImage page_;
    FormulaSetter f_;
};

TEST_F(FormulaSetterTest, RowIsAsWideAsItsItemsAndAsTallAsTheTallest) {
    const Box x = f_.variable(QStringLiteral("x"));
    const Box two = f_.scriptText(QStringLiteral("2"));
    const Box phi = f_.text(QStringLiteral("φ"));
    const Box row = f_.row({x, two, phi});
    // The sum is exact because a row adds no gaps of its own; space has to be put in as an item,
    // as the linear cases below do with space() and wordSpace().
    EXPECT_DOUBLE_EQ(row.width, x.width + two.width + phi.width);
    EXPECT_DOUBLE_EQ(row.ascent, std::max({x.ascent, two.ascent, phi.ascent}));
    EXPECT_DOUBLE_EQ(row.descent, std::max({x.descent, two.descent, phi.descent}));
    // Makes sure that the comparison of descents above has a value other than zero to find.
    EXPECT_GT(phi.descent, 0) << "φ reaches below the baseline";
}

// The bar overhangs the wider part by 0.1 em on each side and keeps 0.1 em
// from its neighbours. It lies above the baseline, on the maths axis, with the
// numerator above and the denominator below, each a gap of 0.17 em away: the
// box's ascent and descent are the parts' heights around it.
TEST_F(FormulaSetterTest, FractionStacksItsPartsAroundTheBar) {
    // One part is clearly wider than the other, so the test can tell which of them sets the length
    // of the bar. Swapping them further down must give the same width.
    const Box wide = f_.row({f_.text(QStringLiteral("1")), f_.text(QStringLiteral("+")),
                             f_.variable(QStringLiteral("e"))});
    const Box narrow = f_.variable(QStringLiteral("a"));
    const Box fraction = f_.fraction(wide, narrow);
    // The 0.4 em are two sides of 0.1 em overhang and 0.1 em distance to the neighbour each, 8 px
    // in all. Only the overhangs are inked, so the ink measured below is wider than the numerator
    // by just 0.2 em, or 4 px.
    EXPECT_NEAR(fraction.width, wide.width + 0.4 * kEm, 1e-9);
    EXPECT_NEAR(f_.fraction(narrow, wide).width, fraction.width, 1e-9);

    const QPointF origin(50, 100);
    const QRect ink = inkOf(fraction, origin);
    EXPECT_NEAR(ink.width(), wide.width + 0.2 * kEm, 1) << "the bar with its overhangs";
    // The bar: the row inked across the whole width of the ink.
    int barRow = -1;
    // Letters leave gaps in a row of pixels, and both parts are narrower than the bar, so a fully
    // inked row belongs to the bar. If the bar is several rows thick, the lowest one is kept.
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        int inked = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            inked += qGray(page_.pixel(x, y)) < 160;
        if (inked == ink.width())
            barRow = y;
    }
    ASSERT_GE(barRow, 0) << "no bar found";
    EXPECT_LT(barRow, origin.y() - 0.1 * kEm) << "the maths axis is above the baseline";
    const double gap = 0.17 * kEm;
    // Walks down from the top of the box: past the numerator's full height and the gap. With an
    // ascent of 28, a numerator 14 px high and the gap of 3.4, the bar is expected at 100 - 28 +
    // 14 + 3.4 = 89.4. The next check walks up from the bottom edge to the same row, so together
    // they tie both ascent and descent to the parts.
    EXPECT_NEAR(barRow, origin.y() - fraction.ascent + wide.ascent + wide.descent + gap, 1);
    EXPECT_NEAR(barRow, origin.y() + fraction.descent - narrow.ascent - narrow.descent - gap, 1);
    // Leaves out the bar and one row on either side, in case smoothing darkens them: this region
    // ends at barRow - 2 and the next starts at barRow + 2. Both calls repaint the page, so the
    // search for the bar has to come first.
    const QRect above = inkOf(fraction, origin, QRect(0, 0, 400, barRow - 1));
    const QRect below = inkOf(fraction, origin, QRect(0, barRow + 2, 400, 200));
    // The numerator above the bar, the denominator below it, both centred.
    EXPECT_LE(above.width(), wide.width + 1);
    // The ink of a glyph is usually narrower than its advance width, hence the allowance of 0.2
    // em, or 4 px.
    EXPECT_GT(above.width(), wide.width - 0.2 * kEm);
    EXPECT_LE(below.width(), narrow.width + 1);
    EXPECT_GT(below.width(), narrow.width - 0.2 * kEm);
    EXPECT_NEAR(above.center().x(), ink.center().x(), 2);
    EXPECT_NEAR(below.center().x(), ink.center().x(), 2);
}

TEST_F(FormulaSetterTest, SuperscriptRaisesItsExponentAndSubscriptLowersItsIndex) {
    const Box e = f_.variable(QStringLiteral("e"));
    const Box two = f_.scriptText(QStringLiteral("2"));
    const Box power = f_.superscript(e, two);
    EXPECT_GT(power.width, e.width + two.width) << "a small gap before the exponent";
    EXPECT_GT(power.ascent, e.ascent);
    const QPointF origin(50, 100);
    // Starts up to 2 px beyond the width of the e, so that its own ink is not taken for the
    // exponent. For a width of 9.6 the region begins at 50 + 9 + 2 = 61.
    const QRect afterE(50 + static_cast<int>(e.width) + 2, 0, 200, 200);
    const QRect exponent = inkOf(power, origin, afterE);
    // Needed before the next check: the bottom of an empty QRect is -1, which would pass as lying
    // above row 94 although no exponent was painted.
    ASSERT_FALSE(exponent.isEmpty());
    EXPECT_LT(exponent.bottom(), origin.y() - 0.3 * kEm) << "the exponent stands above the e";

    const Box a = f_.variable(QStringLiteral("a"));
    const Box index = f_.scriptText(QStringLiteral("A"));
    const Box indexed = f_.subscript(a, index);
    // Unlike the exponent, the index follows its letter without a gap, so the widths add up
    // exactly.
    EXPECT_DOUBLE_EQ(indexed.width, a.width + index.width);
    EXPECT_GT(indexed.descent, a.descent);
    const QRect afterA(50 + static_cast<int>(a.width) + 2, 0, 200, 200);
    const QRect lowered = inkOf(indexed, origin, afterA);
    ASSERT_FALSE(lowered.isEmpty());
    EXPECT_GT(lowered.bottom(), origin.y()) << "the index reaches below the baseline";
}

TEST_F(FormulaSetterTest, ParenthesesGrowWithTheirContent) {
    const Box glyph = f_.text(QStringLiteral("("));
    // A low content leaves the box with the height of the font's glyph. The fraction below is too
    // tall for that, and its parentheses must reach beyond both the content and the glyph.
    const Box low = f_.parens(f_.variable(QStringLiteral("t")));
    EXPECT_NEAR(low.ascent, glyph.ascent, 1e-9) << "the font's own parentheses";
    EXPECT_NEAR(low.descent, glyph.descent, 1e-9);
    const Box fraction =
        f_.fraction(f_.variable(QStringLiteral("a")), f_.variable(QStringLiteral("b")));
    const Box tall = f_.parens(fraction);
    EXPECT_GT(tall.ascent, std::max(fraction.ascent, glyph.ascent));
    EXPECT_GT(tall.descent, std::max(fraction.descent, glyph.descent));
    EXPECT_GT(tall.width, fraction.width + 2 * glyph.width) << "drawn, with room for the bows";
}

struct BoxCase {
    const char* name;
    // A function rather than a finished box, because the cases are listed before any fixture, and
    // so any setter, exists. The test calls it with its own f_.
    std::function<Box(const FormulaSetter&)> make;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.name;
}

// Adds the parameter through WithParamInterface because FormulaSetterTest already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class FormulaBoxInk : public FormulaSetterTest, public ::testing::WithParamInterface<BoxCase> {};

// What a box paints lies inside its width, ascent and descent (give or take
// a pixel of smoothing), and fills them: the next box of a row, the bar of a
// fraction and the line below rely on it.
TEST_P(FormulaBoxInk, InkFillsTheBox) {
    const Box box = GetParam().make(f_);
    const QPointF origin(50, 100);
    const QRect ink = inkOf(box, origin);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), origin.x() - 1);
    EXPECT_LE(ink.right(), origin.x() + box.width + 1);
    EXPECT_GE(ink.top(), origin.y() - box.ascent - 1);
    EXPECT_LE(ink.bottom(), origin.y() + box.descent + 1);
    // Together with the limit above, this holds the top edge to a narrow band: for an ascent of 14
    // the ink must start in rows 85 to 88. Sideways there are only outer limits, so blank space
    // within the width passes.
    EXPECT_LE(ink.top(), origin.y() - box.ascent + 2) << "ascent larger than the ink";
    // A box with at most 1 px of descent is excused from the lower check. For a descent of 5 the
    // ink must end in rows 103 to 106.
    const bool hasDescent = box.descent > 1;
    EXPECT_TRUE(!hasDescent || ink.bottom() >= origin.y() + box.descent - 2)
        << "descent larger than the ink: ink to " << ink.bottom() << ", descent " << box.descent;
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FormulaBoxInk,
    ::testing::Values(
        BoxCase{"upright", [](const FormulaSetter& f) { return f.text(QStringLiteral("cos")); }},
        BoxCase{"italic_leaning_out",
                [](const FormulaSetter& f) { return f.variable(QStringLiteral("f")); }},
        BoxCase{"fraction",
                [](const FormulaSetter& f) {
                    return f.fraction(f.text(QStringLiteral("2π")),
                                      f.variable(QStringLiteral("T")));
                }},
        BoxCase{"square_root",
                [](const FormulaSetter& f) {
                    return f.squareRoot(f.row({f.text(QStringLiteral("1")),
                                               f.binaryOp(QStringLiteral("−"), Binding::Sum),
                                               f.variable(QStringLiteral("e"))}));
                }},
        BoxCase{"drawn_parentheses",
                [](const FormulaSetter& f) {
                    return f.parens(f.squareRoot(f.variable(QStringLiteral("x"))));
                }},
        BoxCase{"superscript",
                [](const FormulaSetter& f) {
                    return f.superscript(f.variable(QStringLiteral("e")),
                                         f.scriptText(QStringLiteral("2")));
                }},
        BoxCase{"subscript",
                [](const FormulaSetter& f) {
                    return f.subscript(f.variable(QStringLiteral("T")),
                                       f.scriptText(QStringLiteral("0")));
                }},
        BoxCase{"radius_formula",
                [](const FormulaSetter& f) { return OrbitFormulas(f).positions()[2].right; }},
        BoxCase{"angle_rate_formula",
                [](const FormulaSetter& f) { return OrbitFormulas(f).angleRate().right; }}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

struct LinearCase {
    const char* name;
    std::function<Box(const FormulaSetter&)> make;
    const char16_t* linear;
};

void PrintTo(const LinearCase& linear, std::ostream* out) {
    *out << linear.name;
}

class FormulaLinearForm : public FormulaSetterTest,
                          public ::testing::WithParamInterface<LinearCase> {};

// Each box writes its formula out on one line, with parentheses where the
// line needs them to mean what the picture shows and nowhere else.
TEST_P(FormulaLinearForm, WritesTheFormulaOnOneLine) {
    // Compares character by character, so the spaces around operators and slashes are part of what
    // is checked.
    EXPECT_EQ(GetParam().make(f_).linear, QString::fromUtf16(GetParam().linear));
}

// A sum binds most loosely of the operands used here: the cases expect parentheses around it above
// and below a fraction bar, under a root and as the base of a power.
Box onePlusE(const FormulaSetter& f) {
    return f.row({f.text(QStringLiteral("1")), f.binaryOp(QStringLiteral("+"), Binding::Sum),
                  f.variable(QStringLiteral("e"))});
}

// A product needs parentheses only below the bar. With a = 2 and b = 3, a · b / (a · b) is 1,
// while a · b / a · b read from left to right would be 9.
Box aTimesB(const FormulaSetter& f) {
    return f.row({f.variable(QStringLiteral("a")),
                  f.binaryOp(QStringLiteral("·"), Binding::Product),
                  f.variable(QStringLiteral("b"))});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FormulaLinearForm,
    ::testing::Values(
        LinearCase{"thin_space_is_silent",
                   [](const FormulaSetter& f) {
                       // space() only moves the items apart in the picture and leaves no trace in
                       // the line, whereas wordSpace() in the next case writes one space.
                       return f.row({f.text(QStringLiteral("d")), f.space(0.04),
                                     f.text(QStringLiteral("φ"))});
                   },
                   u"dφ"},
        LinearCase{"word_space_is_a_space",
                   [](const FormulaSetter& f) {
                       return f.row({f.text(QStringLiteral("cos")), f.wordSpace(0.17),
                                     f.variable(QStringLiteral("x"))});
                   },
                   u"cos x"},
        LinearCase{"fraction_of_atoms",
                   [](const FormulaSetter& f) {
                       return f.fraction(f.text(QStringLiteral("2π")),
                                         f.variable(QStringLiteral("T")));
                   },
                   u"2π/T"},
        LinearCase{"sum_over_atom",
                   [](const FormulaSetter& f) {
                       return f.fraction(onePlusE(f), f.variable(QStringLiteral("a")));
                   },
                   u"(1 + e) / a"},
        LinearCase{"atom_over_sum",
                   [](const FormulaSetter& f) {
                       return f.fraction(f.variable(QStringLiteral("a")), onePlusE(f));
                   },
                   u"a / (1 + e)"},
        LinearCase{"product_over_product",
                   [](const FormulaSetter& f) { return f.fraction(aTimesB(f), aTimesB(f)); },
                   u"a · b / (a · b)"},
        LinearCase{"fraction_over_fraction",
                   [](const FormulaSetter& f) {
                       // Division reads from left to right, so only the lower fraction needs
                       // parentheses. With a = 8 and b = 2, a/b/(a/b) is 1, but a/b/a/b would be
                       // 0.25.
                       const Box aOverB = f.fraction(f.variable(QStringLiteral("a")),
                                                     f.variable(QStringLiteral("b")));
                       return f.fraction(aOverB, aOverB);
                   },
                   u"a/b/(a/b)"},
        LinearCase{"power_of_a_sum",
                   [](const FormulaSetter& f) {
                       return f.superscript(onePlusE(f), f.scriptText(QStringLiteral("2")));
                   },
                   u"(1 + e)²"},
        LinearCase{"power_of_parentheses",
                   [](const FormulaSetter& f) {
                       // The base brings its own parentheses and must not get a second pair. Both
                       // digits of the exponent become raised characters, while the letter in the
                       // next case is written with ^.
                       return f.superscript(f.parens(onePlusE(f)),
                                            f.scriptText(QStringLiteral("23")));
                   },
                   u"(1 + e)²³"},
        LinearCase{"letter_exponent",
                   [](const FormulaSetter& f) {
                       return f.superscript(f.variable(QStringLiteral("e")),
                                            f.variable(QStringLiteral("x")));
                   },
                   u"e^x"},
        LinearCase{"root_of_a_sum",
                   [](const FormulaSetter& f) { return f.squareRoot(onePlusE(f)); }, u"√(1 + e)"},
        LinearCase{"root_of_a_number",
                   [](const FormulaSetter& f) { return f.squareRoot(f.text(QStringLiteral("2"))); },
                   u"√2"},
        LinearCase{"index",
                   [](const FormulaSetter& f) {
                       return f.subscript(f.variable(QStringLiteral("a")),
                                          f.scriptText(QStringLiteral("A")));
                   },
                   u"a_A"},
        LinearCase{"long_index",
                   [](const FormulaSetter& f) {
                       // An index of more than one character is put in parentheses, unlike the
                       // single A above.
                       return f.subscript(f.variable(QStringLiteral("T")),
                                          f.scriptText(QStringLiteral("10")));
                   },
                   u"T_(10)"}),
    [](const ::testing::TestParamInfo<LinearCase>& info) { return info.param.name; });

// The orbit formulas as the page shows them, written out.
TEST_F(FormulaSetterTest, OrbitFormulasWrittenOut) {
    const OrbitFormulas formulas(f_);
    const std::vector<Equation> positions = formulas.positions();
    // Stops the test here if the count is wrong, because the lines below index the vector without
    // a check of their own.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0].linear(), QStringLiteral("x(t) = r(t) · cos φ(t)"));
    EXPECT_EQ(positions[1].linear(), QStringLiteral("y(t) = r(t) · sin φ(t)"));
    EXPECT_EQ(positions[2].linear(), QStringLiteral("r(t) = (1 − e²) · a / (1 + e · cos φ(t))"));
    EXPECT_EQ(formulas.angleRate().linear(),
              QStringLiteral("dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³"));
    // The optional argument is set directly after the formula, without a space, and leaves the
    // rest of the line unchanged.
    EXPECT_EQ(formulas.angleRate(QStringLiteral(".")).linear(),
              QStringLiteral("dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³."));
}

} // namespace
} // namespace sirius
