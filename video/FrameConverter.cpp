#include "FrameConverter.h"

#include <QCoreApplication>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace sirius {

namespace {

constexpr AVPixelFormat kEncodedFormat = AV_PIX_FMT_YUV420P;
// QImage::Format_RGB32 is 0xffRRGGBB in the machine's byte order; FFmpeg's
// AV_PIX_FMT_RGB32 is defined the same way.
constexpr AVPixelFormat kFrameFormat = AV_PIX_FMT_RGB32;
constexpr int kFullRange = 1;    // RGB: 0 … 255
constexpr int kLimitedRange = 0; // YUV: luma 16 … 235, chroma 16 … 240
constexpr int kUnitBrightness = 0;
constexpr int kUnitContrast = 1 << 16; // swscale's fixed point 1.0
constexpr int kUnitSaturation = 1 << 16;

int roundUpToEven(int value) {
    return value + (value & 1);
}

QString conversionReason() {
    return QCoreApplication::translate("VideoEncoder",
                                       "Die Bilder lassen sich nicht für das Video umwandeln.");
}

} // namespace

FrameConverter::~FrameConverter() {
    release();
}

QSize FrameConverter::encodedSize(QSize frameSize) {
    return {roundUpToEven(frameSize.width()), roundUpToEven(frameSize.height())};
}

void FrameConverter::describePictures(AVCodecContext& codec) {
    codec.pix_fmt = kEncodedFormat;
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.colorspace = AVCOL_SPC_BT709;
    // The program's colours are sRGB, whose primaries and (near enough) tone
    // curve are BT.709's.
    codec.color_primaries = AVCOL_PRI_BT709;
    codec.color_trc = AVCOL_TRC_BT709;
}

bool FrameConverter::prepare(QSize frameSize, QString& reason) {
    release();
    const QSize encoded = encodedSize(frameSize);
    picture_ = av_frame_alloc();
    if (picture_ == nullptr) {
        reason = conversionReason();
        return false;
    }
    picture_->format = kEncodedFormat;
    picture_->width = encoded.width();
    picture_->height = encoded.height();
    // Frames of odd size are padded before the conversion, not in the YUV
    // picture: swscale takes the chroma of an odd last column partly from
    // beyond the end of the row.
    if (encoded != frameSize)
        padded_ = QImage(encoded, QImage::Format_RGB32);
    scaler_ =
        sws_getContext(encoded.width(), encoded.height(), kFrameFormat, encoded.width(),
                       encoded.height(), kEncodedFormat, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (av_frame_get_buffer(picture_, 0) < 0 || scaler_ == nullptr ||
        sws_setColorspaceDetails(scaler_, sws_getCoefficients(SWS_CS_DEFAULT), kFullRange,
                                 sws_getCoefficients(SWS_CS_ITU709), kLimitedRange, kUnitBrightness,
                                 kUnitContrast, kUnitSaturation) < 0) {
        release();
        reason = conversionReason();
        return false;
    }
    frameSize_ = frameSize;
    return true;
}

AVFrame* FrameConverter::convert(const QImage& frame, QString& reason) {
    if (picture_ == nullptr) {
        reason = conversionReason();
        return nullptr;
    }
    if (frame.size() != frameSize_) {
        reason = QCoreApplication::translate("VideoEncoder",
                                             "Ein Bild hat %1 × %2 Pixel, das Video aber %3 × %4.")
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(frameSize_.width())
                     .arg(frameSize_.height());
        return nullptr;
    }
    // The encoder may still hold the previous picture; then this gives a new one.
    if (av_frame_make_writable(picture_) < 0) {
        reason = conversionReason();
        return nullptr;
    }
    const bool direct =
        frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    const QImage converted = direct ? QImage() : frame.convertToFormat(QImage::Format_RGB32);
    const QImage& source = padded(direct ? frame : converted);
    const uint8_t* const sourcePlanes[] = {source.constBits()};
    const int sourceStrides[] = {static_cast<int>(source.bytesPerLine())};
    sws_scale(scaler_, sourcePlanes, sourceStrides, 0, source.height(), picture_->data,
              picture_->linesize);
    return picture_;
}

// `frame` itself at an even size; otherwise a copy with its last column and
// row repeated to the next even size.
const QImage& FrameConverter::padded(const QImage& frame) {
    if (padded_.isNull())
        return frame;
    const int width = frame.width();
    const int height = frame.height();
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(padded_.scanLine(y));
        std::memcpy(row, frame.constScanLine(y), rowBytes);
        if (width < padded_.width())
            row[width] = row[width - 1];
    }
    if (height < padded_.height())
        std::memcpy(padded_.scanLine(height), padded_.constScanLine(height - 1),
                    static_cast<size_t>(padded_.bytesPerLine()));
    return padded_;
}

void FrameConverter::release() {
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_frame_free(&picture_);
    padded_ = QImage();
    frameSize_ = QSize();
}

} // namespace sirius
