#include "VideoEncoder.h"

#include "FileErrors.h"
#include "FrameConverter.h"
#include "PendingFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace sirius {

namespace {

constexpr const char* kEncoderName = "libx264";
constexpr const char* kContainerName = "mp4";
// x264's trade of speed for file size: one step faster than its default,
// "medium".
constexpr const char* kPreset = "fast";
// Constant quality on x264's scale (0 lossless … 51, lower is better): a
// little above its default of 23, for the charts' thin lines and small text.
constexpr const char* kConstantRateFactor = "20";
// Frames x264 holds to plan its frame types and rates (its "fast" preset: 30).
// Each is a whole picture with its planes for motion search, some ten
// megabytes at 1080 pixels high (the orbit view is 1890 wide there), and each
// of its threads keeps more: 3 keeps an export of that size below 250 MB in
// all, at no cost in file size for pictures that change as little as a
// chart's (measured: 10 frames, 288 MB and a file 3 % larger).
constexpr const char* kLookaheadFrames = "3";
// x264's frame threads, each with pictures of its own (by default one and a
// half per core). Two keep both cores of a small machine busy.
constexpr int kEncoderThreads = 2;
// The index (moov) before the media data, so that a player or a browser can
// start before it has the whole file.
constexpr const char* kMuxerFlags = "+faststart";
// Plain files only: FFmpeg would read a name such as "rtmp:x" or "pipe:1" as
// a protocol. The "file:" prefix on every name and this list keep the user's
// folder and file names what they are.
constexpr const char* kProtocols = "file";
constexpr AVRational kFrameRate{VideoEncoder::kFramesPerSecond, 1};     // frames per second
constexpr AVRational kFrameDuration{1, VideoEncoder::kFramesPerSecond}; // seconds

struct CodecContextDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct OutputDeleter {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// An option list, freed with its owner whatever FFmpeg left in it.
class Options {
public:
    Options() = default;
    ~Options() { av_dict_free(&entries_); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    Options& set(const char* key, const char* value) {
        av_dict_set(&entries_, key, value, 0);
        return *this;
    }
    AVDictionary** entries() { return &entries_; }

private:
    AVDictionary* entries_ = nullptr;
};

QString ffmpegErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// FFmpeg returns the system's errno values negated, and codes of its own
// (tags far outside errno's range) for everything else.
bool isSystemError(int error) {
    constexpr int kLargestErrno = 4095; // Linux's MAX_ERRNO
    return error < 0 && error >= -kLargestErrno;
}

QString notOpenReason() {
    return QCoreApplication::translate("VideoEncoder", "Es ist kein Video geöffnet.");
}

// FFmpeg and x264 print notes and statistics (x264 sums up every video it
// ends) on the standard error stream, where the command-line export prints
// its own messages. The program reports failures with reasons of its own, so
// only FFmpeg's errors stay. The level is the libraries' one global setting:
// it is set once, before the first encoder starts.
void quietenLibraries() {
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)quiet;
}

} // namespace

// One video from open() to finish() or its end. Members are destroyed in
// reverse order: the encoder and the output (which closes its file) before
// the temporary file is removed.
class VideoEncoder::Session {
public:
    bool open(const QString& fileName, QSize frameSize, QString& reason);
    bool addFrame(const QImage& frame, QString& reason);
    bool finish(QString& reason);
    int frameCount() const { return frames_; }

private:
    bool startEncoder(QSize encodedSize, QString& reason);
    bool startOutput(QString& reason);
    bool writePackets(QString& reason);
    QString writeReason(int error) const;
    static QString encodeReason(int error);

    PendingFile file_;
    FrameConverter converter_;
    std::unique_ptr<AVFormatContext, OutputDeleter> output_;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec_;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    AVStream* stream_ = nullptr; // owned by output_
    int frames_ = 0;
};

bool VideoEncoder::Session::open(const QString& fileName, QSize frameSize, QString& reason) {
    if (frameSize.isEmpty()) {
        reason = QCoreApplication::translate("VideoEncoder",
                                             "Ein Video von %1 × %2 Pixeln ist nicht möglich.")
                     .arg(frameSize.width())
                     .arg(frameSize.height());
        return false;
    }
    return file_.create(fileName, reason) && startEncoder(encodedSize(frameSize), reason) &&
           startOutput(reason) && converter_.prepare(frameSize, reason);
}

bool VideoEncoder::Session::startEncoder(QSize encodedSize, QString& reason) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(kEncoderName);
    if (encoder == nullptr) {
        reason = QCoreApplication::translate(
            "VideoEncoder",
            "Der H.264-Encoder „libx264“ fehlt in den FFmpeg-Bibliotheken dieses Systems.");
        return false;
    }
    codec_.reset(avcodec_alloc_context3(encoder));
    packet_.reset(av_packet_alloc());
    if (codec_ == nullptr || packet_ == nullptr) {
        reason = fileErrorReason(ENOMEM, file_.folder());
        return false;
    }
    AVCodecContext& codec = *codec_;
    codec.width = encodedSize.width();
    codec.height = encodedSize.height();
    codec.sample_aspect_ratio = AVRational{1, 1}; // square pixels
    codec.time_base = kFrameDuration;
    codec.framerate = kFrameRate;
    FrameConverter::describePictures(codec);
    codec.thread_count = kEncoderThreads;
    // MP4 keeps the stream's parameter sets in its header, not in the stream.
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = av_opt_set(codec.priv_data, "preset", kPreset, 0);
    if (result >= 0)
        result = av_opt_set(codec.priv_data, "crf", kConstantRateFactor, 0);
    if (result >= 0)
        result = av_opt_set(codec.priv_data, "rc-lookahead", kLookaheadFrames, 0);
    if (result >= 0)
        result = avcodec_open2(&codec, encoder, nullptr);
    if (result < 0) {
        reason = QCoreApplication::translate("VideoEncoder",
                                             "Der H.264-Encoder lässt sich nicht starten: %1")
                     .arg(ffmpegErrorText(result));
        return false;
    }
    return true;
}

