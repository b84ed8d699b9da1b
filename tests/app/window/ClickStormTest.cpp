// A seeded storm of random clicks, key presses and scroll-bar moves on every
// control a user can reach, many of them while an animation runs, ending with
// "Ende". After every event the window must be in a consistent state.

#include "EphemerisTable.h"
#include "FormFixture.h"
#include "ReadoutFormat.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QRandomGenerator>

namespace sirius {
namespace {

using testing::RecordingForm;
using testing::waitForStartUp;

class ClickStorm {
public:
    ClickStorm(RecordingForm& form, quint32 seed, int events)
        : form_(form), random_(seed), events_(events) {}

    // Runs the storm to its end; returns when the window has closed.
    void run() {
        QEventLoop outer;
        outer_ = &outer;
        scheduleStep();
        outer.exec();
        // The runs that were going on have unwound by now.
        framesAfterEnde_ = static_cast<int>(form_.drawnRows.size()) - framesAtEnde_;
    }

    int mostDepth() const { return mostDepth_; }
    int eventsDuringRuns() const { return duringRuns_; }
    int framesAfterEnde() const { return framesAfterEnde_; }

private:
    // Each event comes from a timer of its own, scheduled before the event is
    // given: a click on START does not return until its run ends, and the
    // next events must arrive inside that run, as a user's would. (A timer
    // does not fire again while its own handler is still running.)
    void scheduleStep() {
        const auto nestedStep = [this] {
            if (finished_)
                return;
            ++depth_;
            mostDepth_ = std::max(mostDepth_, depth_);
            scheduleStep();
            step();
            --depth_;
        };
        QTimer::singleShot(0, &form_, nestedStep);
    }

    void step() {
        if (done_ == events_) {
            end();
            return;
        }
        ++done_;
        if (runsUnderWay() > 0)
            ++duringRuns_;
        // Events also arrive inside handlers that let pending input run half
        // way through their work; the window is consistent again only when
        // every handler around this event is an animation between its frames.
        const bool settled = std::all_of(enclosing_.begin(), enclosing_.end(),
                                         [](bool startedRun) { return startedRun; });
        enclosing_.push_back(false);
        randomEvent();
        enclosing_.pop_back();
        if (settled && !::testing::Test::HasFailure())
            checkInvariants();
        if (::testing::Test::HasFailure())
            end();
    }

    // Runs under way: a START click returns only when its run has ended, so
    // every START on the stack of events under way is a run still going.
    // (START pressed during a run asks that run to go on and returns at once.)
    int runsUnderWay() const {
        return static_cast<int>(std::count(enclosing_.begin(), enclosing_.end(), true));
    }

    void end() {
        if (form_.preparationScreen->isVisible())
            QTest::mouseClick(form_.simulationButton, Qt::LeftButton);
        framesAtEnde_ = static_cast<int>(form_.drawnRows.size());
        finished_ = true;
        QTest::mouseClick(form_.endButton, Qt::LeftButton);
        outer_->quit();
    }

    // A user reaches only what is shown and enabled, and nothing under the
    // information screen while it is up. "Ende" comes last, on its own.
    bool isReachable(QWidget* w) const {
        return w != form_.endButton && w->isVisible() && w->isEnabled() &&
               (!form_.preparationScreen->isVisible() || form_.preparationScreen->isAncestorOf(w));
    }

    void randomEvent() {
        const QList<QAbstractButton*> buttons = form_.findChildren<QAbstractButton*>();
        const int kind = random_.bounded(10);
        if (kind == 0) { // START, so that much of the storm meets a running animation
            QAbstractButton* start = form_.trackStartButton->isVisible() ? form_.trackStartButton
                                                                         : form_.orbitStartButton;
            if (isReachable(start)) {
                enclosing_.back() = true;
                QTest::mouseClick(start, Qt::LeftButton);
            }
        } else if (kind < 6) { // a click on a button or radio button
            QList<QAbstractButton*> reachable;
            for (QAbstractButton* b : buttons)
                if (isReachable(b))
                    reachable.append(b);
            if (reachable.isEmpty())
                return;
            QAbstractButton* b = reachable[random_.bounded(int(reachable.size()))];
            enclosing_.back() = b == form_.trackStartButton || b == form_.orbitStartButton;
            const QPoint at =
                qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : b->rect().center();
            QTest::mouseClick(b, Qt::LeftButton, {}, at);
        } else if (kind < 8) { // a key on the control that has the focus
            static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left,     Qt::Key_Up,
                                           Qt::Key_Down,  Qt::Key_PageDown, Qt::Key_PageUp,
                                           Qt::Key_Space, Qt::Key_Tab,      Qt::Key_Home};
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || !isReachable(focus))
                return;
            const Qt::Key key = keys[random_.bounded(int(std::size(keys)))];
            enclosing_.back() = focus == form_.trackStartButton || focus == form_.orbitStartButton;
            QTest::keyClick(focus, key);
        } else if (kind < 9) { // the time bar dragged or stepped
            if (isReachable(form_.timeBar))
                form_.timeBar->setValue(1 + random_.bounded(1504));
        } else { // the speed bar, kept near its fast end so runs stay quick
            if (isReachable(form_.speedBar))
                form_.speedBar->setValue(9900 + random_.bounded(101));
        }
    }

