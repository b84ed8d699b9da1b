#include "Charts.h"
#include "EphemerisTable.h"
#include "OrbitIntegrator.h"
#include "SkyViews.h"
#include "ViewMapping.h"
#include "controls/ImageControl.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

const sirius::EphemerisTable& table() {
    static const std::unique_ptr<sirius::EphemerisTable> table = [] {
        auto computed = std::make_unique<sirius::EphemerisTable>();
        sirius::computeEphemeris(*computed);
        return computed;
    }();
    return *table;
}

// A device pixel ratio given in percent, so that fractional ratios fit the
// benchmarks' whole-number arguments.
double ratioArgument(std::int64_t percent) {
    return static_cast<double>(percent) / 100.0;
}

class NoSurface : public sirius::FrameSurface {
public:
    void showFrame(const QImage& buffer) override { benchmark::DoNotOptimize(buffer.constBits()); }
};

// One frame as a playback pass draws it: the chart copied into the buffer and
// the two markers stamped. First argument 0: track view (Sirius A + B on
// bothPathsAndCentreChart); 1: orbit view (ellipse mode on ellipsesWithAxesChart). Second argument:
// device pixels per logical pixel, in percent.
void BM_DrawRowFrame(benchmark::State& state) {
    const double ratio = ratioArgument(state.range(1));
    const sirius::ChartPictures charts = sirius::drawCharts(table(), ratio);
    NoSurface orbitSurface, trackSurface;
    sirius::SkyViews views(orbitSurface, trackSurface);
    views.createOrbitBuffer(sirius::kOrbitViewWidth, sirius::kOrbitViewHeight, ratio);
    views.createTrackBuffer(sirius::kTrackViewWidth, sirius::kTrackViewHeight, ratio);
    const bool orbit = state.range(0) == 1;
    const sirius::FrameMode mode =
        orbit ? sirius::FrameMode::Ellipse : sirius::FrameMode::CoupledSiriusAB;

    int row = 1;
    for (auto _ : state) {
        views.drawRowFrame(table()[row], mode, charts.bothPathsAndCentreChart,
                           &charts.ellipsesWithAxesChart);
        row = row == 1503 ? 1 : row + 1;
        benchmark::ClobberMemory();
    }
    state.SetLabel(orbit ? "orbit view" : "track view");
}
BENCHMARK(BM_DrawRowFrame)->ArgsProduct({{0, 1}, {100, 150, 200}})->Unit(benchmark::kMicrosecond);

// All seven charts, as drawn once before the first frame. Argument: device
// pixels per logical pixel, in percent.
void BM_DrawCharts(benchmark::State& state) {
    const double ratio = ratioArgument(state.range(0));
    for (auto _ : state) {
        sirius::ChartPictures charts = sirius::drawCharts(table(), ratio);
        benchmark::DoNotOptimize(charts.ellipsesWithAxesChart.constBits());
    }
}
BENCHMARK(BM_DrawCharts)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// What is left of the four track charts once the table is complete, when they
// were drawn while its rows came, 64 at a time (the window's helper thread),
// beside the same charts drawn from the complete table (argument 0).
// Argument: device pixels per logical pixel, in percent.
void BM_TrackChartsAfterTable(benchmark::State& state) {
    const std::vector<sirius::TrackChart> charts = {
        sirius::TrackChart::CentreLine, sirius::TrackChart::SiriusAPath,
        sirius::TrackChart::BothPaths, sirius::TrackChart::BothPathsAndCentre};
    const bool asRowsCome = state.range(0) == 1;
    const double ratio = ratioArgument(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        sirius::TrackChartsInProgress inProgress(sirius::ChartLettering(ratio), charts);
        constexpr int kRowsAtATime = 64;
        for (int row = kRowsAtATime; asRowsCome && row < sirius::EphemerisTable::kLastFilledRow;
             row += kRowsAtATime)
            inProgress.rowsComputed(table(), row);
        state.ResumeTiming();
        std::vector<QImage> pictures = inProgress.finish(table());
        benchmark::DoNotOptimize(pictures.front().constBits());
    }
    state.SetLabel(asRowsCome ? "drawn as the rows came" : "drawn after the table");
}
BENCHMARK(BM_TrackChartsAfterTable)
    ->ArgsProduct({{0, 1}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

// A paint box showing a track-view frame: the buffer drawn onto a surface of
// the same pixel ratio, as the paint box's paint event draws it onto the
// window. Argument: device pixels per logical pixel, in percent.
void BM_PaintFrame(benchmark::State& state) {
    const double ratio = ratioArgument(state.range(0));
    const sirius::ChartPictures charts = sirius::drawCharts(table(), ratio);
    NoSurface orbitSurface, trackSurface;
    sirius::SkyViews views(orbitSurface, trackSurface);
    views.createTrackBuffer(sirius::kTrackViewWidth, sirius::kTrackViewHeight, ratio);
    views.drawRowFrame(table()[300], sirius::FrameMode::CoupledSiriusAB,
                       charts.bothPathsAndCentreChart, nullptr);
    const QImage& frame = *views.trackBuffer();
    QImage surface(frame.size(), QImage::Format_ARGB32_Premultiplied); // as a backing store
    surface.setDevicePixelRatio(frame.devicePixelRatio());
    for (auto _ : state) {
        QPainter painter(&surface);
        sirius::drawOnDevicePixels(painter, frame);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFrame)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
