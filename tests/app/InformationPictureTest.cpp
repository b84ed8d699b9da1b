#include "InformationPicture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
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

TEST(InformationPictureTest, CreditLineFitsItsLabel) {
    App();
    const QString credit = QString::fromUtf8(kCreditLine);
    ASSERT_FALSE(credit.isEmpty());
    EXPECT_FALSE(credit.contains(QLatin1Char('\n')));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    EXPECT_LE(QFontMetrics(arial).horizontalAdvance(credit), 148) << credit.toStdString();
}

} // namespace
} // namespace sirius
