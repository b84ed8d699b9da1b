#pragma once

#include "PlaybackState.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sirius::testing {

// The real window, recording every row it draws.
class RecordingForm : public MainWindow {
public:
    void drawRowFrame(int row) override {
        drawnRows.push_back(row);
        MainWindow::drawRowFrame(row);
    }
    std::vector<int> drawnRows;
};

// Waits until the window has done its start-up work.
inline bool waitForStartUp(MainWindow& form) {
    return QTest::qWaitFor([&] { return form.activated(); }, 10000);
}

// Runs `action` from inside the animation's message processing as soon as
// `condition` holds; the timer fires at every frame step.
class WhenDuringRun {
public:
    WhenDuringRun(std::function<bool()> condition, std::function<void()> action)
        : condition_(std::move(condition)), action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!fired_ && condition_()) {
                fired_ = true;
                timer_.stop();
                action_();
            }
        });
        timer_.start();
    }
    bool fired() const { return fired_; }

private:
    std::function<bool()> condition_;
    std::function<void()> action_;
    QTimer timer_;
    bool fired_ = false;
};

// A shown window after start-up and "Simulation", at the fastest speed so a
// whole pass stays quick.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<RecordingForm>();
        form->show();
        ASSERT_TRUE(waitForStartUp(*form));
        QTest::mouseClick(form->simulationButton, Qt::LeftButton);
        form->speedBar->setValue(form->speedBar->maximum());
        form->drawnRows.clear();
    }
    void TearDown() override { form.reset(); }

    // The window's playback state, as its handlers leave it.
    const PlaybackState& state() const { return form->playbackState(); }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks a radio button on its indicator, where it takes clicks.
    void clickRadio(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Starts the animation with the START of the current mode and stops it
    // with "Stopp" as soon as currentRow reaches `row`.
    void runUntilRow(int row) {
        WhenDuringRun stop([this, row] { return state().currentRow == row; },
                           [this] { click(form->stopButton); });
        click(form->trackStartButton->isVisible() ? form->trackStartButton
                                                  : form->orbitStartButton);
    }

    std::unique_ptr<RecordingForm> form;
};

} // namespace sirius::testing
