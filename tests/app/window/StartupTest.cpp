/*
 * Checks the main window's start-up from show() to the state at rest: table computed, progress bar
 * full, first row drawn, readouts filled. Each test builds its own form and sets the locale before
 * that where it names one, then shows the form and waits for the start-up to end before it looks
 * at the result. The close test waits on a condition of its own, since its form is hidden again by
 * then.
 */
#include "EphemerisTable.h"
#include "FormFixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>

namespace sirius {
namespace {

using testing::RecordingForm;
using testing::waitForStartUp;

class StartUpTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so a German one left behind would change
    // the decimal separator in tests that run later.
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(StartUpTest, EndsReadyWithTheFirstRowShownBehindThePreparationScreen) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordingForm form;
    std::vector<int> progress;
    // Connected before show(), so that the list holds the values from the first one on: 2 to 1530
    // make 1530 - 2 + 1 = 1529 entries.
    QObject::connect(form.progressBar, &QProgressBar::valueChanged,
                     [&](int value) { progress.push_back(value); });
    form.show();
    ASSERT_TRUE(waitForStartUp(form));

    EXPECT_TRUE(form.simulationButton->isEnabled());
    EXPECT_TRUE(form.simulationButton->isVisible());
    EXPECT_FALSE(form.progressPanel->isVisible());
    EXPECT_TRUE(form.preparationScreen->isVisible());
    EXPECT_EQ(form.progressBar->value(), form.progressBar->maximum());
    ASSERT_EQ(progress.size(), 1529u); // 2 ... 1530, then 1531 clamps to the full bar
    EXPECT_EQ(progress.front(), 2);

    EXPECT_EQ(form.yearReadout->text(), QStringLiteral("1894.3"));
    EXPECT_EQ(form.apparentSeparationReadout->text(), QStringLiteral("2.8644"));
    EXPECT_EQ(form.trueSeparationReadout->text(), QStringLiteral("3.0626"));
    EXPECT_EQ(form.drawnRows, std::vector<int>{1});
    EXPECT_EQ(form.currentTrackChart, form.centreLineChart);
    EXPECT_EQ(form.currentOrbitChart, form.emptyOrbitImage);
    EXPECT_TRUE(form.playbackState().stopRequested);
    EXPECT_EQ(form.playbackState().currentRow, 1);
    EXPECT_EQ(form.playbackState().delayCount, 301000);
    EXPECT_EQ(form.playbackState().yearOffset, 1894.3147);
    // The one frame drawn went to the track view; the orbit view has had none yet.
    EXPECT_EQ(form.trackPaintBox->framesShown(), 1);
    EXPECT_EQ(form.orbitPaintBox->framesShown(), 0);
    // The proper-motion mode: no star choice, no curve options.
    EXPECT_FALSE(form.siriusAOnly->isVisible());
    EXPECT_FALSE(form.siriusAAndB->isVisible());
    // Rows lie 0.1 year apart and row 1 is at T = 0, so row 1531 is at 1530 * 0.1 = 153. The
    // tolerance takes up rounding.
    EXPECT_NEAR(form.ephemeris()[1531].t, 153.0, 1e-9);
}

TEST_F(StartUpTest, ReadoutsUseTheUsersDecimalSeparator) {
    // Set before the form exists, so that the first row is already written with the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    EXPECT_EQ(form.yearReadout->text(), QStringLiteral("1894,3"));
    EXPECT_EQ(form.apparentSeparationReadout->text(), QStringLiteral("2,8644"));
    EXPECT_EQ(form.trueSeparationReadout->text(), QStringLiteral("3,0626"));
}

TEST_F(StartUpTest, SimulationUncoversTheViewAndInfoBringsThePictureBack) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    QTest::mouseClick(form.simulationButton, Qt::LeftButton);
    EXPECT_FALSE(form.preparationScreen->isVisible());
    EXPECT_TRUE(form.trackView->isVisible());

    QTest::mouseClick(form.infoButton, Qt::LeftButton);
    EXPECT_TRUE(form.preparationScreen->isVisible());
    EXPECT_FALSE(form.progressPanel->isVisible()); // the progress display does not come back
    EXPECT_TRUE(form.trackStartButton->hasFocus());

    QTest::mouseClick(form.simulationButton, Qt::LeftButton);
    EXPECT_FALSE(form.preparationScreen->isVisible());
}

TEST_F(StartUpTest, EndeClosesTheWindow) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    QTest::mouseClick(form.simulationButton, Qt::LeftButton);
    QTest::mouseClick(form.endButton, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // No run was started here, so this also holds that closing leaves a form at rest stopped.
    EXPECT_TRUE(form.playbackState().stopRequested);
}

// No input is handled while the table is computed; a close request that
// arrives then is handled afterwards, and the start-up still completes.
TEST_F(StartUpTest, CloseRequestDuringThePreparationIsHandledAfterTheTable) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordingForm form;
    int progressWhenClosed = -1;
    QObject::connect(form.progressBar, &QProgressBar::valueChanged, [&](int value) {
        // The signal comes from within the computation, where a direct close() would act at once.
        // The queued call waits for the event loop instead, so it reads a full bar and not 500.
        if (value == 500) // queued like a click on the close box
            QMetaObject::invokeMethod(
                &form,
                [&] {
                    progressWhenClosed = form.progressBar->value();
                    form.close();
                },
                Qt::QueuedConnection);
    });
    form.show();
    // A hidden window alone would not show that the start-up was completed, so activated() must
    // hold as well. The wait gives up after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.activated() && !form.isVisible(); }, 10000));
    EXPECT_EQ(progressWhenClosed, form.progressBar->maximum());
    EXPECT_EQ(form.yearReadout->text(), QStringLiteral("1894.3"));
    EXPECT_EQ(form.drawnRows, std::vector<int>{1});
    EXPECT_TRUE(form.playbackState().stopRequested);
}

} // namespace
} // namespace sirius
