// The video export against the encoder alone, in frames per second, in the
// same run: BM_ExportVideo draws each row's frame (chart, markers, year) and
// encodes it, as the export does on its worker; BM_EncodeVideo encodes the
// same frames, drawn before the clock starts, with the same settings. Both at
// the coupled mode's view size and at 1080 pixels high. The export should
// keep at least 0.8 times the encoder's rate: drawing a frame costs little
// beside encoding it.

#include "OrbitIntegrator.h"
#include "PlaybackState.h"
#include "TimePosition.h"
#include "VideoEncoder.h"
#include "VideoExport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using sirius::VideoExport;

constexpr int kFramesPerVideo = 150; // 5 s of video, 15 years of sky per iteration
constexpr int kFirstRow = 500;

const sirius::EphemerisTable& table() {
    static const auto computed = [] {
        auto t = std::make_unique<sirius::EphemerisTable>();
        sirius::computeEphemeris(*t);
        return t;
    }();
    return *computed;
}

// Argument: 0 for the view's size (400 x 700), else the frames' height.
sirius::VideoRequest request(const QString& fileName, int height) {
    const sirius::FrameScene scene =
        sirius::sceneOf(sirius::FrameMode::CoupledSiriusAB, sirius::ChartOption::Paths);
    return {.fileName = fileName,
            .scene = scene,
            .rows = {kFirstRow, kFirstRow + kFramesPerVideo - 1,
                     sirius::yearOffsetOf(sirius::TimeWindow::Later)},
            .devicePixelRatio = height == 0 ? 1.0 : sirius::ratioForHeight(scene.mode, height)};
}

void label(benchmark::State& state, QSize size, double frames) {
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}

// One iteration is one whole video, from open() to finish().
void BM_EncodeVideo(benchmark::State& state) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("video.mp4"));
    const sirius::VideoRequest wanted = request(target, static_cast<int>(state.range(0)));
    VideoExport exporter(table(), wanted);
    std::vector<QImage> frames;
    for (int row = wanted.rows.first; row <= wanted.rows.last; ++row)
        frames.push_back(exporter.frame(row));
    QString reason;
    for (auto _ : state) {
        sirius::VideoEncoder encoder;
        bool written = encoder.open(target, exporter.frameSize(), reason);
        for (const QImage& frame : frames) {
            if (!written)
                break;
            written = encoder.addFrame(frame, reason);
        }
        if (!written || !encoder.finish(reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            break;
        }
    }
    label(state, exporter.frameSize(), static_cast<double>(state.iterations() * kFramesPerVideo));
}

void BM_ExportVideo(benchmark::State& state) {
    QTemporaryDir folder;
    const sirius::VideoRequest wanted =
        request(folder.filePath(QStringLiteral("video.mp4")), static_cast<int>(state.range(0)));
    const std::atomic<bool> never{false};
    QSize size;
    for (auto _ : state) {
        // The charts are drawn when the export is made, as on every export.
        VideoExport exporter(table(), wanted);
        size = exporter.frameSize();
        QString reason;
        if (exporter.run(never, {}, reason) != VideoExport::Outcome::Finished) {
            state.SkipWithError(reason.toStdString().c_str());
            break;
        }
    }
    label(state, size, static_cast<double>(state.iterations() * kFramesPerVideo));
}

// Real time: x264 encodes on threads of its own.
BENCHMARK(BM_EncodeVideo)->Arg(0)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportVideo)->Arg(0)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
