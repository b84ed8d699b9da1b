// The window at presentation size: the program's own --zoom, through the
// toolkit's scaling, on a headless screen. The start-up, a mode switch and a
// frame work as at factor 1, and the pictures are drawn at the zoomed ratio.
//
// CTest runs the program once for each case, with the test main's flags
// --zoom=VALUE (as the program's option takes it), --screen=FILE (the
// offscreen screen) and --expect-ratio=R (the device pixel ratio the window
// must end up with).

#include "FormFixture.h"
#include "TestOptions.h"
#include "ViewMapping.h"
#include "controls/ReadablePicture.h"

namespace sirius {
namespace {

using testing::testOptions;
using testing::waitForStartUp;

TEST(ZoomWindowTest, StartUpModeSwitchAndFrameAtTheZoomedRatio) {
    const double expectedRatio = testOptions().expectedRatio;
    ASSERT_GT(expectedRatio, 0) << "the test main's --expect-ratio";
    MainWindow form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), expectedRatio);
    // The layout keeps its logical places; the pictures hold the zoomed pixels.
    EXPECT_EQ(form.trackView->geometry(), QRect(8, 8, 400, 699));
    EXPECT_EQ(form.informationPicture->picture().size(),
              pictureDeviceSize(QSize(971, 656), expectedRatio));
    EXPECT_EQ(form.centreLineChart->picture().devicePixelRatio(), expectedRatio);

    QTest::mouseClick(form.simulationButton, Qt::LeftButton);
    EXPECT_FALSE(form.preparationScreen->isVisible());
    // A click on the indicator of "Gekoppelte Bewegung", then on "Sirius A + B".
    QTest::mouseClick(form.coupledMode, Qt::LeftButton, {},
                      QPoint(6, form.coupledMode->height() / 2));
    QTest::mouseClick(form.siriusAAndB, Qt::LeftButton, {},
                      QPoint(6, form.siriusAAndB->height() / 2));
    ASSERT_TRUE(form.coupledMode->isChecked());
    ASSERT_TRUE(form.siriusAAndB->isChecked());
    EXPECT_TRUE(form.separationsPanel->isVisible());

    // Keys move the time bar as at factor 1, and the frame on show is the
    // buffer, one to one on the device pixels.
    form.timeBar->setFocus();
    QTest::keyClick(form.timeBar, Qt::Key_PageDown);
    EXPECT_EQ(form.playbackState().currentRow, 11);
    const QImage& buffer = *form.skyViews().trackBuffer();
    EXPECT_EQ(buffer.size(), pictureDeviceSize(QSize(400, 700), expectedRatio));
    const QImage shown = form.trackPaintBox->grab().toImage().convertToFormat(buffer.format());
    const QRect visible = shown.rect() & buffer.rect();
    EXPECT_GT(visible.width(), 590);
    EXPECT_TRUE(shown.copy(visible) == buffer.copy(visible));
}

} // namespace
} // namespace sirius
