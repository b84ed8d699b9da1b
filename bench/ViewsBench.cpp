#include "Charts.h"
#include "EphemerisTable.h"
#include "OrbitIntegrator.h"
#include "SkyViews.h"
#include "ViewMapping.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Fonts need an application object. Use the program's own where the benchmark
// main makes one; otherwise make a QGuiApplication on first use.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "sirius-bench";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir runtimeDir; // owner-only access, removed at exit
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private run-time folder and complains without one.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    static QGuiApplication app(argc, argv);
}

const sirius::EphemerisTable& Table() {
    static const std::unique_ptr<sirius::EphemerisTable> table = [] {
        auto computed = std::make_unique<sirius::EphemerisTable>();
        sirius::ComputeEphemeris(*computed);
        return computed;
    }();
    return *table;
}

class NoSurface : public sirius::FrameSurface {
public:
    void ShowFrame(const QImage& buffer) override { benchmark::DoNotOptimize(buffer.constBits()); }
};

// One frame as a playback pass draws it: the chart copied into the buffer and
// the two markers stamped. Argument 0: track view (Sirius A + B on Image2);
// 1: orbit view (ellipse mode on Image4).
void BM_DrawRowFrame(benchmark::State& state) {
    EnsureGuiApplication();
    const sirius::ChartPictures charts = sirius::DrawCharts(Table());
    NoSurface orbitSurface, trackSurface;
    sirius::SkyViews views(orbitSurface, trackSurface);
    views.CreateOrbitBuffer(sirius::kOrbitViewWidth, sirius::kOrbitViewHeight);
    views.CreateTrackBuffer(sirius::kTrackViewWidth, sirius::kTrackViewHeight);
    const bool orbit = state.range(0) == 1;
    const sirius::FrameMode mode =
        orbit ? sirius::FrameMode::Ellipse : sirius::FrameMode::CoupledSiriusAB;

    int row = 1;
    for (auto _ : state) {
        views.DrawRowFrame(Table()[row], mode, charts.Image2, &charts.Image4);
        row = row == 1503 ? 1 : row + 1;
        benchmark::ClobberMemory();
    }
    state.SetLabel(orbit ? "orbit view" : "track view");
}
BENCHMARK(BM_DrawRowFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// All seven charts, as drawn once before the first frame.
void BM_DrawCharts(benchmark::State& state) {
    EnsureGuiApplication();
    for (auto _ : state) {
        sirius::ChartPictures charts = sirius::DrawCharts(Table());
        benchmark::DoNotOptimize(charts.Image4.constBits());
    }
}
BENCHMARK(BM_DrawCharts)->Unit(benchmark::kMillisecond);

} // namespace
