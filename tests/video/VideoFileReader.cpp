/*
 * Reads a video through FFmpeg, and separately walks the raw box headers of an MP4 file. Both
 * video readers take the same path: openVideo sets up the demuxer and decoder, then decodeAll
 * pulls packets, feeds the decoder and passes each frame to a callback. One callback records
 * timestamps, the other converts the picture to RGB. Failures travel back as false plus a message
 * naming the FFmpeg step, while unique_ptr deleters release the FFmpeg objects on every return
 * path. The box walk uses only QFile and reads headers, not box contents.
 */
#include "VideoFileReader.h"

#include <QFile>
#include <QtEndian>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace {

struct InputDeleter {
    // FFmpeg's close and free functions take the address of the pointer so that they can null it;
    // here that nulls only the by-value parameter, which is enough because unique_ptr drops its
    // own copy.
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct DecoderDeleter {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerDeleter {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

std::string ffmpegError(const char* step, int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return std::string(step) + ": " + text;
}

// The open file with the decoder of its first video stream.
struct OpenVideo {
    std::unique_ptr<AVFormatContext, InputDeleter> input;
    std::unique_ptr<AVCodecContext, DecoderDeleter> decoder;
    // Borrowed from input, which owns its streams, so it is valid only as long as input is.
    AVStream* stream = nullptr;
};

bool openVideo(const QString& path, OpenVideo& video, std::string& error) {
    // The explicit protocol prefix keeps a path containing a colon from being parsed as some other
    // FFmpeg protocol.
    const QByteArray url = "file:" + QFile::encodeName(path);
    AVFormatContext* input = nullptr;
    int result = avformat_open_input(&input, url.constData(), nullptr, nullptr);
    if (result < 0) {
        error = ffmpegError("avformat_open_input", result);
        return false;
    }
    // Ownership starts only after success, since a failed avformat_open_input has already freed
    // the context.
    video.input.reset(input);
    if ((result = avformat_find_stream_info(input, nullptr)) < 0) {
        error = ffmpegError("avformat_find_stream_info", result);
        return false;
    }
    const AVCodec* codec = nullptr;
    // With no preferred stream (both -1), libavformat chooses by its own ranking and also returns
    // a matching decoder; a negative index is an error code.
    const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || codec == nullptr) {
        error = ffmpegError("av_find_best_stream", index);
        return false;
    }
    video.stream = input->streams[index];
    video.decoder.reset(avcodec_alloc_context3(codec));
    if ((result = avcodec_parameters_to_context(video.decoder.get(), video.stream->codecpar)) < 0 ||
        (result = avcodec_open2(video.decoder.get(), codec, nullptr)) < 0) {
        error = ffmpegError("avcodec_open2", result);
        return false;
    }
    return true;
}

// Feeds every packet of the stream to the decoder, and `take` every frame.
bool decodeAll(OpenVideo& video, const std::function<void(const AVFrame&)>& take, int& packetCount,
               std::string& error) {
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    // Takes out all frames the decoder has ready. EAGAIN means it wants another packet and EOF
    // that it is fully flushed, so both end the loop successfully. One packet may yield no frame
    // or several.
    auto drain = [&]() -> bool {
        for (;;) {
            const int result = avcodec_receive_frame(video.decoder.get(), frame.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0) {
                error = ffmpegError("avcodec_receive_frame", result);
                return false;
            }
            // The frame is lent for the duration of the call: its buffers are released right
            // afterwards, so the callback must copy what it wants to keep.
            take(*frame);
            av_frame_unref(frame.get());
        }
    };
    packetCount = 0;
    int result;
    while ((result = av_read_frame(video.input.get(), packet.get())) >= 0) {
        if (packet->stream_index == video.stream->index) {
            ++packetCount;
            result = avcodec_send_packet(video.decoder.get(), packet.get());
            // Released before the result is checked, so the error return and the normal path both
            // leave the packet empty for the next read.
            av_packet_unref(packet.get());
            if (result < 0) {
                error = ffmpegError("avcodec_send_packet", result);
                return false;
            }
            // Emptying the decoder after each packet keeps room for the next one; otherwise
            // avcodec_send_packet could answer EAGAIN, which counts as a failure above.
            if (!drain())
                return false;
        } else {
            av_packet_unref(packet.get());
        }
    }
    // The read loop stops at any negative result, and only end of file is a normal end.
    if (result != AVERROR_EOF) {
        error = ffmpegError("av_read_frame", result);
        return false;
    }
    // A null packet starts flushing: frames the decoder held back for reordering come out in the
    // final drain.
    avcodec_send_packet(video.decoder.get(), nullptr);
    return drain();
}

} // namespace

bool readVideoFacts(const QString& path, VideoFacts& facts, std::string& error) {
    OpenVideo video;
    if (!openVideo(path, video, error))
        return false;
    // These values come from the container's stream parameters and are filled in before decoding,
    // so they are already set if decodeAll then fails.
    const AVCodecParameters& parameters = *video.stream->codecpar;
    facts.codec = parameters.codec_id;
    facts.width = parameters.width;
    facts.height = parameters.height;
    facts.pixelFormat = static_cast<AVPixelFormat>(parameters.format);
    facts.colourSpace = parameters.color_space;
    facts.colourRange = parameters.color_range;
    facts.framesPerSecond = av_q2d(video.stream->avg_frame_rate);
    facts.frameTimes.clear();
    const AVRational timeBase = video.stream->time_base;
    return decodeAll(
        video,
        [&](const AVFrame& frame) {
            // Timestamps count units of the stream's time base: 512 at 1/12800 gives 0.04 seconds.
            facts.frameTimes.push_back(static_cast<double>(frame.best_effort_timestamp) *
                                       av_q2d(timeBase));
        },
        facts.packetCount, error);
}

bool decodeVideoFrames(const QString& path,
                       const std::function<void(int index, const QImage& frame)>& take,
                       std::string& error) {
    OpenVideo video;
    if (!openVideo(path, video, error))
        return false;
    std::unique_ptr<SwsContext, ScalerDeleter> scaler;
    int index = 0;
    int packetCount = 0;
    bool converted = true;
    const bool decoded = decodeAll(
        video,
        [&](const AVFrame& frame) {
            // The callback cannot stop decodeAll, so after a failed setup the remaining frames are
            // decoded but dropped.
            if (!converted)
                return;
            // Built once, from the first frame, because size, pixel format and colour tags are
            // known only then; later frames reuse it.
            if (scaler == nullptr) {
                // Accurate rounding also keeps swscale off its fast YUV-to-RGB
                // path, which leaves the last columns of a width that is no
                // multiple of 8 black; full chroma interpolation upsamples
                // the colours as a player does.
                scaler.reset(sws_getContext(frame.width, frame.height,
                                            static_cast<AVPixelFormat>(frame.format), frame.width,
                                            frame.height, AV_PIX_FMT_RGB32,
                                            SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                            nullptr, nullptr, nullptr));
                const int colourSpace =
                    frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
                // Only the JPEG tag selects full range; an unspecified range is treated as
                // limited. The output is always full range, with neutral brightness 0 and contrast
                // and saturation of 1.0 in 16.16 fixed point (1 << 16).
                const int fullRange = frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
                if (scaler == nullptr ||
                    sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(colourSpace),
                                             fullRange, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                                             1 << 16, 1 << 16) < 0) {
                    converted = false;
                    return;
                }
            }
            // A new image for each frame, so one the receiver keeps is not overwritten by the
            // next.
            QImage image(frame.width, frame.height, QImage::Format_RGB32);
            uint8_t* const planes[] = {image.bits()};
            const int strides[] = {static_cast<int>(image.bytesPerLine())};
            sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
            take(index++, image);
        },
        packetCount, error);
    // A decoding error already has its own message, which must not be replaced.
    if (decoded && !converted)
        error = "cannot convert the decoded frames to RGB";
    return decoded && converted;
}

std::vector<std::string> topLevelBoxes(const QString& path) {
    std::vector<std::string> boxes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    const qint64 end = file.size();
    qint64 at = 0;
    constexpr qint64 kHeaderBytes = 8;
    // Hops from header to header: a 32-byte first box puts the next header at offset 32. Fewer
    // than 8 remaining bytes end the walk.
    while (at + kHeaderBytes <= end) {
        file.seek(at);
        const QByteArray header = file.read(kHeaderBytes);
        if (header.size() != kHeaderBytes)
            break;
        qint64 size = qFromBigEndian<quint32>(header.constData());
        if (size == 1) { // the size follows as 64 bits
            const QByteArray large = file.read(8);
            if (large.size() != 8)
                break;
            size = static_cast<qint64>(qFromBigEndian<quint64>(large.constData()));
        } else if (size == 0) { // to the end of the file
            size = end - at;
        }
        // A size covers its own header, so a smaller one is malformed and could leave the position
        // stuck. 64-bit sizes that turn negative in the cast stop here too.
        if (size < kHeaderBytes)
            break;
        boxes.push_back(header.mid(4, 4).toStdString());
        at += size;
    }
    return boxes;
}
