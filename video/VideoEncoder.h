#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace sirius {

// Writes a sequence of frames as a video that presentation programs and
// browsers play: H.264 (libx264, preset "fast", constant quality 20) in an MP4
// file with its index at the front (faststart), 30 frames per second.
//
// The file is written under a temporary name in the target's folder and takes
// the target's name only in finish(): a cancelled or failed video leaves no
// file and no partial file, and an existing file at the target stays as it was
// until then.
//
// Holds one frame at a time (the H.264 encoder keeps its own short look-ahead),
// so memory does not grow with the video's length. Uses no global state: one
// thread, e.g. an export's worker, uses an encoder; several encoders may run
// on several threads.
//
// Each step that can fail returns false and puts a reason for the user in
// `reason`; the video is then abandoned (its temporary file removed) and the
// encoder closed.
class VideoEncoder {
public:
    static constexpr int kFramesPerSecond = 30;

    VideoEncoder();
    ~VideoEncoder(); // an unfinished video is cancelled
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // The size of the video for frames of `frameSize` device pixels: the same,
    // or one more for an odd width or height (H.264's 4:2:0 pictures need even
    // sizes; the frame's last column or row is repeated, nothing is scaled).
    static QSize encodedSize(QSize frameSize);

    // Starts a video at `fileName` for frames of `frameSize` device pixels.
    bool open(const QString& fileName, QSize frameSize, QString& reason);
    // Encodes the next frame, which shows for 1/30 s; it must have the size
    // given to open(). Best in QImage::Format_RGB32: other formats are
    // converted first.
    bool addFrame(const QImage& frame, QString& reason);
    // Encodes what is left, completes the file and gives it the target's name,
    // replacing a file there. Fails for a video without frames.
    bool finish(QString& reason);
    // Abandons the video: removes its temporary file. The target stays as it was.
    void cancel();

    bool isOpen() const;
    // Frames added to the open video; 0 without one.
    int frameCount() const;

private:
    class Session;
    std::unique_ptr<Session> session_;
};

} // namespace sirius
