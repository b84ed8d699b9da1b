#include "Charts.h"
#include "EphemerisTable.h"
#include "OrbitIntegrator.h"
#include "SkyViews.h"
#include "ViewMapping.h"
#include "controls/ImageControl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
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
// the two markers stamped. First argument 0: track view (Sirius A + B on
// bothPathsAndCentreChart); 1: orbit view (ellipse mode on ellipsesWithAxesChart). Second argument:
// device pixels per logical pixel.
void BM_DrawRowFrame(benchmark::State& state) {
    EnsureGuiApplication();
    const auto ratio = static_cast<double>(state.range(1));
    const sirius::ChartPictures charts = sirius::DrawCharts(Table(), ratio);
    NoSurface orbitSurface, trackSurface;
    sirius::SkyViews views(orbitSurface, trackSurface);
    views.CreateOrbitBuffer(sirius::kOrbitViewWidth, sirius::kOrbitViewHeight, ratio);
    views.CreateTrackBuffer(sirius::kTrackViewWidth, sirius::kTrackViewHeight, ratio);
    const bool orbit = state.range(0) == 1;
    const sirius::FrameMode mode =
        orbit ? sirius::FrameMode::Ellipse : sirius::FrameMode::CoupledSiriusAB;

    int row = 1;
    for (auto _ : state) {
        views.DrawRowFrame(Table()[row], mode, charts.bothPathsAndCentreChart,
                           &charts.ellipsesWithAxesChart);
        row = row == 1503 ? 1 : row + 1;
        benchmark::ClobberMemory();
    }
    state.SetLabel(orbit ? "orbit view" : "track view");
}
BENCHMARK(BM_DrawRowFrame)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

// All seven charts, as drawn once before the first frame. Argument: device
// pixels per logical pixel.
void BM_DrawCharts(benchmark::State& state) {
    EnsureGuiApplication();
    const auto ratio = static_cast<double>(state.range(0));
    for (auto _ : state) {
        sirius::ChartPictures charts = sirius::DrawCharts(Table(), ratio);
        benchmark::DoNotOptimize(charts.ellipsesWithAxesChart.constBits());
    }
}
BENCHMARK(BM_DrawCharts)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A paint box showing a track-view frame: the buffer drawn onto a surface of
// the same pixel ratio, as the paint box's paint event draws it onto the
// window. Argument: device pixels per logical pixel.
void BM_PaintFrame(benchmark::State& state) {
    EnsureGuiApplication();
    const auto ratio = static_cast<double>(state.range(0));
    const sirius::ChartPictures charts = sirius::DrawCharts(Table(), ratio);
    NoSurface orbitSurface, trackSurface;
    sirius::SkyViews views(orbitSurface, trackSurface);
    views.CreateTrackBuffer(sirius::kTrackViewWidth, sirius::kTrackViewHeight, ratio);
    views.DrawRowFrame(Table()[300], sirius::FrameMode::CoupledSiriusAB,
                       charts.bothPathsAndCentreChart, nullptr);
    const QImage& frame = *views.TrackBuffer();
    QImage surface(frame.size(), QImage::Format_ARGB32_Premultiplied); // as a backing store
    surface.setDevicePixelRatio(frame.devicePixelRatio());
    const QRect view(0, 0, sirius::kTrackViewWidth, sirius::kTrackViewHeight);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(QRectF(view), frame, sirius::PicturePixels(view, frame));
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
