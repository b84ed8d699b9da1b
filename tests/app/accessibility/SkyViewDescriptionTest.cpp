// The sentence a screen reader gets for the sky view, and how often it changes.

#include "accessibility/SkyViewDescription.h"

#include "CalendarYear.h"
#include "ComputedTable.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace sirius {
namespace {

// The row the read-out shows as `year` in the later time window.
int rowOfYear(const QString& year) {
    const EphemerisTable& table = testing::computedTable();
    for (int row = kFirstShownRow; row <= kLastShownRow; ++row)
        if (formatYear(calendarYear(table[row].t, kYearOffsetLaterWindow), QStringLiteral(".")) ==
            year)
            return row;
    return 0;
}

class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Both stars in 1911.0, with and without the proper motion. The separation
// is the lesson's example, 9.24"; the position angle is the table's own (the
// CSV export's column), from north through east.
TEST_F(GermanNumbers, BothStarsAreDescribedBySeparationAndPositionAngle) {
    const int row = rowOfYear(QStringLiteral("1911.0"));
    ASSERT_NE(row, 0);
    const EphemerisRow& shown = testing::computedTable()[row];
    EXPECT_EQ(
        skyViewDescription(shown, FrameMode::CoupledSiriusAB, kYearOffsetLaterWindow).toStdString(),
        QStringLiteral("Gekoppelte Bewegung, Sirius A und B, Jahr 1911,0: Sirius B 9,24 "
                       "Bogensekunden von Sirius A, Positionswinkel 86,5 Grad.")
            .toStdString());
    EXPECT_EQ(skyViewDescription(shown, FrameMode::Ellipse, kYearOffsetLaterWindow).toStdString(),
              QStringLiteral("Ellipsen ohne Eigenbewegung, Jahr 1911,0: Sirius B 9,24 "
                             "Bogensekunden von Sirius A, Positionswinkel 86,5 Grad.")
                  .toStdString());
}

// Sirius A alone: its distance from the centre of mass; the proper motion:
// how far the centre of mass has come since the window began.
TEST_F(GermanNumbers, OneStarAndTheProperMotionTellTheirDistances) {
    const EphemerisTable& table = testing::computedTable();
    const QString atStart =
        skyViewDescription(table[kFirstShownRow], FrameMode::ProperMotion, kYearOffsetLaterWindow);
    EXPECT_EQ(atStart, QStringLiteral("Lineare Eigenbewegung, Jahr 1894,3: Der Schwerpunkt ist "
                                      "seit 1894,3 um 0,00 Bogensekunden gewandert."));
    const int row = rowOfYear(QStringLiteral("1911.0"));
    ASSERT_NE(row, 0);
    const QString later =
        skyViewDescription(table[row], FrameMode::ProperMotion, kYearOffsetLaterWindow);
    EXPECT_TRUE(later.startsWith(QStringLiteral("Lineare Eigenbewegung, Jahr 1911,0: Der "
                                                "Schwerpunkt ist seit 1894,3 um ")))
        << later.toStdString();
    EXPECT_FALSE(later.contains(QStringLiteral(" 0,00 "))) << later.toStdString();
    const QString siriusA =
        skyViewDescription(table[row], FrameMode::CoupledSiriusA, kYearOffsetEarlierWindow);
    EXPECT_TRUE(siriusA.startsWith(QStringLiteral("Gekoppelte Bewegung, Sirius A, Jahr 1760,6: "
                                                  "Sirius A ")))
        << siriusA.toStdString();
    EXPECT_TRUE(siriusA.endsWith(QStringLiteral(" Bogensekunden vom Schwerpunkt.")))
        << siriusA.toStdString();
}

// A burst of frames, as an animation draws them, is described a few times a
// second, and its last frame always.
TEST(SkyViewDescriber, DescribesAFewTimesASecondAndTheLastFrameAlways) {
    QWidget trackView;
    QWidget orbitView;
    FrameOnShow frame;
    SkyViewDescriber describer(
        {&trackView, &orbitView}, testing::computedTable(), [&frame] { return frame; }, nullptr);

    describer.frameShown();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !trackView.accessibleDescription().isEmpty(); }, 2000));
    EXPECT_EQ(orbitView.accessibleDescription(), trackView.accessibleDescription());

    // Every change seen between the frames (each row reads differently).
    int changes = 0;
    QString seen = trackView.accessibleDescription();
    QElapsedTimer burst;
    burst.start();
    frame.mode = FrameMode::CoupledSiriusAB;
    for (int row = 2; row <= 200; ++row) {
        frame.row = row;
        describer.frameShown();
        QCoreApplication::processEvents();
        if (trackView.accessibleDescription() != seen) {
            seen = trackView.accessibleDescription();
            ++changes;
        }
        QTest::qSleep(2);
    }
    const qint64 intervals = burst.elapsed() / SkyViewDescriber::kInterval.count();
    const QString last = skyViewDescription(testing::computedTable()[200], frame.mode, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return trackView.accessibleDescription() == last; }, 2000));
    EXPECT_LE(changes, intervals + 2) << "in " << burst.elapsed() << " ms";
}

} // namespace
} // namespace sirius
