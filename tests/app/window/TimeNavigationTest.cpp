/*
 * Drives the time bar, the speed bar, the time window choice and the back and stop buttons, and
 * follows the effect in the playback state, the readouts and the list of drawn rows. The form
 * begins at row 1 of the later window with that list empty. Draws add to the list, so a test that
 * first moves the bar to a starting row clears it before the step it checks.
 */
#include "FormFixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QStyleOptionSlider>

namespace sirius {
namespace {

using testing::FormTest;

class TimeNavigationTest : public FormTest {
protected:
    // The readout test ends with the German locale as the process-wide default; it is put back
    // here for the tests that follow.
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FormTest::TearDown();
    }
    void pressOnBar(Qt::Key key) {
        form->timeBar->setFocus();
        QTest::keyClick(form->timeBar, key);
    }
};

// Key steps of the time bar: one row is 0.1 year, one page 1 year.
TEST_F(TimeNavigationTest, KeysStepThroughTime) {
    struct KeyCase {
        Qt::Key key;
        int from;
        int to;
    };
    // The last case presses Left at the lower end of the bar: the value stays at 1, so no row may
    // be drawn.
    const KeyCase cases[] = {
        {Qt::Key_Right, 100, 101}, {Qt::Key_Down, 100, 101},     {Qt::Key_Left, 100, 99},
        {Qt::Key_Up, 100, 99},     {Qt::Key_PageDown, 100, 110}, {Qt::Key_PageUp, 100, 90},
        {Qt::Key_Home, 100, 1},    {Qt::Key_End, 100, 1504},     {Qt::Key_Left, 1, 1},
    };
    for (const KeyCase& c : cases) {
        // Moving to the starting row can draw too. Clearing the list afterwards leaves in it just
        // what the key causes.
        form->timeBar->setValue(c.from);
        form->drawnRows.clear();
        pressOnBar(c.key);
        EXPECT_EQ(state().currentRow, c.to) << "key " << c.key << " from " << c.from;
        const std::vector<int> expected =
            c.from == c.to ? std::vector<int>{} : std::vector<int>{c.to};
        EXPECT_EQ(form->drawnRows, expected) << "key " << c.key << " from " << c.from;
    }
}

// A page step is as small as a single step here, so the bar goes 5000, 5001, 5002 and back to
// 5001. The delay falls as the value rises: (10010 - 5001) * 100 = 500900.
TEST_F(TimeNavigationTest, SpeedBarKeysGoFasterToTheRight) {
    form->speedBar->setValue(5000);
    form->speedBar->setFocus();
    QTest::keyClick(form->speedBar, Qt::Key_Right);
    EXPECT_EQ(form->speedBar->value(), 5001);
    QTest::keyClick(form->speedBar, Qt::Key_PageDown);
    EXPECT_EQ(form->speedBar->value(), 5002);
    QTest::keyClick(form->speedBar, Qt::Key_Left);
    EXPECT_EQ(form->speedBar->value(), 5001);
    EXPECT_EQ(state().delayCount, (10010 - 5001) * 100);
}

TEST_F(TimeNavigationTest, DraggingTheThumbDrawsEveryPositionItPasses) {
    QScrollBar* bar = form->timeBar;
    // QScrollBar keeps initStyleOption() protected, so the option is filled by hand. The style
    // works out the thumb's place from the range, position and page step; with wrong values the
    // press could miss the thumb and there would be no drag.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    QPoint at = handle.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int step = 0; step < 5; ++step) {
        at += QPoint(10, 0);
        // A move has no button of its own but must report the left one as held, or the scroll bar
        // ignores it. sendEvent() handles it before returning, so the moves are not merged into
        // one.
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    // At least one draw for each of the five moves. The drag goes to the right, so the rows may
    // not fall, and the last one drawn must be where the bar came to rest.
    ASSERT_GE(form->drawnRows.size(), 5u);
    EXPECT_EQ(form->drawnRows.back(), bar->value());
    EXPECT_TRUE(std::is_sorted(form->drawnRows.begin(), form->drawnRows.end()));
    EXPECT_EQ(state().currentRow, bar->value());
}

// The bar already stands at row 1, and a slider set to its present value emits no valueChanged.
TEST_F(TimeNavigationTest, SettingTheBarWhereItStandsRedrawsNothing) {
    form->timeBar->setValue(1);
    EXPECT_TRUE(form->drawnRows.empty());
}

struct ReadoutCase {
    int row;
    bool earlierWindow;
    const char* year;
    const char* apparent;
    const char* trueSeparation;
};

TEST_F(TimeNavigationTest, ReadoutsShowYearAndSeparations) {
    // The year is the window's start plus (row - 1) * 0.1: row 1504 adds 150.3, which gives 1894.3
    // + 150.3 = 2044.6 in the later window and 1743.9 + 150.3 = 1894.2 in the earlier. The
    // separations depend on the row alone and are the same in both.
    const ReadoutCase cases[] = {
        {1, false, "1894.3", "2.8644", "3.0626"},   {1, true, "1743.9", "2.8644", "3.0626"},
        {2, true, "1744.0", "2.9062", "3.0647"},    {1504, false, "2044.6", "2.8292", "3.0641"},
        {1504, true, "1894.2", "2.8292", "3.0641"},
    };
    // The second pass begins at row 1504 of the earlier window, where the first one ended. Its
    // first case changes both window and row, so the readouts are written anew with the comma.
    for (const bool comma : {false, true}) {
        QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const ReadoutCase& c : cases) {
            clickRadio(c.earlierWindow ? form->earlierWindow : form->laterWindow);
            form->timeBar->setValue(c.row);
            const auto expect = [comma](const char* text) {
                QString s = QString::fromLatin1(text);
                return comma ? s.replace(u'.', u',') : s;
            };
            SCOPED_TRACE(::testing::Message() << "row " << c.row << (comma ? " comma" : " point"));
            EXPECT_EQ(form->yearReadout->text(), expect(c.year));
            EXPECT_EQ(form->apparentSeparationReadout->text(), expect(c.apparent));
            EXPECT_EQ(form->trueSeparationReadout->text(), expect(c.trueSeparation));
        }
    }
}