bool VideoEncoder::Session::startOutput(QString& reason) {
    const QByteArray url = "file:" + QFile::encodeName(file_.temporaryPath());
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, kContainerName, url.constData()) < 0 ||
        output == nullptr) {
        reason = QCoreApplication::translate(
            "VideoEncoder", "Das Format MP4 fehlt in den FFmpeg-Bibliotheken dieses Systems.");
        return false;
    }
    output_.reset(output);
    // Also for the second pass of faststart, which opens the file again to
    // move the index to the front.
    output->protocol_whitelist = av_strdup(kProtocols);
    stream_ = avformat_new_stream(output, nullptr);
    if (output->protocol_whitelist == nullptr || stream_ == nullptr ||
        avcodec_parameters_from_context(stream_->codecpar, codec_.get()) < 0) {
        reason = fileErrorReason(ENOMEM, file_.folder());
        return false;
    }
    stream_->time_base = kFrameDuration; // a wish: the muxer picks a finer one
    stream_->avg_frame_rate = kFrameRate;

    Options ioOptions;
    ioOptions.set("protocol_whitelist", kProtocols);
    int result =
        avio_open2(&output->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, ioOptions.entries());
    if (result >= 0) {
        Options muxerOptions;
        muxerOptions.set("movflags", kMuxerFlags);
        result = avformat_write_header(output, muxerOptions.entries());
    }
    if (result < 0) {
        reason = writeReason(result);
        return false;
    }
    return true;
}

bool VideoEncoder::Session::addFrame(const QImage& frame, QString& reason) {
    AVFrame* picture = converter_.convert(frame, reason);
    if (picture == nullptr)
        return false;
    picture->pts = frames_; // in frames: the encoder's time base is one frame
    const int result = avcodec_send_frame(codec_.get(), picture);
    if (result < 0) {
        reason = encodeReason(result);
        return false;
    }
    ++frames_;
    return writePackets(reason);
}

bool VideoEncoder::Session::finish(QString& reason) {
    if (frames_ == 0) {
        reason = QCoreApplication::translate("VideoEncoder", "Das Video enthält kein Bild.");
        return false;
    }
    // No frame: the encoder gives out the frames it still holds.
    int result = avcodec_send_frame(codec_.get(), nullptr);
    if (result < 0) {
        reason = encodeReason(result);
        return false;
    }
    if (!writePackets(reason))
        return false;
    result = av_write_trailer(output_.get());
    // Closing writes what is still buffered, so it can fail too.
    if (result >= 0)
        result = avio_closep(&output_->pb);
    if (result < 0) {
        reason = writeReason(result);
        return false;
    }
    return file_.commit(reason);
}

// Hands every packet the encoder has ready to the file.
bool VideoEncoder::Session::writePackets(QString& reason) {
    for (;;) {
        int result = avcodec_receive_packet(codec_.get(), packet_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            reason = encodeReason(result);
            return false;
        }
        AVPacket& packet = *packet_;
        if (packet.duration == 0)
            packet.duration = 1; // every frame shows for one frame time
        av_packet_rescale_ts(&packet, kFrameDuration, stream_->time_base);
        packet.stream_index = stream_->index;
        // Takes the packet's data over and leaves the packet blank.
        result = av_interleaved_write_frame(output_.get(), &packet);
        if (result < 0) {
            reason = writeReason(result);
            return false;
        }
    }
}

QString VideoEncoder::Session::writeReason(int error) const {
    if (isSystemError(error))
        return fileErrorReason(-error, file_.folder());
    return QCoreApplication::translate("VideoEncoder", "Fehler beim Schreiben des Videos: %1")
        .arg(ffmpegErrorText(error));
}

QString VideoEncoder::Session::encodeReason(int error) {
    if (error == AVERROR(ENOMEM))
        return fileErrorReason(ENOMEM, QString());
    return QCoreApplication::translate("VideoEncoder", "Fehler beim Kodieren des Videos: %1")
        .arg(ffmpegErrorText(error));
}

VideoEncoder::VideoEncoder() {
    quietenLibraries();
}

VideoEncoder::~VideoEncoder() = default;

QSize VideoEncoder::encodedSize(QSize frameSize) {
    return FrameConverter::encodedSize(frameSize);
}

bool VideoEncoder::open(const QString& fileName, QSize frameSize, QString& reason) {
    cancel();
    session_ = std::make_unique<Session>();
    if (!session_->open(fileName, frameSize, reason)) {
        session_.reset();
        return false;
    }
    return true;
}

bool VideoEncoder::addFrame(const QImage& frame, QString& reason) {
    if (session_ == nullptr) {
        reason = notOpenReason();
        return false;
    }
    if (!session_->addFrame(frame, reason)) {
        session_.reset();
        return false;
    }
    return true;
}

bool VideoEncoder::finish(QString& reason) {
    if (session_ == nullptr) {
        reason = notOpenReason();
        return false;
    }
    const bool finished = session_->finish(reason);
    session_.reset();
    return finished;
}

void VideoEncoder::cancel() {
    session_.reset();
}

bool VideoEncoder::isOpen() const {
    return session_ != nullptr;
}

int VideoEncoder::frameCount() const {
    return session_ == nullptr ? 0 : session_->frameCount();
}

} // namespace sirius
