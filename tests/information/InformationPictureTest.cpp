// The information picture, drawn: where its parts lie on the page, at one
// and two device pixels per logical pixel, in German and English, and from
// text files with slips. The application object comes from GuiEnvironment.
#include "InformationPicture.h"

#include "BrokenTexts.h"
#include "InformationText.h"
#include "PixelProbes.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <ostream>

namespace sirius {
namespace {

using testing::boxOf;

const QImage& germanPicture() {
    static const QImage kPicture = drawInformationPicture();
    return kPicture;
}

// The picture for a screen with two device pixels per logical pixel.
constexpr int kRatio = 2;

const QImage& highDensityPicture() {
    static const QImage kPicture = drawInformationPicture(kRatio);
    return kPicture;
}

const QImage& englishPicture() {
    static const QImage kPicture = drawInformationPicture(1.0, u"en");
    return kPicture;
}

QRect deviceRect(const QRect& logical) {
    return {kRatio * logical.x(), kRatio * logical.y(), kRatio * logical.width(),
            kRatio * logical.height()};
}

// Pixels dark enough to belong to a glyph or a rule.
bool isDark(QRgb c) {
    return qGray(c) < 160;
}

// Bounding box of the dark ink in `region`, in the picture's pixels.
QRect inkBox(const QImage& image, const QRect& region) {
    return boxOf(image, region, isDark);
}

int inkPixels(const QImage& image, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            if (isDark(image.pixel(x, y)))
                ++count;
    }
    return count;
}

TEST(InformationPictureTest, IsWhitePaperOfTheImageSize) {
    const QImage& picture = germanPicture();
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(970, 0), QPoint(0, 655), QPoint(970, 655)}) {
        EXPECT_EQ(picture.pixel(corner), qRgb(255, 255, 255))
            << "corner " << corner.x() << "," << corner.y();
    }
    const int ink = inkPixels(picture, picture.rect());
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
    EXPECT_GT(inkPixels(germanPicture(), region.rect), 400) << region.name;
}

// The same page at two device pixels per logical pixel: text in the same
// places, within a pixel or two of where it is at one. The finer picture's
// ink is looked for around the coarser one's, not in the region itself: a
// line whose edge lies on the region's border may fall inside at one ratio
// and outside at the other.
TEST_P(InformationPictureText, RegionCarriesTheSameTextAtTwoDevicePixelsPerPixel) {
    const InkRegion& region = GetParam();
    EXPECT_GT(inkPixels(highDensityPicture(), deviceRect(region.rect)), 4 * 400);
    const QRect coarse = inkBox(germanPicture(), region.rect);
    const QRect fine = inkBox(highDensityPicture(), deviceRect(coarse.adjusted(-2, -2, 2, 2)));
    EXPECT_NEAR(fine.left() / kRatio, coarse.left(), 2);
    EXPECT_NEAR(fine.right() / kRatio, coarse.right(), 2);
    EXPECT_NEAR(fine.top() / kRatio, coarse.top(), 2);
    EXPECT_NEAR(fine.bottom() / kRatio, coarse.bottom(), 2);
}

// The English page fills the same parts of the page as the German one.
TEST_P(InformationPictureText, RegionCarriesTextInEnglish) {
    const InkRegion& region = GetParam();
    EXPECT_GT(inkPixels(englishPicture(), region.rect), 400) << region.name;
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
    EXPECT_EQ(inkPixels(germanPicture(), region.rect), 0) << region.name;
}

TEST_P(InformationPictureBlank, RegionStaysBlankAtTwoDevicePixelsPerPixel) {
    const InkRegion& region = GetParam();
    EXPECT_EQ(inkPixels(highDensityPicture(), deviceRect(region.rect)), 0) << region.name;
}

TEST_P(InformationPictureBlank, RegionStaysBlankInEnglish) {
    const InkRegion& region = GetParam();
    EXPECT_EQ(inkPixels(englishPicture(), region.rect), 0) << region.name;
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
    EXPECT_EQ(drawInformationPicture(), germanPicture());
    EXPECT_EQ(drawInformationPicture(kRatio), highDensityPicture());
    EXPECT_EQ(drawInformationPictureFrom(informationTextFile(u"de")), germanPicture());
}

TEST(InformationPictureTest, EnglishPictureIsNotTheGermanOne) {
    EXPECT_NE(englishPicture(), germanPicture());
    EXPECT_EQ(englishPicture().size(), germanPicture().size());
}

TEST(InformationPictureTest, HasTwiceThePixelsAtTwoDevicePixelsPerPixel) {
    const QImage& picture = highDensityPicture();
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
            if (qGray(a) == 255 && qGray(b) == 255 && qGray(c) == 255 && qGray(d) == 255)
                continue;
            ++inkedBlocks;
            mixedBlocks += !(a == b && b == c && c == d);
        }
    }
    EXPECT_GT(mixedBlocks, inkedBlocks / 2);
}

class InformationPictureFromBrokenText : public ::testing::TestWithParam<BrokenText> {};

// A slip in the text file leaves the rest of the page as it was: the title
// and the left column are drawn all the same.
TEST_P(InformationPictureFromBrokenText, DrawsTheRest) {
    const QString text = GetParam().edit(informationTextFile(u"de"));
    const QImage picture = drawInformationPictureFrom(text);
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_GT(inkPixels(picture, QRect(200, 12, 571, 50)), 400) << "title";
    EXPECT_GT(inkPixels(picture, QRect(38, 80, 430, 150)), 400) << "left column";
}

INSTANTIATE_TEST_SUITE_P(Cases, InformationPictureFromBrokenText, ::testing::ValuesIn(kBrokenTexts),
                         [](const ::testing::TestParamInfo<BrokenText>& info) {
                             return info.param.name;
                         });

// Without any words only the program's own formulas and rules remain.
TEST(InformationPictureTest, EmptyTextLeavesTheTitleBlank) {
    const QImage picture = drawInformationPictureFrom({});
    ASSERT_EQ(picture.size(), QSize(971, 656));
    EXPECT_EQ(inkPixels(picture, QRect(200, 12, 571, 50)), 0);
    EXPECT_GT(inkPixels(picture, QRect(38, 80, 430, 150)), 400) << "the position formulas";
    // A language without a text file of its own gets the same.
    EXPECT_EQ(drawInformationPicture(1.0, u"fr"), picture);
}

} // namespace
} // namespace sirius