TEST_F(TimeNavigationTest, ZurueckAtRowOneDrawsOnceAndElsewhereTwice) {
    // Disabled by hand as a probe: the bar is enabled again when the button moves it, and stays
    // disabled when it is at row 1 already.
    form->timeBar->setEnabled(false);
    click(form->backButton);
    EXPECT_EQ(form->drawnRows, std::vector<int>{1});
    EXPECT_FALSE(form->timeBar->isEnabled()); // the bar did not move

    form->timeBar->setValue(300);
    // Disabled once more, and the list cleared, because the move to row 300 has an effect on both.
    // The button then draws row 1 twice, once more than without a move of the bar.
    form->timeBar->setEnabled(false);
    form->drawnRows.clear();
    click(form->backButton);
    EXPECT_EQ(form->drawnRows, (std::vector<int>{1, 1}));
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_EQ(state().currentRow, 1);
    EXPECT_EQ(form->timeBar->value(), 1);
}

TEST_F(TimeNavigationTest, TimeWindowChangesOnlyTheYear) {
    const QString apparent = form->apparentSeparationReadout->text();
    clickRadio(form->earlierWindow);
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1743.9"));
    EXPECT_EQ(form->apparentSeparationReadout->text(), apparent);
    // The row stays the same, yet the change of window draws it again once.
    EXPECT_EQ(form->drawnRows, std::vector<int>{1});
    clickRadio(form->earlierWindow); // already chosen: nothing happens
    EXPECT_EQ(form->drawnRows, std::vector<int>{1});
    clickRadio(form->laterWindow);
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1894.3"));
}

TEST_F(TimeNavigationTest, StoppWhileStoppedEnablesAndFocusesWithoutRedrawing) {
    // At rest these controls are enabled anyway, so they are disabled first to make the button's
    // effect visible.
    form->timeBar->setEnabled(false);
    form->earlierWindow->setEnabled(false);
    click(form->stopButton);
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_TRUE(form->earlierWindow->isEnabled());
    EXPECT_TRUE(form->timeBar->hasFocus());
    EXPECT_TRUE(form->drawnRows.empty());
}

} // namespace
} // namespace sirius
