#include "InformationPicture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

namespace sirius {
namespace {

// The application object of the test run: the one a test main made, or one
// made here that lives until the process ends.
QApplication& App() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    static int argc = 1;
    static char name[] = "InformationPictureTest";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

const QImage& Picture() {
    App();
    static const QImage picture = DrawInformationPicture();
    return picture;
}

// The picture for a screen with two device pixels per logical pixel.
constexpr int kRatio = 2;

const QImage& HighDensityPicture() {
    App();
    static const QImage picture = DrawInformationPicture(kRatio);
    return picture;
}

const QImage& EnglishPicture() {
    App();
    static const QImage picture = DrawInformationPicture(1.0, Language::English);
    return picture;
}

QRect DeviceRect(const QRect& logical) {
    return {kRatio * logical.x(), kRatio * logical.y(), kRatio * logical.width(),
            kRatio * logical.height()};
}

// Bounding box of the ink in `region`, in the picture's pixels.
QRect InkBox(const QImage& image, const QRect& region) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Pixels dark enough to belong to a glyph or a rule.
int InkPixels(const QImage& image, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                ++count;
            }
        }
    }
    return count;
}

TEST(InformationPictureTest, IsWhitePaperOfTheImageSize) {
    const QImage& picture = Picture();
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(970, 0), QPoint(0, 655), QPoint(970, 655)}) {
        EXPECT_EQ(picture.pixel(corner), qRgb(255, 255, 255))
            << "corner " << corner.x() << "," << corner.y();
    }
    const int ink = InkPixels(picture, picture.rect());
    EXPECT_LT(ink, picture.width() * picture.height() / 10) << "mostly paper, little ink";
}

struct InkRegion {
    const char* name;
    QRect rect;
};

void PrintTo(const InkRegion& region, std::ostream* out) {
    *out << region.name;
}

class InformationPictureText : public ::testing::TestWithParam<InkRegion> {};

// Each part of the page carries text: the title, both columns from top to
// bottom (introduction and position formulas on the left, equation of the
// angle and table of elements on the right) and the footnote at the foot.
TEST_P(InformationPictureText, RegionCarriesText) {
    const InkRegion& region = GetParam();
    EXPECT_GT(InkPixels(Picture(), region.rect), 400) << region.name;
}

// The same page at two device pixels per logical pixel: text in the same
// places, within a pixel or two of where it is at one.
TEST_P(InformationPictureText, RegionCarriesTheSameTextAtTwoDevicePixelsPerPixel) {
    const InkRegion& region = GetParam();
    const QRect device = DeviceRect(region.rect);
    EXPECT_GT(InkPixels(HighDensityPicture(), device), 4 * 400);
    const QRect fine = InkBox(HighDensityPicture(), device);
    const QRect coarse = InkBox(Picture(), region.rect);
    EXPECT_NEAR(fine.left() / kRatio, coarse.left(), 2);
    EXPECT_NEAR(fine.right() / kRatio, coarse.right(), 2);
    EXPECT_NEAR(fine.top() / kRatio, coarse.top(), 2);
    EXPECT_NEAR(fine.bottom() / kRatio, coarse.bottom(), 2);
}

// The English page fills the same parts of the page as the German one.
TEST_P(InformationPictureText, RegionCarriesTextInEnglish) {
    const InkRegion& region = GetParam();
    EXPECT_GT(InkPixels(EnglishPicture(), region.rect), 400) << region.name;
}

INSTANTIATE_TEST_SUITE_P(
    Regions, InformationPictureText,
    ::testing::Values(InkRegion{"title", QRect(200, 12, 571, 50)},
                      InkRegion{"left_column_top", QRect(38, 80, 430, 150)},
                      InkRegion{"left_column_bottom", QRect(38, 440, 430, 150)},
                      InkRegion{"right_column_top", QRect(504, 80, 430, 150)},
                      InkRegion{"right_column_bottom", QRect(504, 440, 430, 150)},
                      InkRegion{"footnote", QRect(38, 596, 895, 40)}),
    [](const ::testing::TestParamInfo<InkRegion>& info) { return info.param.name; });

class InformationPictureBlank : public ::testing::TestWithParam<InkRegion> {};

// Text that overflows shows up where the page must stay blank: the rows the
// window hides, the outer margins, the gutter between the columns, the space
// between the columns and the footnote, and the strip at the bottom that the
// start button's plate covers.
TEST_P(InformationPictureBlank, RegionStaysBlank) {
    const InkRegion& region = GetParam();
    EXPECT_EQ(InkPixels(Picture(), region.rect), 0) << region.name;
}

