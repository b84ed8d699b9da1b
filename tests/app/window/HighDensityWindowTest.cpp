// The whole window on a screen with more device pixels per logical pixel than
// one, whole or fractional: the charts, the frame buffers and the information
// picture are made at the screen's ratio, and the views show them one to one
// on the device pixels. CTest runs this program once for each screen it names
// (the test main's --screen=FILE, an offscreen platform configuration).

#include "PixelProbes.h"
#include "ViewMapping.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/RadioButton.h"
#include "controls/ReadablePicture.h"
#include "window/MainWindow.h"
#include "window/WindowZoom.h"
#include "window/ZoomSteps.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace sirius {
namespace {

using testing::pixel;
using testing::PixelBox;
using testing::toPixelBox;

constexpr QRgb kBlue = 0xff0000ff;

// What a widget shows, in device pixels.
QImage shownImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Device pixels where two pictures of the same size differ.
QRect differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (pixel(a, x, y) != pixel(b, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether `window` shows `area` of `picture` one to one with the picture's
// top-left pixel at `corner`.
bool showsOneToOne(const QImage& window, QPoint corner, const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixel(window, corner.x() + x, corner.y() + y) != pixel(picture, x, y))
                return false;
    return true;
}

class HighDensityWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->activated(); }, 10000));
        ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        ASSERT_GT(ratio, 1.0) << "a screen with more device pixels than logical ones";
        ASSERT_EQ(form->devicePixelRatioF(), ratio);
    }
    // "Simulation": the preparation screen goes, the views show.
    void dismissPreparationScreen() {
        QTest::mouseClick(form->simulationButton, Qt::LeftButton);
        QApplication::processEvents();
    }

    // A logical length or place in device pixels, where that is whole.
    int device(int logical) const {
        const double device = logical * ratio;
        EXPECT_EQ(device, std::floor(device)) << logical << " logical pixels";
        return static_cast<int>(device);
    }

    std::unique_ptr<MainWindow> form;
    double ratio = 1.0;
};

TEST_F(HighDensityWindowTest, PicturesAndBuffersAreMadeAtTheScreensRatio) {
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
        {"trackBuffer", *form->skyViews().trackBuffer(), track},
        {"orbitBuffer", *form->skyViews().orbitBuffer(), orbit},
        {"Image10", form->informationPicture->picture(), QSize(971, 656)},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        // Every device pixel that the logical area touches.
        const QSize device(static_cast<int>(std::ceil(p.logicalSize.width() * ratio)),
                           static_cast<int>(std::ceil(p.logicalSize.height() * ratio)));
        EXPECT_EQ(p.image.size(), device);
        EXPECT_EQ(p.image.devicePixelRatio(), ratio);
    }
}

TEST_F(HighDensityWindowTest, TheFirstFrameShowsItsMarkerCrispOnTheDevicePixels) {
    const QImage& buffer = *form->skyViews().trackBuffer();
    const QImage shown = shownImage(form->trackPaintBox);
    ASSERT_EQ(shown.size(), buffer.size());
    EXPECT_TRUE(differences(shown, buffer).isEmpty()) << "shown one to one";

    // Row 1 in the proper-motion mode: the centre of mass at logical (30, 2),
    // its 9 x 9 marker (logical 26 ... 34 by -2 ... 6) clipped at the top, over
    // the chart centreLineChart.
    ASSERT_EQ(form->playbackState().currentRow, 1);
    const QRect marker = differences(shown, form->centreLineChart->picture());
    const PixelBox box = toPixelBox(marker);
    EXPECT_NEAR(box.left, 26 * ratio, 1) << box;
    EXPECT_NEAR(box.right + 1, 35 * ratio, 1) << box;
    EXPECT_EQ(box.top, 0) << box;
    EXPECT_NEAR(box.bottom + 1, 7 * ratio, 1) << box;
    EXPECT_EQ(pixel(shown, static_cast<int>(30.5 * ratio), static_cast<int>(2.5 * ratio)), kBlue);

    // The same pixels in the window, where the view lies at logical (8, 8).
    dismissPreparationScreen();
    const QImage window = shownImage(form.get());
    ASSERT_EQ(form->trackPaintBox->mapTo(form.get(), QPoint(0, 0)), QPoint(8, 8));
    EXPECT_TRUE(
        showsOneToOne(window, QPoint(device(8), device(8)), buffer, marker.adjusted(-4, 0, 4, 4)));
}

