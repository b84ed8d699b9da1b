#include "Animation.h"
#include "PlaybackState.h"
#include "controls/RadioButton.h"
#include "window/MainWindow.h"
#include "window/WindowZoom.h"
#include "window/ZoomSteps.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using sirius::kLayoutContentSize;
using sirius::MainWindow;

// The whole start-up, from creating the window until "Simulation" can be
// clicked: the table, the charts, the buffers and the first frame. Compare it
// with BM_EphemerisTable/ of the same run, the table alone (with
// --benchmark_enable_random_interleaving, so that both meet the machine in
// the same state). The pictures are drawn at the screen's device pixel ratio:
// for ratio 2, run with
// QT_QPA_PLATFORM=offscreen:configfile=tests/support/offscreen-1280x1024-dpr2.json.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<MainWindow>();
        form->show();
        while (!form->activated())
            QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// A started window with the main view uncovered, for the animation benchmarks,
// its layout shown `zoomPercent` % of the designed size in a window that holds it.
std::unique_ptr<MainWindow> startedForm(std::int64_t zoomPercent = 100) {
    const double zoom = static_cast<double>(zoomPercent) / 100;
    auto form = std::make_unique<MainWindow>();
    form->resize(kLayoutContentSize * zoom);
    form->zoom().setFactor(zoom);
    form->show();
    while (!form->activated())
        QCoreApplication::processEvents();
    form->simulationButton->click();
    QCoreApplication::processEvents();
    return form;
}

// One frame step without its pause (frame, read-outs, message processing), as
// START runs it: each benchmark iteration is one START with the pause set to
// nothing, stopped by "Stopp" from inside the run after kFramesPerRun frame
// steps. First argument ("view") 0: coupled mode with both stars (track view);
// 1: ellipse mode. Second ("graph") 1: with the graph over time open beside
// the window, its cursor following every frame. Third: the window's zoom in
// percent. The screen's device pixel ratio is the platform's: for ratio 2, run
// with QT_QPA_PLATFORM=offscreen:configfile=tests/support/offscreen-1280x1024-dpr2.json
// (or QT_SCALE_FACTOR=2) at 100 % to compare the zoom of 200 % with a screen of
// twice the device pixels.
void BM_FrameStep(benchmark::State& state) {
    constexpr int kFramesPerRun = 200;
    auto form = startedForm(state.range(2));
    if (state.range(1) == 1) {
        form->openGraphWindow();
        // Shown and painted once before the frames are timed.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    QPushButton* start = form->trackStartButton;
    if (state.range(0) == 1) {
        form->ellipseMode->setChecked(true);
        start = form->orbitStartButton;
    } else {
        form->coupledMode->setChecked(true);
        form->siriusAAndB->setChecked(true);
    }
    form->playbackState().delayCount = 0; // the frame steps without their pause
    int frameSteps = 0;
    QTimer stopper; // fires once in every frame step's message processing
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (++frameSteps % kFramesPerRun == 0)
            form->stopButton->click();
    });
    stopper.start();
    for (auto _ : state)
        start->click();
    stopper.stop();
    state.SetItemsProcessed(frameSteps);
    state.counters["per frame step"] = benchmark::Counter(
        static_cast<double>(frameSteps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)
    ->ArgNames({"view", "graph", "zoom"})
    ->ArgsProduct({{0, 1}, {0, 1}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

// One step of the window's zoom from 100 % to the argument's percentage, as
// "Größer" takes it: every control's place and font, the visual style, the
// charts on show, the information picture and the frame buffers anew, and the
// window painted. The step back to 100 % is not timed.
void BM_ZoomStep(benchmark::State& state) {
    const double zoom = static_cast<double>(state.range(0)) / 100;
    auto form = startedForm();
    form->resize(kLayoutContentSize * std::max(zoom, 1.0));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form->zoom().setFactor(zoom);
        QCoreApplication::processEvents();
        state.PauseTiming();
        form->zoom().setFactor(1.0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoomStep)
    ->Arg(50)
    ->Arg(125)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The pause after a frame is delayCount iterations of busyDelay; the rate
// (iterations per second, divide by 1000 for per millisecond) tells how long
// the pause lasts at each speed on this machine.
void BM_BusyDelay(benchmark::State& state) {
    constexpr std::int32_t kIterations = 100000;
    for (auto _ : state)
        sirius::busyDelay(kIterations);
    state.counters["iterations"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kIterations, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyDelay)->Unit(benchmark::kMillisecond);

} // namespace