TEST_P(InformationPictureBlank, RegionStaysBlankAtTwoDevicePixelsPerPixel) {
    const InkRegion& region = GetParam();
    EXPECT_EQ(InkPixels(HighDensityPicture(), DeviceRect(region.rect)), 0) << region.name;
}

TEST_P(InformationPictureBlank, RegionStaysBlankInEnglish) {
    const InkRegion& region = GetParam();
    EXPECT_EQ(InkPixels(EnglishPicture(), region.rect), 0) << region.name;
}

INSTANTIATE_TEST_SUITE_P(Regions, InformationPictureBlank,
                         ::testing::Values(InkRegion{"hidden_top_rows", QRect(0, 0, 971, 12)},
                                           InkRegion{"left_margin", QRect(0, 0, 30, 656)},
                                           InkRegion{"right_margin", QRect(941, 0, 30, 656)},
                                           InkRegion{"gutter", QRect(472, 80, 26, 510)},
                                           InkRegion{"above_footnote", QRect(38, 580, 895, 20)},
                                           InkRegion{"bottom_strip", QRect(0, 640, 971, 16)}),
                         [](const ::testing::TestParamInfo<InkRegion>& info) {
                             return info.param.name;
                         });

TEST(InformationPictureTest, DrawsTheSamePictureEveryTime) {
    EXPECT_EQ(DrawInformationPicture(), Picture());
    EXPECT_EQ(DrawInformationPicture(kRatio), HighDensityPicture());
}

TEST(InformationPictureTest, EnglishPictureIsNotTheGermanOne) {
    EXPECT_NE(EnglishPicture(), Picture());
    EXPECT_EQ(EnglishPicture().size(), Picture().size());
}

TEST(InformationPictureTest, HasTwiceThePixelsAtTwoDevicePixelsPerPixel) {
    const QImage& picture = HighDensityPicture();
    EXPECT_EQ(picture.size(), QSize(2 * 971, 2 * 656));
    EXPECT_EQ(picture.devicePixelRatio(), kRatio);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(971, 656));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    // Drawn at the finer resolution, not scaled up: the letters' edges fall
    // inside the 2 x 2 blocks of the logical pixels.
    int inkedBlocks = 0, mixedBlocks = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2) {
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb a = picture.pixel(x, y), b = picture.pixel(x + 1, y),
                       c = picture.pixel(x, y + 1), d = picture.pixel(x + 1, y + 1);
            if (qGray(a) == 255 && qGray(b) == 255 && qGray(c) == 255 && qGray(d) == 255) {
                continue;
            }
            ++inkedBlocks;
            mixedBlocks += !(a == b && b == c && c == d);
        }
    }
    EXPECT_GT(mixedBlocks, inkedBlocks / 2);
}

// The words of a text file as a reader sees them: no markup, no soft
// hyphens, single spaces; the sections follow one another.
QString Words(const QString& file) {
    QTextDocument document;
    document.setHtml(file);
    return document.toPlainText().remove(QChar(0x00AD)).simplified();
}

