#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct AVCodecContext;
struct AVFrame;
struct SwsContext;

namespace sirius {

// Turns the program's frames into the pictures H.264 encodes: 8-bit YUV with
// chroma at half resolution in both directions (yuv420p), BT.709 colours in
// limited range, the form players and browsers expect of HD video and that
// they assume for untagged video of this size.
//
// yuv420p needs an even width and height. A frame of odd size (a view at a
// fractional device pixel ratio, e.g. 500 × 875) is not scaled: its last
// column and row are repeated to the next even size. Repeating rather than
// filling white keeps the border's colour in the shared chroma samples, so a
// line at the edge of a picture keeps its colour.
//
// Holds one picture (and for odd sizes one padded frame), reused for every
// frame.
class FrameConverter {
public:
    FrameConverter() = default;
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // The size of the encoded pictures for frames of `frameSize` device pixels.
    static QSize encodedSize(QSize frameSize);
    // Tells the encoder the pixel format and colours of convert()'s pictures.
    static void describePictures(AVCodecContext& codec);

    // For frames of `frameSize` device pixels.
    bool prepare(QSize frameSize, QString& reason);
    // The picture for `frame`, which must have the prepared size; any format,
    // QImage::Format_RGB32 (and ARGB32) without a copy. The picture belongs to
    // the converter and stays valid until the next call; null on failure.
    AVFrame* convert(const QImage& frame, QString& reason);

private:
    const QImage& padded(const QImage& frame);
    void release();

    QSize frameSize_;
    QImage padded_; // only for frames of odd size
    SwsContext* scaler_ = nullptr;
    AVFrame* picture_ = nullptr;
};

} // namespace sirius