    void checkInvariants() {
        const auto shown = [](const QWidget* w) { return !w->isHidden(); };
        ASSERT_NE(shown(form_.trackView), shown(form_.orbitView)) << "step " << done_;
        ASSERT_NE(shown(form_.orbitOptionsPanel), shown(form_.trackOptionsPanel))
            << "step " << done_;
        ASSERT_NE(shown(form_.orbitStartButton), shown(form_.trackStartButton)) << "step " << done_;
        const bool ellipse = form_.ellipseMode->isChecked();
        const bool coupled = form_.coupledMode->isChecked();
        ASSERT_EQ(shown(form_.orbitView), ellipse) << "step " << done_;
        ASSERT_EQ(shown(form_.orbitStartButton), ellipse) << "step " << done_;
        if (coupled) {
            ASSERT_TRUE(shown(form_.siriusAOnly) && shown(form_.siriusAAndB)) << "step " << done_;
            ASSERT_EQ(shown(form_.trackWithCentreOfMass), form_.siriusAAndB->isChecked())
                << "step " << done_;
            ASSERT_EQ(shown(form_.separationsPanel), form_.siriusAAndB->isChecked())
                << "step " << done_;
        }
        if (form_.properMotionMode->isChecked()) {
            ASSERT_FALSE(shown(form_.siriusAOnly) || shown(form_.trackWithoutPaths))
                << "step " << done_;
            ASSERT_FALSE(shown(form_.separationsPanel)) << "step " << done_;
        }
        if (ellipse)
            ASSERT_TRUE(shown(form_.separationsPanel)) << "step " << done_;
        const PlaybackState& state = form_.playbackState();
        ASSERT_GE(state.currentRow, 1) << "step " << done_;
        ASSERT_LE(state.currentRow, 1505) << "step " << done_;
        ASSERT_GE(form_.timeBar->value(), 1);
        ASSERT_LE(form_.timeBar->value(), 1504);
        ASSERT_LE(runsUnderWay(), 1) << "step " << done_; // never a run inside a run
        const bool stopped = state.stopRequested && runsUnderWay() == 0;
        if (stopped && !form_.drawnRows.empty()) {
            const int onShow = form_.drawnRows.back();
            const EphemerisRow& r = form_.ephemeris()[onShow];
            ASSERT_EQ(form_.yearReadout->text(),
                      formatYear(static_cast<long double>(r.t) +
                                 static_cast<long double>(state.yearOffset)))
                << "step " << done_ << ", row " << onShow;
            ASSERT_EQ(form_.apparentSeparationReadout->text(),
                      formatSeparation(r.apparentSeparation))
                << "step " << done_;
            ASSERT_EQ(form_.trueSeparationReadout->text(), formatSeparation(r.trueSeparation))
                << "step " << done_;
        }
    }

    RecordingForm& form_;
    QEventLoop* outer_ = nullptr;
    QRandomGenerator random_;
    int events_;
    int done_ = 0;
    int depth_ = 0;
    int duringRuns_ = 0;
    std::vector<bool> enclosing_; // per event under way: did it start a run?
    int mostDepth_ = 0;
    bool finished_ = false;
    int framesAtEnde_ = 0;
    int framesAfterEnde_ = 0;
};

class ClickStormTest : public ::testing::TestWithParam<quint32> {};

TEST_P(ClickStormTest, KeepsTheWindowConsistent) {
    const quint32 seed = GetParam();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    RecordingForm form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    form.speedBar->setValue(10000);
    ClickStorm storm(form, seed, 3000);
    storm.run();
    std::printf("seed %u: %d of 3000 events during runs, %zu frames\n", seed,
                storm.eventsDuringRuns(), form.drawnRows.size());
    EXPECT_GT(storm.eventsDuringRuns(), 300); // many arrive while an animation runs
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(storm.framesAfterEnde(), 0);
    // Handlers that let input run nest the next events inside them; the depth
    // follows chance runs of such events and never grows with the storm.
    EXPECT_LE(storm.mostDepth(), 32);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStormTest, ::testing::Values(1u, 20261215u, 4242u));

} // namespace
} // namespace sirius