struct LanguageCase {
    const char* name;
    Language language;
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
    App();
    const QString file = InformationTextFile(GetParam().language);
    ASSERT_FALSE(file.isEmpty()) << "the text file is not compiled into the program";
    const QStringList problems = InformationTextProblems(file);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// German numbers take a decimal comma, English ones a decimal point.
TEST_P(InformationTextInLanguage, NumbersTakeTheLanguagesDecimalSign) {
    App();
    const QString words = Words(InformationTextFile(GetParam().language));
    const QRegularExpression decimal(QString::fromUtf8(GetParam().decimalNumber));
    const QRegularExpression foreign(QString::fromUtf8(GetParam().foreignNumber));
    EXPECT_TRUE(words.contains(decimal));
    EXPECT_FALSE(words.contains(foreign)) << foreign.match(words).captured().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InformationTextInLanguage,
    ::testing::Values(LanguageCase{"German", Language::German, R"(\d,\d)", R"(\d\.\d)"},
                      LanguageCase{"English", Language::English, R"(\d\.\d)", R"(\d,\d)"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// Corrections a physics teacher made to the German text, checked in the
// words the program reads, so that a later edit does not quietly undo them.
TEST(InformationTextTest, GermanTextKeepsTheTeachersCorrections) {
    App();
    const QString words = Words(InformationTextFile());
    for (const char* phrase : {
             ", die das Programm numerisch löst",         // the relative clause after the equation
             "RA −0,54601; Dekl. −1,22307",               // German abbreviation
             "knapp drei Umlaufperioden",                 // 150 years are 2.99 periods
             "Positionswinkel des aufsteigenden Knotens", // Ω
             "Argument des Periastrons",                  // ω
             "1994,5715 (Jahr)",                          // the passage with its unit
             "Winkel φ vom Periastron aus",               // φ explained where first used
             "aus einem 2017 erschienenen astrophysikalischen" // no "aus … aus"
         }) {
        EXPECT_TRUE(words.contains(QString::fromUtf8(phrase))) << phrase;
    }
}

QString Replaced(QString text, const QString& pattern, const QString& replacement) {
    return text.replace(QRegularExpression(pattern), replacement);
}

struct BrokenText {
    const char* name;
    QString (*edit)(const QString& file);
    const char* problem; // part of the report expected for it
};

void PrintTo(const BrokenText& broken, std::ostream* out) {
    *out << broken.name;
}

class InformationTextBroken : public ::testing::TestWithParam<BrokenText> {};

// A slip in the text file is reported, and the page is drawn all the same
// with the words that are still there.
TEST_P(InformationTextBroken, IsReportedAndTheRestIsDrawn) {
    App();
    const BrokenText& broken = GetParam();
    const QString text = broken.edit(InformationTextFile());
    ASSERT_NE(text, InformationTextFile()) << "the edit changed nothing";

    const QString report = InformationTextProblems(text).join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QString::fromUtf8(broken.problem))) << report.toStdString();

    const QImage picture = DrawInformationPictureFrom(text);
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_GT(InkPixels(picture, QRect(200, 12, 571, 50)), 400) << "title";
    EXPECT_GT(InkPixels(picture, QRect(38, 80, 430, 150)), 400) << "left column";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InformationTextBroken,
    ::testing::Values(
        BrokenText{"lost_marker",
                   [](const QString& file) {
                       return Replaced(file, QStringLiteral("<!-- section: right-last-line -->"),
                                       {});
                   },
                   R"(section "right-last-line" is missing)"},
        BrokenText{"misspelt_name",
                   [](const QString& file) {
                       return Replaced(file, QStringLiteral("section: footnote"),
                                       QStringLiteral("section: fotnote"));
                   },
                   R"(unknown section "fotnote")"},
        BrokenText{"repeated_section",
                   [](const QString& file) {
                       return file + QStringLiteral("\n<!-- section: title -->\nNoch ein Titel\n");
                   },
                   R"(section "title" appears twice)"},
        BrokenText{"section_without_words",
                   [](const QString& file) {
                       return Replaced(file,
                                       QStringLiteral("(<!-- section: right-source -->)"
                                                      "[\\s\\S]*?(<!--)"),
                                       QStringLiteral("\\1<b> </b>\\2"));
                   },
                   R"(section "right-source" has no words)"},
        BrokenText{"table_without_table",
                   [](const QString& file) {
                       return Replaced(file,
                                       QStringLiteral("(<!-- section: right-elements -->)"
                                                      "[\\s\\S]*?</table>"),
                                       QStringLiteral("\\1 Die Tabelle fehlt."));
                   },
                   "holds no <table>"},
        BrokenText{"table_of_one_column",
                   [](const QString& file) {
                       return Replaced(file,
                                       QStringLiteral("(<!-- section: right-elements -->)"
                                                      "[\\s\\S]*?</table>"),
                                       QStringLiteral("\\1<table><tr><th>Element</th></tr>"
                                                      "<tr><td>Umlaufzeit</td></tr></table>"));
                   },
                   "row 2: name, symbol or value is missing"},
        BrokenText{"row_without_value",
                   [](const QString& file) {
                       // Empties every value cell that holds a single line.
                       return Replaced(file,
                                       QStringLiteral("(<tr><td>[^<]*</td><td>.*?</td><td>)"
                                                      "[^<]*(</td></tr>)"),
                                       QStringLiteral("\\1\\2"));
                   },
                   "row 2: name, symbol or value is missing"},
        BrokenText{"table_of_headings_only",
                   [](const QString& file) {
                       return Replaced(file, QStringLiteral("<tr><td>.*</tr>"), {});
                   },
                   "has no rows"}),
    [](const ::testing::TestParamInfo<BrokenText>& info) { return info.param.name; });

// Without any words only the program's own formulas and rules remain.
TEST(InformationTextTest, EmptyTextIsReportedSectionBySectionAndLeavesTheTitleBlank) {
    App();
    EXPECT_EQ(InformationTextProblems({}).size(), 12);
    const QImage picture = DrawInformationPictureFrom({});
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_EQ(InkPixels(picture, QRect(200, 12, 571, 50)), 0);
}

} // namespace
} // namespace sirius
