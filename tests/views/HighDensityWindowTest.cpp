// The whole window on a screen with two device pixels per logical pixel: the
// charts, the frame buffers and the information picture are made at that
// ratio, and the views show them one to one on the device pixels.

#include "Application.h"
#include "EphemerisTable.h"
#include "MainWindow.h"
#include "PlaybackState.h"
#include "ViewMapping.h"
#include "ViewsTestSupport.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/RadioButton.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace sirius {
namespace {

using testing::BoxOf;
using testing::Pixel;
using testing::PixelBox;
using testing::ToPixelBox;

constexpr int kRatio = 2;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kRed = 0xffff0000;

// What a widget shows, in device pixels.
QImage Shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Device pixels where two pictures of the same size differ.
QRect Differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

class HighDensityWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Activated(); }, 10000));
    }
    void TearDown() override {
        StopRequested = true;
        form.reset();
    }

    // "Simulation": the preparation screen goes, the views show.
    void DismissPreparationScreen() {
        QTest::mouseClick(form->simulationButton, Qt::LeftButton);
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> form;
};

TEST_F(HighDensityWindowTest, PicturesAndBuffersAreMadeAtTheScreensRatio) {
    ASSERT_EQ(form->devicePixelRatioF(), kRatio);
    struct Picture {
        const char* name;
        const QImage& image;
        QSize logicalSize;
    };
    const QSize track(kTrackViewWidth, kTrackViewHeight), orbit(kOrbitViewWidth, kOrbitViewHeight);
    const Picture pictures[] = {
        {"Image6", form->centreLineChart->picture(), track},
        {"Image7", form->siriusAPathChart->picture(), track},
        {"Image1", form->bothPathsChart->picture(), track},
        {"Image2", form->bothPathsAndCentreChart->picture(), track},
        {"Image8", form->compassOnlyChart->picture(), orbit},
        {"Image3", form->ellipsesChart->picture(), orbit},
        {"Image4", form->ellipsesWithAxesChart->picture(), orbit},
        {"TrackBuffer", *form->skyViews().TrackBuffer(), track},
        {"OrbitBuffer", *form->skyViews().OrbitBuffer(), orbit},
        {"Image10", form->informationPicture->picture(), QSize(971, 656)},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.image.size(), p.logicalSize * kRatio);
        EXPECT_EQ(p.image.devicePixelRatio(), kRatio);
    }
}

TEST_F(HighDensityWindowTest, TheFirstFrameShowsItsMarkerCrispOnTheDevicePixels) {
    const QImage& buffer = *form->skyViews().TrackBuffer();
    const QImage shown = Shown(form->trackPaintBox);
    ASSERT_EQ(shown.size(), QSize(800, 1400));
    EXPECT_TRUE(Differences(shown, buffer).isEmpty()) << "shown one to one";

    // Row 1 in the proper-motion mode: the centre of mass at logical (30, 2),
    // its 9 x 9 marker clipped at the top, over the chart centreLineChart.
    ASSERT_EQ(CurrentRow, 1);
    const QRect marker = Differences(shown, form->centreLineChart->picture());
    EXPECT_EQ(ToPixelBox(marker), (PixelBox{52, 0, 69, 13}));
    EXPECT_EQ(Pixel(shown, 60, 4), kBlue);
    EXPECT_EQ(Pixel(shown, 61, 5), kBlue);

    // The same pixels in the window, where the view lies at logical (8, 8).
    DismissPreparationScreen();
    const QImage window = Shown(form.get());
    const QPoint view = form->trackPaintBox->mapTo(form.get(), QPoint(0, 0)) * kRatio;
    ASSERT_EQ(view, QPoint(16, 16));
    const QRect around = marker.adjusted(-4, 0, 4, 4);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            ASSERT_EQ(Pixel(window, view.x() + x, view.y() + y), Pixel(buffer, x, y))
                << "at " << x << ", " << y;
}

TEST_F(HighDensityWindowTest, TheOrbitViewShowsItsFrameOneToOne) {
    DismissPreparationScreen();
    QTest::mouseClick(form->ellipseMode, Qt::LeftButton, {},
                      QPoint(6, form->ellipseMode->height() / 2)); // the ellipse mode
    ASSERT_TRUE(form->ellipseMode->isChecked());

    const QImage shown = Shown(form->orbitPaintBox);
    ASSERT_EQ(shown.size(), QSize(1400, 800));
    EXPECT_TRUE(Differences(shown, *form->skyViews().OrbitBuffer()).isEmpty());
    const TEphemerisRow& row = Ephemeris[CurrentRow];
    for (const auto& [star, colour, r] : {std::tuple{OrbitPoint(row.AX, row.AY), kBlue, 9},
                                          std::tuple{OrbitPoint(row.BX, row.BY), kRed, 4}}) {
        const QRect disc = BoxOf(shown,
                                 QRect(kRatio * (star.x - r), kRatio * (star.y - r),
                                       kRatio * (2 * r + 1), kRatio * (2 * r + 1)),
                                 [colour = colour](QRgb c) { return c == colour; });
        EXPECT_EQ(disc.center(), QPoint(kRatio * star.x, kRatio * star.y)) << "centre block";
    }
}

TEST_F(HighDensityWindowTest, TheInformationPictureIsShownOneToOne) {
    const QImage& picture = form->informationPicture->picture();
    EXPECT_TRUE(Differences(Shown(form->informationPicture), picture).isEmpty());
}

} // namespace
} // namespace sirius

// This program checks the window on a screen with two device pixels per logical
// pixel, whatever platform configuration the test runner passes on.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", SIRIUS_HIGH_DENSITY_PLATFORM);
    qunsetenv("QT_SCALE_FACTOR"); // the screen alone sets the ratio
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QTemporaryDir runtimeDir; // Qt wants a private run-time folder
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication application(argc, argv);
    sirius::InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
