// The reader of the information text file, without an application object:
// splitting into sections, the table of elements, the check of a file.
#include "InformationText.h"

#include "BrokenTexts.h"
#include "QtPrinting.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace sirius {
namespace {

// A file laid out like information/text/de.html, with a few words in each
// section, in an order of its own.
const QString kSmallFile = QStringLiteral(R"(<!--
  The file's description of itself, before the first marker: no section.
-->
<!-- section: footnote --><sup>1</sup> A source.
<!-- section: title -->
  A <b>title</b>
<!--section:left-intro-->First paragraph.
<!-- section: left-companion --> Second.
<!-- section: left-program --> Third.
<!-- section: left-before-positions --> Fourth.
<!-- section: right-before-angle --> Fifth.
<!-- section: right-angle-equation-end -->
<!-- section: right-after-angle --> Sixth.
<!-- section: right-source --> Seventh.
<!-- section: right-elements -->
<table>
  <tr><th>Quantity</th><th>Sym.</th><th>Value</th></tr>
  <tr><td>Semi-major<br>axis of A</td><td><i>a</i><sub>A</sub></td><td>2.4761 arcsec</td></tr>
  <tr><td>Node</td><td> Ω </td><td>45.4°<br>(position angle)</td></tr>
</table>
<!-- section: right-last-line --> Last line.
)");

TEST(InformationTextReaderTest, SplitsTheFileIntoItsSections) {
    const InformationText text(kSmallFile);
    EXPECT_TRUE(text.problems().isEmpty()) << text.problems().join(u'\n').toStdString();
    EXPECT_EQ(text.section(PageSection::Title), QStringLiteral("A <b>title</b>"));
    EXPECT_EQ(text.plainSection(PageSection::Title), QStringLiteral("A title"));
    EXPECT_EQ(text.section(PageSection::LeftIntro), QStringLiteral("First paragraph."));
    EXPECT_EQ(text.section(PageSection::RightAngleEquationEnd), QString());
    EXPECT_EQ(text.plainSection(PageSection::Footnote), QStringLiteral("1 A source."));
    EXPECT_EQ(text.plainSection(PageSection::RightLastLine), QStringLiteral("Last line."));
}

TEST(InformationTextReaderTest, ReadsTheTableOfElementsCellByCell) {
    const InformationText text(kSmallFile);
    const ElementTable& table = text.elements();
    EXPECT_EQ(table.nameHeading, QStringLiteral("Quantity"));
    EXPECT_EQ(table.symbolHeading, QStringLiteral("Sym."));
    EXPECT_EQ(table.valueHeading, QStringLiteral("Value"));
    ASSERT_EQ(table.rows.size(), 2u);

    const ElementRow& axis = table.rows[0];
    EXPECT_EQ(axis.nameLines, QStringList({"Semi-major", "axis of A"})) << "a <br> starts a line";
    ASSERT_EQ(axis.symbol.size(), 2u);
    EXPECT_EQ(axis.symbol[0].text, QStringLiteral("a"));
    EXPECT_TRUE(axis.symbol[0].italic);
    EXPECT_FALSE(axis.symbol[0].subscript);
    EXPECT_EQ(axis.symbol[1].text, QStringLiteral("A"));
    EXPECT_TRUE(axis.symbol[1].subscript);
    EXPECT_EQ(axis.valueLines, QStringList({"2.4761 arcsec"}));

    const ElementRow& node = table.rows[1];
    ASSERT_EQ(node.symbol.size(), 1u);
    EXPECT_EQ(node.symbol[0].text, QStringLiteral("Ω")) << "spaces around a symbol are dropped";
    EXPECT_FALSE(node.symbol[0].italic);
    EXPECT_EQ(node.valueLines, QStringList({"45.4°", "(position angle)"}));
}

TEST(InformationTextReaderTest, LanguageCodesNameOnlyTheProgramsOwnFiles) {
    EXPECT_EQ(informationTextPath(u"de"), QStringLiteral(":/information/de.html"));
    EXPECT_EQ(informationTextPath(u"en"), QStringLiteral(":/information/en.html"));
    for (const QStringView code : {u"fr", u"", u"DE", u"../de", u"de.html"}) {
        EXPECT_TRUE(informationTextPath(code).isEmpty()) << code.toString().toStdString();
        EXPECT_TRUE(informationTextFile(code).isEmpty()) << code.toString().toStdString();
    }
}

// The words of a text file as a reader sees them: no markup, no soft
// hyphens, single spaces; the sections follow one another.
QString words(const QString& file) {
    QTextDocument document;
    document.setHtml(file);
    return document.toPlainText().remove(QChar(0x00AD)).simplified();
}

struct LanguageCase {
    const char* name;
    const char16_t* code;
    const char* decimalNumber; // a number as the language writes it
    const char* foreignNumber; // a number with the other decimal sign
};

void PrintTo(const LanguageCase& language, std::ostream* out) {
    *out << language.name;
}

class InformationTextInLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The words come from the text files compiled into the program; a section
// lost in an edit shows up here rather than as a gap on the page.
TEST_P(InformationTextInLanguage, FileHasWordsForEveryPartOfThePage) {
    const QString file = informationTextFile(GetParam().code);
    ASSERT_FALSE(file.isEmpty()) << "the text file is not compiled into the program";
    QString reason;
    EXPECT_TRUE(checkInformationText(file, reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(InformationText(file).elements().rows.size(), 9u);
}

// German numbers take a decimal comma, English ones a decimal point.
TEST_P(InformationTextInLanguage, NumbersTakeTheLanguagesDecimalSign) {
    const QString text = words(informationTextFile(GetParam().code));
    const QRegularExpression decimal(QString::fromUtf8(GetParam().decimalNumber));
    const QRegularExpression foreign(QString::fromUtf8(GetParam().foreignNumber));
    EXPECT_TRUE(text.contains(decimal));
    EXPECT_FALSE(text.contains(foreign)) << foreign.match(text).captured().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, InformationTextInLanguage,
                         ::testing::Values(LanguageCase{"German", u"de", R"(\d,\d)", R"(\d\.\d)"},
                                           LanguageCase{"English", u"en", R"(\d\.\d)", R"(\d,\d)"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return info.param.name;
                         });

struct Corrections {
    const char* name;
    const char16_t* code;
    std::vector<const char*> kept; // phrases the text must hold, each with its reason
    std::vector<const char*> gone; // what they replaced
};

void PrintTo(const Corrections& corrections, std::ostream* out) {
    *out << corrections.name;
}

class InformationTextCorrections : public ::testing::TestWithParam<Corrections> {};

// Corrections a physics teacher made to the text, checked in the words the
// program reads, so that a later edit does not quietly undo them.
TEST_P(InformationTextCorrections, TextKeepsTheTeachersCorrections) {
    const QString text = words(informationTextFile(GetParam().code));
    for (const char* phrase : GetParam().kept)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
    for (const char* phrase : GetParam().gone)
        EXPECT_FALSE(text.contains(QString::fromUtf8(phrase))) << "still there: " << phrase;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InformationTextCorrections,
    ::testing::Values(
        Corrections{
            "German",
            u"de",
            {
                ", die das Programm numerisch löst", // the relative clause after the equation
                "Rekt. −0,54601; Dekl. −1,22307",    // German abbreviations
                "je knapp drei Umlaufperioden",      // 150 years are 2.99 periods
                "Positionswinkel des aufsteigenden Knotens",       // Ω
                "Argument des Periastrons",                        // ω
                "1994,5715 (Jahr)",                                // the passage with its unit
                "Winkel φ vom Periastron aus",                     // φ explained where first used
                "aus einem 2017 erschienenen astrophysikalischen", // no "aus … aus"
                "etwa 1,34 Bogensekunden", // √(0.54601² + 1.22307²) = 1.339
                "Größe Wert",              // the table's heading: μ is no orbital element
                "in den Jahren 1744 bis 2044 (zwei Zeitfenster zu je 150 Jahren)", // both windows
                "Eigenbewegung, eine langsame Wanderung vor dem Sternhintergrund", // glosses where
                "Bogensekunden (je 1/3600 Grad)", // a student stops
                "Periastron aus (wo die Sterne einander am nächsten sind)",
            },
            {"1,35", "Bahnelement", "RA ", "1894 bis 2044"}},
        Corrections{
            "English",
            u"en",
            {
                "about 1.34 arcseconds",      // √(0.54601² + 1.22307²) = 1.339
                "RA −0.54601; Dec. −1.22307", // right ascension and declination
                "Quantity Value",             // the table's heading: μ is no orbital element
                "in the years 1744 to 2044 (two time windows of 150 years each)", // both windows
                "each just under three orbital periods", // 150 years are 2.99 periods
                "proper motion, a slow drift across the sky background", // glosses where a
                "arcseconds (1/3600 degree each)",                       // student stops
                "periastron (the point where the two stars are closest)",
                "common centre of mass", // one term for it
                "seen in the sky",       // in the sky, not on it
            },
            {"1.35", "Orbital element", "1894 to 2044", "on the sky", "center", "barycent"}}),
    [](const ::testing::TestParamInfo<Corrections>& info) { return info.param.name; });

class InformationTextBroken : public ::testing::TestWithParam<BrokenText> {};

// A slip in the text file fails the check with a line that names it; the
// reader still gives the sections that are there.
TEST_P(InformationTextBroken, FailsTheCheckWithALineThatNamesIt) {
    const BrokenText& broken = GetParam();
    const QString file = informationTextFile(u"de");
    const QString text = broken.edit(file);
    ASSERT_NE(text, file) << "the edit changed nothing";

    QString reason;
    EXPECT_FALSE(checkInformationText(text, reason));
    EXPECT_TRUE(reason.contains(QString::fromUtf8(broken.problem))) << reason.toStdString();
    EXPECT_FALSE(InformationText(text).plainSection(PageSection::LeftIntro).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InformationTextBroken, ::testing::ValuesIn(kBrokenTexts),
                         [](const ::testing::TestParamInfo<BrokenText>& info) {
                             return info.param.name;
                         });

// Each problem has a line of its own: an empty file lacks all twelve sections.
TEST(InformationTextTest, EmptyTextIsReportedSectionBySection) {
    QString reason;
    EXPECT_FALSE(checkInformationText({}, reason));
    const QStringList lines = reason.split(u'\n');
    EXPECT_EQ(lines.size(), 12) << reason.toStdString();
    EXPECT_EQ(lines.front(), QStringLiteral("Abschnitt „title“ fehlt"));
    EXPECT_TRUE(InformationText({}).elements().rows.empty());
}

} // namespace
} // namespace sirius
