// The window at presentation size: the program's own --zoom, through the
// toolkit's scaling, on a headless screen. The start-up, a mode switch and a
// frame work as at factor 1, and the pictures are drawn at the zoomed ratio.
//
// One program for each case on the command line: --zoom=VALUE (as the
// program's option takes it), --screen=FILE (the offscreen screen) and
// --ratio=R (the device pixel ratio the window must end up with).

#include "Application.h"
#include "CommandLine.h"
#include "FormFixture.h"
#include "ViewMapping.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstring>

namespace sirius {
namespace {

double expectedRatio = 1.5;

using testing::waitForStartUp;

TEST(ZoomWindowTest, StartUpModeSwitchAndFrameAtTheZoomedRatio) {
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

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QByteArray screen = SIRIUS_DEFAULT_SCREEN;
    QString zoomText = QStringLiteral("1.5");
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            screen = argv[i] + 9;
        else if (std::strncmp(argv[i], "--zoom=", 7) == 0)
            zoomText = QString::fromLocal8Bit(argv[i] + 7);
        else if (std::strncmp(argv[i], "--ratio=", 8) == 0)
            sirius::expectedRatio = std::atof(argv[i] + 8);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    qunsetenv("QT_SCALE_FACTOR");
    QTemporaryDir runtimeDir; // Qt wants a private run-time folder
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    const std::optional<sirius::Zoom> zoom = sirius::parseZoom(zoomText);
    if (!zoom) {
        std::fprintf(stderr, "not a zoom: %s\n", qPrintable(zoomText));
        return 1;
    }
    sirius::applyZoom(*zoom, argc, argv);
    QApplication application(argc, argv);
    sirius::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
