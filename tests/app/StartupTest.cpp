/*
 * Shows a new form in each test, waits until its start-up has ended and checks the state it
 * leaves: the filled table, the first row drawn once, the read-outs in the default locale and the
 * preparation screen on top. Further tests click on from there through the simulation, information
 * and close buttons, or send a close request while the table is still being computed. The default
 * locale is process-wide, so tests that depend on it set it before making the form, and US English
 * is set again after each test.
 */
#include "EphemerisTable.h"
#include "FormFixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>

namespace sirius {
namespace {

using testing::RecordingForm;
using testing::WaitForStartUp;

class StartUpTest : public ::testing::Test {
protected:
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(StartUpTest, EndsReadyWithTheFirstRowShownBehindThePreparationScreen) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordingForm form;
    std::vector<int> progress;
    // Connected before show(), so that the first value of the start-up is not missed.
    QObject::connect(form.ProgressBar1, &QProgressBar::valueChanged,
                     [&](int value) { progress.push_back(value); });
    form.show();
    ASSERT_TRUE(WaitForStartUp(form));

    EXPECT_TRUE(form.Button6->isEnabled());
    EXPECT_TRUE(form.Button6->isVisible());
    EXPECT_FALSE(form.Panel11->isVisible());
    EXPECT_TRUE(form.Panel10->isVisible());
    EXPECT_EQ(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    // 2 to 1530 are 1530 - 2 + 1 = 1529 values; valueChanged is silent while the value stays the
    // same, so the last step adds none.
    ASSERT_EQ(progress.size(), 1529u); // 2 ... 1530, then 1531 clamps to the full bar
    EXPECT_EQ(progress.front(), 2);

    EXPECT_EQ(form.Edit1->text(), QStringLiteral("1894.3"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("2.8644"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("3.0626"));
    EXPECT_EQ(form.drawnRows, std::vector<int>{1});
    EXPECT_EQ(form.Image9, form.Image6);
    // Image5 keeps its empty picture and PaintBox1 gets no frame, as the start-up does not enter
    // the ellipse mode.
    EXPECT_EQ(form.Image5, form.EmptyImage5);
    EXPECT_TRUE(StopRequested);
    EXPECT_EQ(CurrentRow, 1);
    EXPECT_EQ(DelayCount, 301000);
    EXPECT_EQ(YearOffset, 1894.3147);
    EXPECT_EQ(form.PaintBox2->FramesShown(), 1);
    EXPECT_EQ(form.PaintBox1->FramesShown(), 0);
    // The proper-motion mode: no star choice, no curve options.
    EXPECT_FALSE(form.RadioButton9->isVisible());
    EXPECT_FALSE(form.RadioButton10->isVisible());
    EXPECT_NEAR(Ephemeris[1531].T, 153.0, 1e-9);
}

TEST_F(StartUpTest, ReadoutsUseTheUsersDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TForm1 form;
    form.show();
    ASSERT_TRUE(WaitForStartUp(form));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("1894,3"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("2,8644"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("3,0626"));
}

TEST_F(StartUpTest, SimulationUncoversTheViewAndInfoBringsThePictureBack) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(WaitForStartUp(form));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    EXPECT_FALSE(form.Panel10->isVisible());
    EXPECT_TRUE(form.Panel1->isVisible());

    QTest::mouseClick(form.Button4, Qt::LeftButton);
    EXPECT_TRUE(form.Panel10->isVisible());
    EXPECT_FALSE(form.Panel11->isVisible()); // the progress display does not come back
    EXPECT_TRUE(form.Button5->hasFocus());

    QTest::mouseClick(form.Button6, Qt::LeftButton);
    EXPECT_FALSE(form.Panel10->isVisible());
}

TEST_F(StartUpTest, EndeClosesTheWindow) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(WaitForStartUp(form));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The form is a local object that closing hides but does not destroy, so it can still be
    // asked.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(StopRequested);
}

// No input is handled while the table is computed; a close request that
// arrives then is handled afterwards, and the start-up still completes.
TEST_F(StartUpTest, CloseRequestDuringThePreparationIsHandledAfterTheTable) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordingForm form;
    // Lies outside the bar's values, so a close that never ran fails the comparison with the
    // maximum.
    int progressWhenClosed = -1;
    QObject::connect(form.ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
        if (value == 500) // queued like a click on the close box
            QMetaObject::invokeMethod(
                &form,
                [&] {
                    progressWhenClosed = form.ProgressBar1->value();
                    form.close();
                },
                Qt::QueuedConnection);
    });
    form.show();
    // Both conditions are needed: a hidden window alone would not show that the start-up
    // completed. The wait also runs the event loop, which delivers calls still queued.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Activated() && !form.isVisible(); }, 10000));
    // Handled during the computation, the request would have recorded a value near 500 instead of
    // the full bar.
    EXPECT_EQ(progressWhenClosed, form.ProgressBar1->maximum());
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("1894.3"));
    EXPECT_EQ(form.drawnRows, std::vector<int>{1});
    EXPECT_TRUE(StopRequested);
}

} // namespace
} // namespace sirius
