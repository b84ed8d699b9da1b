#include "Animation.h"
#include "PlaybackState.h"
#include "TForm1.h"
#include "controls/RadioButton.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using sirius::TForm1;

// The whole start-up, from creating the window until "Simulation" can be
// clicked: the table, the charts, the buffers and the first frame.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        form->show();
        while (!form->Activated())
            QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// A started window with the main view uncovered, for the animation benchmarks.
std::unique_ptr<TForm1> StartedForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    while (!form->Activated())
        QCoreApplication::processEvents();
    form->Button6Click();
    QCoreApplication::processEvents();
    return form;
}

// One frame step without its pause: frame, read-outs, message processing.
// Argument 0: coupled mode with both stars (track view); 1: ellipse mode.
void BM_FrameStep(benchmark::State& state) {
    auto form = StartedForm();
    if (state.range(0) == 1)
        form->RadioButton8->setChecked(true);
    else {
        form->RadioButton7->setChecked(true);
        form->RadioButton10->setChecked(true);
    }
    sirius::DelayCount = 0;
    sirius::StopRequested = false;
    // A pass that begins at the last animated row is exactly one frame step.
    for (auto _ : state)
        form->animation().PlayTrackFrames(sirius::kLastAnimatedRow);
    sirius::StopRequested = true;
}
BENCHMARK(BM_FrameStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pause after a frame is DelayCount iterations of BusyDelay; the rate
// (iterations per second, divide by 1000 for per millisecond) tells how long
// the pause lasts at each speed on this machine.
void BM_BusyDelay(benchmark::State& state) {
    auto form = StartedForm();
    constexpr std::int32_t kIterations = 100000;
    for (auto _ : state) {
        sirius::DelayCount = kIterations;
        form->animation().BusyDelay();
    }
    state.counters["iterations"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kIterations, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyDelay)->Unit(benchmark::kMillisecond);

} // namespace