TEST_F(HighDensityWindowTest, TheOrbitViewShowsItsFrameOneToOne) {
    dismissPreparationScreen();
    QTest::mouseClick(form->ellipseMode, Qt::LeftButton, {},
                      QPoint(6, form->ellipseMode->height() / 2)); // the ellipse mode
    ASSERT_TRUE(form->ellipseMode->isChecked());

    const QImage& buffer = *form->skyViews().orbitBuffer();
    const QImage shown = shownImage(form->orbitPaintBox);
    ASSERT_EQ(shown.size(), buffer.size());
    EXPECT_TRUE(differences(shown, buffer).isEmpty());
    // In the window, around the markers.
    const QRect markers = differences(buffer, form->currentOrbitChart->picture());
    ASSERT_FALSE(markers.isEmpty());
    const QImage window = shownImage(form.get());
    EXPECT_TRUE(showsOneToOne(window, QPoint(device(8), device(8)), buffer,
                              markers.adjusted(-4, -4, 4, 4)));
}

// The desktop's scaling and the window's zoom multiply: at a zoom of 1.5 the
// pictures are drawn for the screen's ratio times 1.5 (2.25 device pixels per
// designed pixel at 1.5) and still shown one to one.
TEST_F(HighDensityWindowTest, TheZoomMultipliesWithTheScreensRatio) {
    dismissPreparationScreen();
    form->resize(kLayoutContentSize * 1.5);
    form->zoom().setFactor(1.5);
    QApplication::processEvents();
    const double expected = pictureRatio(ratio * 1.5);
    const QImage& buffer = *form->skyViews().trackBuffer();
    EXPECT_EQ(buffer.devicePixelRatio(), expected);
    EXPECT_EQ(buffer.size(), pictureDeviceSize(QSize(kTrackViewWidth, kTrackViewHeight), expected));
    EXPECT_EQ(form->currentTrackChart->picture().devicePixelRatio(), expected);
    EXPECT_EQ(form->informationPicture->picture().devicePixelRatio(), expected);
    const QImage shown = shownImage(form->trackPaintBox);
    const QRect both = shown.rect() & buffer.rect();
    EXPECT_GE(shown.width(), buffer.width() - 1);
    EXPECT_TRUE(
        differences(shown.copy(both), buffer.copy(both).convertToFormat(shown.format())).isEmpty());
}

// The picture lies at logical (22, 5) in the window, a fractional device place
// at a ratio of 1.25 (27.5, 6.25): it is still shown pixel for pixel, from a
// device pixel next to that place, never resampled.
TEST_F(HighDensityWindowTest, TheInformationPictureIsShownOneToOne) {
    const QImage& picture = form->informationPicture->picture();
    EXPECT_TRUE(differences(shownImage(form->informationPicture), picture).isEmpty());

    const QImage window = shownImage(form.get());
    const QPoint place = form->informationPicture->mapTo(form.get(), QPoint(0, 0));
    ASSERT_EQ(place, QPoint(22, 5));
    // Below the three rows the window cuts off, above the start plate, and left
    // of a last device column that the picture covers only partly (at 1.25:
    // 971 logical pixels are 1213.75 device pixels), which Qt may leave to
    // the parent.
    const QRect visible(0, static_cast<int>(std::ceil(3 * ratio)),
                        static_cast<int>(std::floor(971 * ratio)), static_cast<int>(600 * ratio));
    std::optional<QPoint> shownAt;
    for (const double dy : {-0.5, 0.0, 0.5})
        for (const double dx : {-0.5, 0.0, 0.5}) {
            const QPoint corner(static_cast<int>(std::floor(place.x() * ratio + dx)),
                                static_cast<int>(std::floor(place.y() * ratio + dy)));
            if (showsOneToOne(window, corner, picture, visible))
                shownAt = corner;
        }
    EXPECT_TRUE(shownAt.has_value())
        << "at no device pixel next to " << place.x() * ratio << ", " << place.y() * ratio;
}

} // namespace
} // namespace sirius
