// The information page as text for a screen reader: the same words as the
// picture, in reading order, with the formulas written out on one line.
#include "ReadingText.h"

#include "InformationText.h"
#include "QtPrinting.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace sirius {
namespace {

struct ReadingCase {
    const char* name;
    const char16_t* code;
    // What a reader meets on the page, in this order: the title, a phrase of
    // each column, the formulas, the table, the last line and the footnote.
    std::vector<const char*> inOrder;
};

void PrintTo(const ReadingCase& reading, std::ostream* out) {
    *out << reading.name;
}

class InformationReadingText : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(InformationReadingText, GivesThePageInReadingOrder) {
    const QString text = informationReadingText(informationTextFile(GetParam().code));
    qsizetype from = 0;
    for (const char* expected : GetParam().inOrder) {
        const qsizetype at = text.indexOf(QString::fromUtf8(expected), from);
        EXPECT_GE(at, from) << "\"" << expected << "\" not found after position " << from
                            << " in:\n"
                            << text.toStdString();
        from = std::max(from, at);
    }
}

// What the picture draws is all there; what it does not draw is not: no
// markup, no soft hyphens, no empty lines.
TEST_P(InformationReadingText, IsPlainText) {
    const QString text = informationReadingText(informationTextFile(GetParam().code));
    EXPECT_FALSE(text.contains(QLatin1Char('<'))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x00AD))) << "soft hyphen";
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("  |^ | $| \n|\n "))));
    // The title, seven paragraphs, four formulas, the table's ten lines, the
    // last line and the footnote.
    EXPECT_EQ(text.count(QLatin1Char('\n')) + 1, 1 + 7 + 4 + 10 + 2) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InformationReadingText,
    ::testing::Values(
        ReadingCase{"German",
                    u"de",
                    {"Die Dynamik des Sirius-Systems\n", "Sirius im Sternbild Großer Hund",
                     "Friedrich Wilhelm Bessel", "mit einem unsichtbaren Begleitstern",
                     "\nx(t) = r(t) · cos φ(t)\n"
                     "y(t) = r(t) · sin φ(t)\n"
                     "r(t) = (1 − e²) · a / (1 + e · cos φ(t))\n",
                     "Den Winkel φ(t) liefert die Differentialgleichung\n"
                     "dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³,\n"
                     "die das Programm numerisch löst",
                     "Fachartikel¹:\n", "\nUmlaufzeit (T): 50,1284 Jahre\n",
                     "\nExzentrizität (e): 0,59142\n",
                     "\nGroße Halbachse von Sirius A (a_A): 2,4761 Bogensekunden\n",
                     "\nPositionswinkel des aufsteigenden Knotens (Ω): 45,4°\n",
                     "\nPeriastrondurchgang (T_0): 1994,5715 (Jahr)\n",
                     "\nEigenbewegung (μ): ", " −1,22307 Bogensekunden pro Jahr\n",
                     "\nDas Sirius-System ist 8,6 Lichtjahre von uns entfernt.\n",
                     "¹ H. E. Bond et al.: „The Sirius System", "840:70, 2017."}},
        ReadingCase{"English",
                    u"en",
                    {"The Dynamics of the Sirius System\n",
                     "Sirius, in the constellation Canis Major", "Friedrich Wilhelm Bessel",
                     "\nx(t) = r(t) · cos φ(t)\n"
                     "y(t) = r(t) · sin φ(t)\n"
                     "r(t) = (1 − e²) · a / (1 + e · cos φ(t))\n",
                     "The angle φ(t) is given by the differential equation\n"
                     "dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³,\n"
                     "which the program solves numerically",
                     "article¹:\n", "\nOrbital period (T): 50.1284 years\n",
                     "\nEccentricity (e): 0.59142\n",
                     "\nSemi-major axis of Sirius A (a_A): 2.4761 arcseconds\n",
                     "\nPosition angle of the ascending node (Ω): 45.4°\n",
                     "\nTime of periastron passage (T_0): 1994.5715 (year)\n",
                     "\nProper motion (μ): ", " −1.22307 arcseconds per year\n",
                     "\nThe Sirius system is 8.6 light years away.\n",
                     "¹ H. E. Bond et al.: “The Sirius System", "840:70, 2017."}}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

// The text follows the file: a teacher's edit of a paragraph or of the table
// shows up in it, and a section left out leaves only its own words out.
TEST(InformationReadingTextTest, FollowsAnEditedFile) {
    const QString file = informationTextFile(u"de");
    const QString original = informationReadingText(file);

    QString edited = file;
    edited.replace(QStringLiteral("Schon 1844 erklärte"), QStringLiteral("Bereits 1844 deutete"));
    edited.replace(QStringLiteral("<td>0,59142</td>"), QStringLiteral("<td>0,5914</td>"));
    ASSERT_NE(edited, file);
    const QString text = informationReadingText(edited);
    EXPECT_TRUE(text.contains(QStringLiteral("Bereits 1844 deutete Friedrich Wilhelm Bessel")));
    EXPECT_FALSE(text.contains(QStringLiteral("Schon 1844")));
    EXPECT_TRUE(text.contains(QStringLiteral("Exzentrizität (e): 0,5914\n")));

    QString shortened = file;
    shortened.remove(QRegularExpression(QStringLiteral("<!-- section: left-companion -->[^<]*")));
    const QString without = informationReadingText(shortened);
    EXPECT_FALSE(without.contains(QStringLiteral("Bessel")));
    EXPECT_EQ(without.count(QLatin1Char('\n')), original.count(QLatin1Char('\n')) - 1);
}

// Without any words the formulas remain, as on the page.
TEST(InformationReadingTextTest, EmptyFileLeavesTheFormulas) {
    EXPECT_EQ(informationReadingText({}),
              QStringLiteral("x(t) = r(t) · cos φ(t)\n"
                             "y(t) = r(t) · sin φ(t)\n"
                             "r(t) = (1 − e²) · a / (1 + e · cos φ(t))\n"
                             "dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³"));
}

} // namespace
} // namespace sirius
