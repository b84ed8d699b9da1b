// The video encoder alone: frames drawn before the clock starts, then encoded
// and written to an MP4 file with the export's settings. Frames per second at
// the track view's size and at 1080 pixels high, for comparison with the
// whole export, which also draws each frame.

#include "VideoEncoder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kDistinctFrames = 30;  // held in memory, drawn before timing
constexpr int kFramesPerVideo = 150; // 5 s of video per iteration
constexpr int kDesignHeight = 700;   // the track view's height, pixels

// Like the program's frames: a white chart with thin lines, a wavy path, an
// ellipse and labels, and two small discs that move along the path.
std::vector<QImage> chartLikeFrames(QSize size) {
    const double scale = static_cast<double>(size.height()) / kDesignHeight;
    QImage chart(size, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const double width = size.width() / scale;
    painter.setPen(QPen(QColor(200, 200, 200), 0));
    for (int x = 25; x < width; x += 50)
        painter.drawLine(QPointF(x, 0), QPointF(x, kDesignHeight));
    for (int y = 25; y < kDesignHeight; y += 50)
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    QPainterPath path;
    for (int y = 20; y <= kDesignHeight - 20; ++y) {
        const QPointF point(width / 2 + 60 * std::sin(y * 2 * std::numbers::pi / 160), y);
        y == 20 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
    painter.drawEllipse(QPointF(width / 2, kDesignHeight / 2.0), 120, 60);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    for (int y = 25; y < kDesignHeight; y += 100)
        painter.drawText(QPointF(4, y), QStringLiteral("%1″").arg(y / 10));
    painter.end();

    std::vector<QImage> frames;
    for (int frame = 0; frame < kDistinctFrames; ++frame) {
        QImage image = chart.copy();
        QPainter stamp(&image);
        stamp.scale(scale, scale);
        stamp.setPen(Qt::NoPen);
        const double y = 40 + frame * (kDesignHeight - 80.0) / kDistinctFrames;
        const double x = width / 2 + 60 * std::sin(y * 2 * std::numbers::pi / 160);
        stamp.setBrush(QColor(0, 0, 255));
        stamp.drawEllipse(QPointF(x, y), 4, 4);
        stamp.setBrush(QColor(255, 0, 0));
        stamp.drawEllipse(QPointF(width - x, kDesignHeight - y), 3, 3);
        frames.push_back(image);
    }
    return frames;
}

// Arguments: width and height of the frames, in device pixels. One iteration
// is one whole video, from open() to finish().
void BM_EncodeVideo(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::vector<QImage> frames = chartLikeFrames(size);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("video.mp4"));
    QString reason;
    for (auto _ : state) {
        sirius::VideoEncoder encoder;
        bool written = encoder.open(target, size, reason);
        for (int frame = 0; frame < kFramesPerVideo && written; ++frame)
            written = encoder.addFrame(frames[frame % kDistinctFrames], reason);
        if (!written || !encoder.finish(reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            break;
        }
    }
    const auto encoded = static_cast<double>(state.iterations() * kFramesPerVideo);
    state.counters["frames/s"] = benchmark::Counter(encoded, benchmark::Counter::kIsRate);
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}
// Real time: x264 encodes on threads of its own.
BENCHMARK(BM_EncodeVideo)
    ->Args({400, 700})  // the track view at one device pixel per pixel
    ->Args({618, 1080}) // the same view drawn 1080 pixels high
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
