#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "FrameLabels.h"
#include "SceneFrames.h"
#include "VideoEncoder.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace sirius {

// The rows of a video, first to last, of one time window: one frame each.
struct VideoRows {
    int first = EphemerisTable::kFirstRow;
    int last = EphemerisTable::kFirstRow;
    double yearOffset = 0; // the calendar year of T = 0 in the time window
    int count() const { return last - first + 1; }
};

// What to export: the scene of the window (or the command line), the rows,
// and the ratio of device pixels to logical pixels the frames are drawn at.
struct VideoRequest {
    QString fileName;
    FrameScene scene;
    VideoRows rows;
    double devicePixelRatio = 1.0;
    bool labels = false; // the frames carry the labels ("Beschriftung"), the year among them
};

// The ratio at which a view's frames are drawn `deviceHeight` pixels high.
double ratioForHeight(FrameMode mode, int deviceHeight);

enum class FrameCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// The year written into a corner of each frame, over the finished frame, in
// the read-out's format and the user's locale, on a white plate so that it
// stays legible over the chart's lines. The corner is one where no marker of
// the exported rows passes, so the plate never hides a star.
class YearCaption {
public:
    YearCaption(const EphemerisTable& table, FrameMode mode, const VideoRows& rows);

    FrameCorner corner() const { return corner_; }
    // The plate's place in the view's logical pixels.
    QRect plate() const { return plate_; }
    // Writes the year of `row` on `frame` (a frame of the view, at any ratio).
    void write(QImage& frame, int row) const;

private:
    const EphemerisTable& table_;
    double yearOffset_;
    QFont font_; // sized in logical pixels
    FrameCorner corner_ = FrameCorner::TopRight;
    QRect plate_;
};

// The corner among `plates` (the same plate in each corner, logical pixels) that
// the fewest markers of the rows touch, the first of them in the order given
// when several touch none.
FrameCorner leastCoveredCorner(const EphemerisTable& table, FrameMode mode, const VideoRows& rows,
                               const QRect (&plates)[4]);

// The export of a video: each row's frame drawn as the sky view shows it,
// the year written over it, and encoded. Runs on the thread that calls run(),
// which may be a worker: it draws with charts and buffers of its own and only
// reads the table. Holds one frame at a time.
class VideoExport {
public:
    enum class Outcome { Finished, Cancelled, Failed };
    // Told after each frame encoded, with the number of frames done so far.
    using Progress = std::function<void(int framesDone)>;

    VideoExport(const EphemerisTable& table, const VideoRequest& request);
    ~VideoExport();
    VideoExport(const VideoExport&) = delete;
    VideoExport& operator=(const VideoExport&) = delete;

    // The video's frames in device pixels.
    QSize frameSize() const;
    int frameCount() const { return request_.rows.count(); }

    // The frame the video shows for `row`.
    QImage frame(int row);

    // Writes the whole video, or, when `cancelled` becomes true or a step
    // fails, no file at all (an existing file keeps its contents). `reason`
    // says why on failure.
    Outcome run(const std::atomic<bool>& cancelled, const Progress& progress, QString& reason);

private:
    const EphemerisTable& table_;
    VideoRequest request_;
    SceneFrames frames_;
    YearCaption caption_;
    std::optional<FrameLabels> labels_; // with "Beschriftung"; they write the year themselves
};

} // namespace sirius
